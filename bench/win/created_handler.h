#pragma once
// A main-window handler for the benchmarks: runs one function in the created event and
// ignores every other request.

#include <utility>

#include "ui/main_window_handler.h"

template <class Fn>
class CreatedHandler final : public tw::ui::MainWindowHandler {
public:
    explicit CreatedHandler(Fn onCreated) : onCreated_(std::move(onCreated)) {}
    void OnCreated(tw::ui::MainWindow& window) override { onCreated_(window); }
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
    void OpenDroppedFile(const std::wstring&) override {}

private:
    Fn onCreated_;
};
