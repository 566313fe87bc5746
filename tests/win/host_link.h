#pragma once
// Symbolic links as a player's tools leave them in a Wine prefix: made by the host's
// ln -s, which Wine starts like any program. Under Wine such a link looks like the plain
// file it points at.

#include <windows.h>

#include <string>

namespace tw::test {

// The host's path of a Windows path, or empty when not running under Wine.
inline std::string HostPath(const std::wstring& path) {
    using ToUnix = char*(CDECL*)(LPCWSTR);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    if (!toUnix) return {};
    char* unix = toUnix(path.c_str());
    if (!unix) return {};
    std::string out = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return out;
}

// True when an entry, a dangling link included, stands at the name.
inline bool EntryListed(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return true;
}

// Runs a host program by its path with the command line given; false when it cannot start.
inline bool RunHost(const char* program, std::string command) {
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

// Makes `link` a symbolic link to `target` with the host's /bin/ln; false when that
// cannot be done (not under Wine).
inline bool MakeHostLink(const std::wstring& target, const std::wstring& link) {
    const std::string from = HostPath(target), to = HostPath(link);
    if (from.empty() || to.empty()) return false;
    if (!RunHost("Z:\\bin\\ln", "ln -s \"" + from + "\" \"" + to + "\"")) return false;
    // A host process's handle does not tell when it ends; wait for the link to be listed.
    for (int i = 0; i < 200 && !EntryListed(link); ++i) Sleep(10);
    return EntryListed(link);
}

// Removes a folder with the links in it from the host's side: Wine's DeleteFileW on a
// link removes what it points at, and leaves the link.
inline void RemoveHostTree(const std::wstring& folder) {
    const std::string path = HostPath(folder);
    if (path.empty() || !RunHost("Z:\\bin\\rm", "rm -rf \"" + path + "\"")) return;
    for (int i = 0; i < 200 && EntryListed(folder); ++i) Sleep(10);
}

}  // namespace tw::test
