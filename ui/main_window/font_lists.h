#pragma once
// The items of the font-name boxes.

#include <windows.h>

#include <span>
#include <string>
#include <vector>

namespace tw::ui {

// Appends `names` (ANSI bytes) to the given font-name boxes: each name to every box before
// the next name. The edit text of each box stays as it was; null boxes are passed over.
void AddFontNames(std::span<const HWND> boxes, const std::vector<std::string>& names);

// Makes the box's open list as wide as its longest item in the box's font, with room for
// the list's scroll bar at `dpi`, but no wider than the screen. The closed box keeps its size.
void FitDroppedWidth(HWND combo, int dpi);

}  // namespace tw::ui
