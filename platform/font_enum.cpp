/*
 * Lists the screen's font families as exact ANSI names and hands them to OrderFontList for the
 * font-name lists. AppendFamily receives the result vector through the LPARAM and pushes one name
 * per report, an empty string where ExactAnsi refuses the name.
 */
#include "platform/font_enum.h"

#include <windows.h>

#include <cwchar>

#include "cfg/font_list.h"
#include "platform/dc_scope.h"

namespace tw {
namespace {

// The exact ANSI spelling of a name, or the empty text when some character has none.
std::string ExactAnsi(const wchar_t* name) {
    const int length = int(std::wcslen(name));
    if (length == 0) return {};
    BOOL lossy = FALSE;
    // The first call only measures; `lossy` turns true when some character has no exact ANSI form,
    // and WC_NO_BEST_FIT_CHARS keeps it from becoming a look-alike instead.
    const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name, length, nullptr, 0, nullptr, &lossy);
    if (n <= 0 || lossy) return {};
    std::string bytes(std::size_t(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name, length, bytes.data(), n, nullptr, &lossy);
    return lossy ? std::string() : bytes;
}

int CALLBACK AppendFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM lp) {
    reinterpret_cast<std::vector<std::string>*>(lp)->push_back(ExactAnsi(font->lfFaceName));
    return 1;  // always ask for more
}

}  // namespace

std::vector<std::string> EnumerateFontFamilies() {
    std::vector<std::string> names;
    const WindowDc screen;
    if (!screen) return names;
    LOGFONTW all{};
    // DEFAULT_CHARSET with an empty face name asks for every family in every character set, so one
    // family can be reported several times.
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(screen.get(), &all, AppendFamily, reinterpret_cast<LPARAM>(&names), 0);
    return names;
}

std::vector<std::string> SystemFontList() { return OrderFontList(EnumerateFontFamilies()); }

}  // namespace tw
