#pragma once
// What the program does with its main window before showing it.

#include "ui/main_window/main_window.h"

namespace tw::ui {

// Official values on every page, the system's fonts in the 21 lists, then the game's
// folder from the registry, each complete before the next.
void OnMainWindowCreated(MainWindow& window);

}  // namespace tw::ui
