#pragma once
// The context menu of a page: a right-click anywhere on it, Shift+F10 or the menu key.
// Its items set the page's style on every other page.

#include <windows.h>

#include <optional>

#include "editing/style_spread.h"

namespace tw::ui {

// Where a context-menu request should open its menu: `screen` for the mouse, or below the
// control with the focus when the request came from the keyboard (WM_CONTEXTMENU's point
// is -1, -1 then). Nothing when the request is not on `pageGroup`: the point lies outside
// it, or the keyboard's focus is neither in it nor on `tab`.
std::optional<POINT> PageMenuPoint(HWND pageGroup, HWND tab, LPARAM contextPoint);

// Shows the menu at `screen`, owned by `owner`, and returns the chosen item.
std::optional<StyleSpread> ChooseStyleSpread(HWND owner, POINT screen);

}  // namespace tw::ui
