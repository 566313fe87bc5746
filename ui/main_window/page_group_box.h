#pragma once
// A page's group box passes its controls' notifications (commands, notifies, static
// colours) on to the main window, which a plain group box would swallow, and paints its
// background in the button face.

#include <windows.h>

namespace tw::ui {

void AttachPageGroupBox(HWND group, HWND mainWindow);

}  // namespace tw::ui
