/*
 * Runs the main window's start-up steps in order. It also routes the browse button to the
 * game-path box and apply button, found by name.
 */
#include "ui/start_up.h"

#include "ui/font_lists.h"
#include "ui/game_path_box.h"

namespace tw::ui {
namespace {

// The lambda keeps a reference to the window, so the lookup must not outlive it.
ControlLookup LookupIn(MainWindow& window) {
    return [&window](std::string_view name) { return window.Control(name); };
}

}  // namespace

void OnMainWindowCreated(MainWindow& window) {
    window.RestoreOfficialValues();
    FillFontLists(LookupIn(window));
    DiscoverGamePath(window.Control(kGamePathBoxName), window.Control(kApplyButtonName));
}

void BrowseGamePath(MainWindow& window) {
    BrowseGamePath(window.Control(kGamePathBoxName), window.Control(kApplyButtonName));
}

}  // namespace tw::ui
