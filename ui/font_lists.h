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

}  // namespace tw::ui
