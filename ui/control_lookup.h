#pragma once
// Finds a control of the main window by its name (UTF-8, e.g. "编辑框_游戏路径").

#include <windows.h>

#include <functional>
#include <string_view>

namespace tw::ui {

using ControlLookup = std::function<HWND(std::string_view name)>;

}  // namespace tw::ui
