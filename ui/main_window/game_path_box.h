#pragma once
// The game-path box and the apply button: filled from the registry at start-up,
// replaced by browsing.

#include <windows.h>

#include <string_view>

#include "platform/registry.h"
#include "platform/shell.h"

namespace tw::ui {

// Shown in the game-path box when the registry gives no launcher path (UTF-8 source text).
inline constexpr std::string_view kGamePathNotFound = "没有找到游戏路径,请点浏览自己获取吧";

// Title of the folder-browse dialog (UTF-8 source text).
inline constexpr std::string_view kBrowseTitle = "找到游戏文件夹点确定";

// Writes the game's folder from the registry value into the box (the launcher path with
// every launcher part removed, even when nothing is left), or the not-found message
// when the registry gives nothing. The button is off exactly while the box shows that
// message.
void DiscoverGamePath(HWND pathBox, HWND applyButton, const RegistryValuePlace& launcherValue);

// Lets the user choose the game's folder. A chosen folder replaces the box's text and
// turns the button on; cancelling, or choosing something that is no folder on disk,
// keeps both as they were, so a usable path is never thrown away.
void BrowseGamePath(HWND pathBox, HWND applyButton, FolderDialog& dialog);

}  // namespace tw::ui
