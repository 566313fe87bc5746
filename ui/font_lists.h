#pragma once
// The items of the 21 font-name boxes.

#include <windows.h>

#include <string>
#include <vector>

#include "ui/control_lookup.h"

namespace tw::ui {

// Appends `names` (ANSI bytes) to the font-name boxes of pages 1 to 21: each name to
// every box before the next name. The edit text of each box stays as it was.
void AddFontNames(const ControlLookup& controls, const std::vector<std::string>& names);

// Fills the boxes with the system's font list, fetched once and released afterwards.
void FillFontLists(const ControlLookup& controls);

// Makes the box's open list as wide as its longest item in the box's font, with room for
// the list's scroll bar at `dpi`, but no wider than the screen. The closed box keeps its size.
void FitDroppedWidth(HWND combo, int dpi);

}  // namespace tw::ui
