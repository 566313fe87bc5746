#include "ui/app/start_up.h"

#include "platform/font_enum.h"
#include "ui/main_window/game_path_box.h"

namespace tw::ui {

void OnMainWindowCreated(MainWindow& window) {
    window.RestoreOfficialValues();
    window.AddFontNames(SystemFontList());
    DiscoverGamePath(window.GamePathBox(), window.ApplyButton(), kGameLauncherValue);
}

}  // namespace tw::ui
