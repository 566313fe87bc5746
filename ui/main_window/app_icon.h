#pragma once
// The program's icon (resource APP_ICON): for window classes at the system's standard sizes,
// and for one window at the sizes of its DPI, so the caption and the taskbar show the drawn
// size rather than a stretched one.

#include <windows.h>

#include "platform/unique_handle.h"

namespace tw::ui {

// Shared icons for a window class: nothing to destroy.
HICON LoadAppIcon(HINSTANCE instance, bool small);

// The caption's and the taskbar's icon of one window at its DPI; owns what it loaded.
class WindowIcons {
public:
    // Loads the icon at the sizes for `dpi`, hands it to the window and lets the old one go.
    void SetFor(HWND window, int dpi);

private:
    UniqueIcon small_;
    UniqueIcon large_;
};

}  // namespace tw::ui
