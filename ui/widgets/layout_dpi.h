#pragma once
// The DPI a top-level window of the program is laid out at, for the controls inside it that
// size or draw something themselves (preview font, palette, font lists). The window sets it
// when it lays itself out; a window that set nothing is taken at the system's own DPI for it.

#include <windows.h>

namespace tw::ui {

void SetLayoutDpi(HWND topLevel, int dpi);
void ClearLayoutDpi(HWND topLevel);

// The layout DPI of the top-level window that holds `hwnd`.
int LayoutDpi(HWND hwnd);

}  // namespace tw::ui
