#include "platform/final_path.h"

#include <windows.h>

#include "platform/file_handle.h"

namespace tw {
namespace {

// A Win32 call that fills a buffer and returns the length it needs when it is too short.
template <typename Call>
std::wstring Grown(Call call) {
    std::wstring text(MAX_PATH, L'\0');
    for (int tries = 0; tries < 3; ++tries) {
        const DWORD n = call(text.data(), DWORD(text.size()));
        if (n == 0) return {};
        if (n < text.size()) {
            text.resize(n);
            return text;
        }
        text.resize(n + 1);
    }
    return {};
}

// The handle's path as the file system resolves it, in the drive-letter form.
std::wstring FinalPathOf(const std::wstring& path) {
    // No access asked: opening for attributes does not collide with a program that holds
    // the file without sharing. Backup semantics let folders open too.
    FileHandle entry(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!entry.Valid()) return {};
    return Grown([&](wchar_t* buffer, DWORD size) {
        return GetFinalPathNameByHandleW(entry.Get(), buffer, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    });
}

bool SameName(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

NameCheck CheckOwnName(const std::wstring& path) {
    // The full path, separators made backslashes, "." and ".." resolved; then its last
    // step in its long form, as the final path gives it.
    const std::wstring full =
        Grown([&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
    const std::size_t cut = full.rfind(L'\\');
    if (full.empty() || cut == std::wstring::npos || cut + 1 == full.size()) return NameCheck::Unknown;
    const std::wstring longFull =
        Grown([&](wchar_t* buffer, DWORD size) { return GetLongPathNameW(full.c_str(), buffer, size); });
    const std::size_t longCut = longFull.rfind(L'\\');
    const std::wstring leaf = longCut == std::wstring::npos ? full.substr(cut + 1) : longFull.substr(longCut + 1);

    const std::wstring file = FinalPathOf(full);
    std::wstring folder = FinalPathOf(full.substr(0, cut + 1));
    if (file.empty() || folder.empty()) return NameCheck::Unknown;
    if (folder.back() != L'\\') folder += L'\\';  // a drive's root ends in one already
    return SameName(file, folder + leaf) ? NameCheck::Itself : NameCheck::Elsewhere;
}

}  // namespace tw
