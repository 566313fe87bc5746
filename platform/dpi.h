#pragma once
// Dots per inch of windows and monitors, and the frame a window needs at a DPI. The
// per-monitor functions exist only from Windows 8.1 / 10 on; older systems get the
// system-wide values, which is what they use themselves.

#include <windows.h>

namespace tw {

// The resolution every place and size of the layout is given in.
inline constexpr int kBaseDpi = 96;

// A 96-DPI length at `dpi`, rounded to the nearest pixel.
inline int ScaleToDpi(int value, int dpi) { return MulDiv(value, dpi, kBaseDpi); }

// The DPI the system's stock objects (DEFAULT_GUI_FONT, system metrics) were made for.
int SystemDpi();

// The DPI a window is drawn at, and the DPI of a monitor.
int DpiOfWindow(HWND hwnd);
int DpiOfMonitor(HMONITOR monitor);

// Grows a client rectangle to the outer rectangle of a window of that style at `dpi`.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);

// The client area of a window of that style whose outer size at 96 DPI is `outer`: the
// layout's sizes are given as outer sizes at 96 DPI, and the client area is what scales.
SIZE BaseClientSize(SIZE outer, DWORD style);

// A system metric (SM_CXSMICON, SM_CXVSCROLL, ...) at `dpi`.
int SystemMetricForDpi(int index, int dpi);

}  // namespace tw
