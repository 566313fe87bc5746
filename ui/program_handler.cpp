/*
 * Carries out the main window's user commands by passing each to a free function or to the scheme
 * opener. Most handlers use the window pointer that OnCreated stores, so they may only run after
 * creation.
 */
#include "ui/program_handler.h"

#include "platform/window_text.h"
#include "ui/font_download.h"
#include "ui/start_up.h"
#include "ui/usage_window.h"

namespace tw::ui {

void ProgramHandler::OnCreated(MainWindow& window) {
    window_ = &window;
    OnMainWindowCreated(window);
}

// Posting the quit message ends the program's message loop once the main window is gone.
void ProgramHandler::OnDestroyed() { PostQuitMessage(0); }

std::wstring ProgramHandler::GamePathText() const { return WindowText(window_->GamePathBox()); }

void ProgramHandler::Save() { SaveSchemeFile(window_->Reader(), services_.texts, services_.files); }

void ProgramHandler::Apply() {
    ApplySchemeToGame(window_->Reader(), services_.texts, GamePathText(), services_.files);
}

void ProgramHandler::Browse() { BrowseGamePath(*window_); }

void ProgramHandler::ShowUsage() { ShowUsageWindow(); }

void ProgramHandler::OpenFontPage() { OpenFontDownloadPage(SystemShellOpen()); }

void ProgramHandler::OpenSchemeFile() { opener_.OpenWithDialog(*window_, services_.files.ProgramFolder()); }

void ProgramHandler::LoadGameScheme() { opener_.LoadGameScheme(*window_); }

void ProgramHandler::RestoreGameOriginal() {}

bool ProgramHandler::GameBackupExists() { return false; }

void ProgramHandler::OpenDroppedFile(const std::wstring& path) { opener_.Load(*window_, path); }

}  // namespace tw::ui
