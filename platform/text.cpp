/*
 * Converts between UTF-16 and UTF-8 or the ANSI code page. Unlike ExactAnsi and SystemCodePage,
 * these pass no flags and ask for no report of characters that do not convert; each measures the
 * length first, then converts into a buffer of exactly that size.
 */
#include "platform/text.h"

#include <windows.h>

namespace tw {
namespace {

std::wstring Widen(UINT codePage, std::string_view bytes) {
    // Empty input returns early, since a zero length makes the measuring call fail.
    if (bytes.empty()) return {};
    const int n = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring wide(std::size_t(n), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), wide.data(), n);
    return wide;
}

std::string Narrow(UINT codePage, std::wstring_view wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(n), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), bytes.data(), n, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::wstring WidenUtf8(std::string_view utf8) { return Widen(CP_UTF8, utf8); }
std::string NarrowUtf8(std::wstring_view wide) { return Narrow(CP_UTF8, wide); }
std::wstring WidenAnsi(std::string_view ansi) { return Widen(CP_ACP, ansi); }
std::string NarrowAnsi(std::wstring_view wide) { return Narrow(CP_ACP, wide); }

}  // namespace tw
