#pragma once
// The second link: a web page offering fonts for download.

#include <string_view>

#include "platform/shell.h"

namespace tw::ui {

// Free fonts with Simplified Chinese glyphs; opened as it is, nothing added.
inline constexpr std::wstring_view kFontDownloadAddress = L"https://fonts.google.com/?lang=zh_Hans";

// Hands the address to the shell and returns at once; the outcome is not looked at.
void OpenFontDownloadPage(ShellOpen& shell);

}  // namespace tw::ui
