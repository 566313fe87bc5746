#pragma once
// A path as the user reads it in a box.

#include <string>
#include <string_view>

namespace tw::ui {

// Backslashes throughout and no doubled separator after the start (a game-path box that
// ends in one, as a drive root does, meets the "/Game/..." suffix there). A leading pair
// stays, since it opens a network path. Windows reads the result as the same file.
std::wstring ShownPath(std::wstring_view path);

}  // namespace tw::ui
