#pragma once
// A main-window handler that asks for nothing: tests and benchmarks that make a window of
// their own override only the requests they look at.

#include <string>

#include "ui/main_window/main_window_handler.h"

namespace tw::test {

class QuietHandler : public ui::MainWindowHandler {
public:
    void OnCreated(ui::MainWindow&) override {}
    void OnDestroyed() override {}
    void Save() override {}
    void Apply() override {}
    void Browse() override {}
    void ShowUsage() override {}
    void OpenFontPage() override {}
    void OpenSchemeFile() override {}
    void LoadGameScheme() override {}
    void RestoreGameOriginal() override {}
    bool GameBackupExists() override { return false; }
    void OpenDroppedFiles(const std::vector<std::wstring>&) override {}
    void SaveSchemeAs() override {}
};

}  // namespace tw::test
