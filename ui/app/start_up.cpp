/*
 * Fills the new window in three steps, marking each on the startup timeline once done: official
 * values, then system font names, then the game path.
 */
#include "ui/app/start_up.h"

#include "platform/font_enum.h"
#include "platform/startup_timeline.h"
#include "ui/main_window/game_path_box.h"

namespace tw::ui {

void OnMainWindowCreated(MainWindow& window) {
    window.RestoreOfficialValues();
    MarkStartupPhase("restore");
    window.AddFontNames(SystemFontList());
    MarkStartupPhase("fonts");
    DiscoverGamePath(window.GamePathBox(), window.ApplyButton(), kGameLauncherValue);
    MarkStartupPhase("game path");
}

}  // namespace tw::ui
