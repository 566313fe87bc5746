/*
 * Decides whether a path's last step names a reserved Windows device. It takes the text after the
 * last backslash, slash or colon, cuts it at the first dot and drops trailing blanks, then
 * compares it in any letter case with the fixed device names, or with COM and LPT plus one port
 * digit.
 */
#include "cfg/device_name.h"

namespace tw {
namespace {

constexpr std::wstring_view kDevices[] = {L"con", L"prn", L"aux", L"nul", L"conin$", L"conout$"};
constexpr std::wstring_view kNumberedDevices[] = {L"com", L"lpt"};

wchar_t LowerAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c; }

// Only ASCII letters in `a` are folded, so `lower` must already be lowercase.
bool SameAscii(std::wstring_view a, std::wstring_view lower) {
    if (a.size() != lower.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != lower[i]) return false;
    return true;
}

// 1 to 9, and the superscript digits that Windows also counts for COM and LPT.
bool IsPortDigit(wchar_t c) { return (c >= L'1' && c <= L'9') || c == L'\u00B9' || c == L'\u00B2' || c == L'\u00B3'; }

}  // namespace

bool IsDeviceName(std::wstring_view path) {
    const std::size_t cut = path.find_last_of(L"\\/:");
    std::wstring_view name = cut == std::wstring_view::npos ? path : path.substr(cut + 1);
    // "NUL.tar.gz" becomes "NUL"; a name starting with a dot becomes empty, and an empty name
    // matches nothing.
    name = name.substr(0, name.find(L'.'));
    while (!name.empty() && name.back() == L' ') name.remove_suffix(1);
    for (std::wstring_view device : kDevices)
        if (SameAscii(name, device)) return true;
    // "com10" has five characters and is refused here, so only single-digit ports count.
    if (name.size() != 4 || !IsPortDigit(name[3])) return false;
    for (std::wstring_view prefix : kNumberedDevices)
        if (SameAscii(name.substr(0, 3), prefix)) return true;
    return false;
}

}  // namespace tw
