#pragma once
// Where windows of the program may open: a monitor's work area.

#include <windows.h>

namespace tw {

// The monitor's screen less its taskbar; the primary screen's work area when the monitor
// cannot be asked.
RECT WorkAreaOf(HMONITOR monitor);

}  // namespace tw
