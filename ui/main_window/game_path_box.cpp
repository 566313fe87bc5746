/*
 * Fills the game-path box from the registry's launcher path, or from a browsed folder, and turns
 * the apply button on or off from what the box then holds.
 */
#include "ui/main_window/game_path_box.h"

#include <string>

#include "cfg/game_path.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/window_text.h"

namespace tw::ui {

void DiscoverGamePath(HWND pathBox, HWND applyButton, const RegistryValuePlace& launcherValue) {
    const std::string launcher = ReadGameLauncherPath(launcherValue);
    const std::wstring notFound = WidenUtf8(kGamePathNotFound);
    const std::wstring shown = launcher.empty() ? notFound : WidenAnsi(RemoveLauncherPart(launcher));
    SetWindowTextW(pathBox, shown.c_str());
    // The box is read back here, so the button follows the text as the box stored it, compared
    // with the not-found message in the same ANSI form.
    EnableWindow(applyButton, ApplyAllowedAfterDiscovery(WindowTextAnsi(pathBox), NarrowAnsi(notFound)));
}

void BrowseGamePath(HWND pathBox, HWND applyButton, FolderDialog& dialog) {
    const auto folder = BrowseForFolder(dialog, GetActiveWindow(), WidenUtf8(kBrowseTitle));
    if (!folder || folder->empty()) return;
    SetWindowTextW(pathBox, folder->c_str());
    EnableWindow(applyButton, ApplyAllowedAfterBrowse(WindowTextAnsi(pathBox)));
}

}  // namespace tw::ui
