#pragma once
// The items of the 21 font-name boxes.

#include <string>
#include <vector>

#include "ui/control_lookup.h"

namespace tw::ui {

// Appends `names` (ANSI bytes) to the font-name boxes of pages 1 to 21: each name to
// every box before the next name. The edit text of each box stays as it was.
void AddFontNames(const ControlLookup& controls, const std::vector<std::string>& names);

// Fills the boxes with the system's font list, fetched once and released afterwards.
void FillFontLists(const ControlLookup& controls);

}  // namespace tw::ui
