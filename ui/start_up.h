#pragma once
// What the program does with its main window before showing it, and the handlers of
// the game-path row and the two links.

#include "ui/main_window.h"

namespace tw::ui {

// Official values on every page, the system's fonts in the 21 lists, then the game's
// folder from the registry, each complete before the next.
void OnMainWindowCreated(MainWindow& window);

// The browse button's handler.
void BrowseGamePath(MainWindow& window);

}  // namespace tw::ui
