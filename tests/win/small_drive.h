#pragma once
// A drive that fills up for real: a tiny tmpfs mounted on the host and mapped as a
// drive letter of the Wine prefix through its dosdevices folder. It needs Wine, which
// starts host programs, and a host user who may mount (root); where either is missing
// Available() is false and the tests that need it skip.

#include <windows.h>

#include <string>

namespace tw::test {

class SmallDrive {
public:
    explicit SmallDrive(int kibibytes) {
        wchar_t prefix[MAX_PATH] = {};
        if (!GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH)) return;  // not under Wine
        const DWORD used = GetLogicalDrives();
        for (wchar_t letter = L'R'; letter <= L'Y' && !letter_; ++letter)
            if (!(used & (1u << (letter - L'A')))) letter_ = letter;
        if (!letter_) return;
        host_ = L"/tmp/tw_small_drive_" + std::to_wstring(GetCurrentProcessId());
        link_ = std::wstring(prefix) + L"/dosdevices/" + wchar_t(letter_ - L'A' + L'a') + L":";
        const std::wstring ok = host_ + L".ok", failed = host_ + L".failed";
        Host(L"rm -f '" + ok + L"' '" + failed + L"'; mkdir -p '" + host_ + L"' && mount -t tmpfs -o size=" +
             std::to_wstring(kibibytes) + L"k tw_small_drive '" + host_ + L"' && ln -sfn '" + host_ + L"' '" + link_ +
             L"' && touch '" + ok + L"' || touch '" + failed + L"'");
        for (int i = 0; i < 500 && !mounted_; ++i) {
            if (Exists(failed)) break;
            mounted_ = Exists(ok);
            if (!mounted_) Sleep(20);
        }
        Host(L"rm -f '" + failed + L"'");
        ULARGE_INTEGER total{};
        // Only the tmpfs itself counts: never fill a drive that is not it.
        if (mounted_ && !(GetDiskFreeSpaceExW(Root().c_str(), nullptr, &total, nullptr) &&
                          total.QuadPart <= ULONGLONG(kibibytes) * 1024))
            Unmount();
    }
    ~SmallDrive() { Unmount(); }
    SmallDrive(const SmallDrive&) = delete;
    SmallDrive& operator=(const SmallDrive&) = delete;

    bool Available() const { return mounted_; }
    std::wstring Root() const { return std::wstring(1, letter_) + L":\\"; }

    // Writes a file at `path` until the drive has no room left.
    static bool FillUp(const std::wstring& path) {
        HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        const std::string chunk(4096, 'f');
        DWORD written = 0;
        bool full = false;
        for (int i = 0; i < 4096 && !full; ++i)
            full = !WriteFile(h, chunk.data(), DWORD(chunk.size()), &written, nullptr) || written < chunk.size();
        CloseHandle(h);
        return full;
    }

private:
    static bool Exists(const std::wstring& hostPath) {
        std::wstring dos = L"Z:" + hostPath;
        for (wchar_t& c : dos)
            if (c == L'/') c = L'\\';
        return GetFileAttributesW(dos.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    // Runs a host shell command; Wine starts host programs, and their handles cannot be waited on.
    static void Host(const std::wstring& command) {
        std::wstring line = L"/bin/sh -c \"" + command + L"\"";
        STARTUPINFOW si{};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi{};
        if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
        }
    }

    void Unmount() {
        if (!mounted_) return;
        mounted_ = false;
        const std::wstring gone = host_ + L".ok";
        Host(L"rm -f '" + link_ + L"'; umount -l '" + host_ + L"'; rmdir '" + host_ + L"'; rm -f '" + gone + L"'");
        for (int i = 0; i < 250 && Exists(gone); ++i) Sleep(20);
    }

    wchar_t letter_ = 0;
    bool mounted_ = false;
    std::wstring host_, link_;
};

}  // namespace tw::test
