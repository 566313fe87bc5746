/*
 * Fills the game-path box from the discovered launcher path or a chosen folder, then enables or
 * greys the apply button. Both routines write the box first and judge the text read back from it
 * as ANSI bytes, so the decision sees exactly what the box holds.
 */
#include "ui/game_path_box.h"

#include <string>

#include "cfg/game_path.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/text.h"

namespace tw::ui {
namespace {

// The box's text as ANSI bytes, the form the tests compare.
std::string BoxText(HWND box) {
    std::wstring text(std::size_t(GetWindowTextLengthW(box)) + 1, L'\0');
    // GetWindowTextW returns the characters copied without the terminator, so the resize drops the
    // null and any unused room.
    text.resize(std::size_t(GetWindowTextW(box, text.data(), int(text.size()))));
    return NarrowAnsi(text);
}

}  // namespace

void DiscoverGamePath(HWND pathBox, HWND applyButton) {
    const std::string launcher = ReadGameLauncherPath();
    const std::wstring notFound = WidenUtf8(kGamePathNotFound);
    const std::wstring shown = launcher.empty() ? notFound : WidenAnsi(RemoveLauncherPart(launcher));
    SetWindowTextW(pathBox, shown.c_str());
    EnableWindow(applyButton, ApplyAllowedAfterDiscovery(BoxText(pathBox), NarrowAnsi(notFound)));
}

void BrowseGamePath(HWND pathBox, HWND applyButton) {
    const auto folder = BrowseForFolder(GetActiveWindow(), WidenUtf8(kBrowseTitle));
    // A cancelled or empty choice leaves both the box and the button as they were.
    if (!folder || folder->empty()) return;
    SetWindowTextW(pathBox, folder->c_str());
    EnableWindow(applyButton, ApplyAllowedAfterBrowse(BoxText(pathBox)));
}

}  // namespace tw::ui
