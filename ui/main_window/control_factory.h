#pragma once
// Creates one control of the main window from its description.

#include <windows.h>

#include "ui/main_window/dpi_fonts.h"
#include "ui/main_window/main_window_layout.h"

namespace tw::ui {

// The control with its class, styles, font, text and flags, placed and sized for `dpi`;
// nullptr on failure. `mainWindow` receives the notifications of a group box's controls.
HWND CreateMainWindowControl(const ControlSpec& def, HWND parent, HWND mainWindow, HINSTANCE instance,
                             const ControlFonts& fonts, int dpi);

// Moves and sizes an existing control for `dpi` and gives it that DPI's fonts. Creation
// places controls the same way, so a control looks alike whether made at a DPI or moved to it.
void FitControlToDpi(const ControlSpec& def, HWND control, const ControlFonts& fonts, int dpi);

}  // namespace tw::ui
