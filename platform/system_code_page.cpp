#include "platform/system_code_page.h"

#include <windows.h>

#include <string>

namespace tw {
namespace {

// Wide text of ANSI bytes, or nothing when a byte sequence is not a character.
std::optional<std::wstring> Widen(std::string_view bytes) {
    if (bytes.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), nullptr, 0);
    if (n <= 0) return std::nullopt;
    std::wstring wide(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), wide.data(), n);
    return wide;
}

}  // namespace

bool SystemCodePage::IsWhole(std::string_view bytes) const { return Widen(bytes).has_value(); }

std::optional<Bytes> SystemCodePage::FromUtf16(std::u16string_view text) const {
    if (text.empty()) return Bytes();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = int(text.size());
    BOOL usedDefault = FALSE;
    const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, nullptr, &usedDefault);
    if (n <= 0 || usedDefault) return std::nullopt;
    Bytes bytes(std::size_t(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), n, nullptr, &usedDefault);
    if (usedDefault) return std::nullopt;
    // Wine does not honour WC_NO_BEST_FIT_CHARS for every code page, so a look-alike
    // could slip through there; converting back proves the form is exact on both.
    const std::optional<std::wstring> back = Widen(bytes);
    if (!back || std::wstring_view(*back) != std::wstring_view(wide, text.size())) return std::nullopt;
    return bytes;
}

}  // namespace tw
