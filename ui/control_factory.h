#pragma once
// Creates one control of the main window from its description.

#include <windows.h>

#include "ui/gdi_object.h"
#include "ui/main_window_layout.h"

namespace tw::ui {

struct ControlFonts {
    HFONT field;  // labels and check boxes
    HFONT gui;    // everything else
};

// The control with its class, styles, font, text and flags; nullptr on failure.
// `mainWindow` receives the notifications of a group box's controls.
HWND CreateMainWindowControl(const ControlSpec& def, HWND parent, HWND mainWindow, HINSTANCE instance,
                             const ControlFonts& fonts);

// The shared font of the field labels and check boxes: 黑体, 14 pixels, bold, GB2312.
UniqueFont CreateFieldFont();

}  // namespace tw::ui
