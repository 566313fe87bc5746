#pragma once
// The main window's keyboard: which controls Tab visits and in what order, and the keys that
// switch pages as in a property sheet.

#include <windows.h>

#include <vector>

#include "ui/main_window/control_directory.h"

namespace tw::ui {

// Tab's order: the tab headers, the controls of the current page as they are seen (row by row,
// left to right, which is the order of the layout), then the bottom row and the two links.
// Only controls that can take the focus now: visible, enabled tab stops.
std::vector<HWND> TabOrder(const ControlDirectory& controls, int page);

// The control after `from` in `order`, or before it, wrapping at the ends. `from` may be
// inside a control (a combo box's edit field); when it is in none, the first or the last.
HWND NextInTabOrder(const std::vector<HWND>& order, HWND from, bool backwards);

// The first control of the page that takes the focus, or nullptr.
HWND FirstControlOfPage(const ControlDirectory& controls, int page);

// +1 for Ctrl+Tab and Ctrl+PageDown, -1 for Ctrl+Shift+Tab and Ctrl+PageUp, 0 for any other
// message. The modifier keys are read from the keyboard state of the message's thread.
int PageStepOf(const MSG& msg);

// The page `step` pages on from `page`, wrapping from the last page to the first and back.
int SteppedPage(int page, int step);

}  // namespace tw::ui
