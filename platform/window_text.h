#pragma once
// A window's text, whole, however long.

#include <windows.h>

#include <string>

namespace tw {

std::wstring WindowText(HWND hwnd);

// The text in the system's ANSI code page, as the scheme holds it.
std::string WindowTextAnsi(HWND hwnd);

}  // namespace tw
