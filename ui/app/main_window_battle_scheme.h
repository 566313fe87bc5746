#pragma once
// The battle preview follows the main window: its pages' values as they show now, built or
// not, and the page on show.

#include "ui/app/battle_preview_window.h"
#include "ui/main_window/main_window.h"

namespace tw::ui {

class MainWindowBattleScheme final : public BattleScheme {
public:
    explicit MainWindowBattleScheme(MainWindow& window) : window_(window) {}
    const PageValues& Values() override { return window_.ShownValues(); }
    int CurrentPage() override { return window_.CurrentPage(); }

private:
    MainWindow& window_;
};

}  // namespace tw::ui
