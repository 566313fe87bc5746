#pragma once
// The program's answers to the main window's events: the file buttons, the game-path
// row, the links and the scheme commands. What it needs from outside is handed in, so
// tests can run it against fakes.

#include "cfg/file_actions.h"
#include "cfg/scheme_texts.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "ui/app/file_action_messages.h"
#include "ui/main_window/main_window.h"
#include "ui/app/scheme_file_dialog.h"
#include "ui/app/scheme_opener.h"

namespace tw::ui {

struct ProgramServices {
    SchemeTexts& texts;
    FileActionsPlatform& files;
    MessageBoxes& messages;
    SchemeFileDialog& schemeDialog;
    SchemeSaveDialog& saveDialog;
    FolderDialog& folderDialog;
    ShellOpen& shellOpen;
};

class ProgramHandler final : public MainWindowHandler {
public:
    explicit ProgramHandler(ProgramServices services)
        : services_(services), opener_(services.messages, services.schemeDialog) {
        opener_.OnRead([this](const std::wstring& path) { lastSchemeFile_ = path; });
    }

    // The window once its created event has run, else nullptr.
    MainWindow* Window() const { return window_; }

    void OnCreated(MainWindow& window) override;
    void OnDestroyed() override;
    void Save() override;
    void Apply() override;
    void Browse() override;
    void ShowUsage() override;
    void OpenFontPage() override;
    void OpenSchemeFile() override;
    void LoadGameScheme() override;
    void RestoreGameOriginal() override;
    bool GameBackupExists() override;
    void OpenDroppedFiles(const std::vector<std::wstring>& paths) override;
    void SaveSchemeAs() override;

private:
    std::wstring GamePathText() const;
    void Report(FileAction action, FileOutcome outcome);

    ProgramServices services_;
    SchemeOpener opener_;
    MainWindow* window_ = nullptr;
    // The last scheme file read or written in this run, whose folder the save dialog starts in.
    std::wstring lastSchemeFile_;
};

}  // namespace tw::ui
