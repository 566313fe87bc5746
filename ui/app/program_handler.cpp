#include "ui/app/program_handler.h"

#include "platform/window_text.h"
#include "ui/app/file_action_messages.h"
#include "ui/app/font_download.h"
#include "ui/main_window/game_path_box.h"
#include "ui/app/start_up.h"
#include "ui/app/usage_window.h"

namespace tw::ui {

void ProgramHandler::OnCreated(MainWindow& window) {
    window_ = &window;
    battleScheme_ = std::make_unique<MainWindowBattleScheme>(window);
    OnMainWindowCreated(window);
}

void ProgramHandler::OnDestroyed() { PostQuitMessage(0); }

std::wstring ProgramHandler::GamePathText() const { return WindowText(window_->GamePathBox()); }

// The file actions' boxes have no owner, so they are task-modal like every box of the program.
void ProgramHandler::Report(FileAction action, FileOutcome outcome) {
    if (const auto box = FileActionMessage(action, outcome)) services_.messages.Inform(nullptr, box->text, box->title);
}

void ProgramHandler::Save() {
    const FileOutcome outcome = SaveSchemeFile(window_->Reader(), services_.texts, services_.files);
    if (outcome == FileOutcome::Saved)
        lastSchemeFile_ = services_.files.ProgramFolder() + L"\\" + std::wstring(kCfgFileName);
    Report(FileAction::Save, outcome);
}

// The save dialog starts where the last scheme was read or written, else in the program's
// folder; a failure is told in a box owned by the window, and the file there is unchanged.
void ProgramHandler::SaveSchemeAs() {
    const std::size_t cut = lastSchemeFile_.find_last_of(L"\\/");
    const std::wstring start =
        cut == std::wstring::npos ? services_.files.ProgramFolder() : lastSchemeFile_.substr(0, cut);
    const std::optional<std::wstring> path = services_.saveDialog.Choose(window_->Hwnd(), start);
    if (!path) return;
    const FileOutcome outcome = tw::SaveSchemeAs(window_->Reader(), services_.texts, *path, services_.files);
    if (outcome == FileOutcome::Saved) lastSchemeFile_ = *path;
    else
        services_.messages.Inform(window_->Hwnd(), SaveAsFailure(*path, outcome), kFailureTitle, BoxIcon::Warning);
}

void ProgramHandler::Apply() {
    Report(FileAction::Apply, ApplySchemeToGame(window_->Reader(), services_.texts, GamePathText(), services_.files));
}

void ProgramHandler::Browse() {
    BrowseGamePath(window_->GamePathBox(), window_->ApplyButton(), services_.folderDialog);
}

void ProgramHandler::ShowUsage() { ShowUsageWindow(); }

void ProgramHandler::OpenFontPage() { OpenFontDownloadPage(services_.shellOpen); }

void ProgramHandler::OpenSchemeFile() { opener_.OpenWithDialog(*window_, services_.files.ProgramFolder()); }

void ProgramHandler::LoadGameScheme() { opener_.LoadGameScheme(*window_); }

// Asks first, in a box owned by the main window that names the file and says what the
// restore will do; No changes nothing.
void ProgramHandler::RestoreGameOriginal() {
    const std::wstring game = GamePathText();
    const std::wstring file = GameCfgPath(game);
    const std::wstring question = tw::GameOriginalOf(game, services_.files) == GameOriginal::NoFileBefore
                                      ? RemoveProgramFileQuestion(file)
                                      : RestoreQuestion(file);
    if (!services_.messages.AskYesNo(window_->Hwnd(), question, kRestoreQuestionTitle)) return;
    Report(FileAction::Restore, tw::RestoreGameOriginal(game, services_.files));
}

bool ProgramHandler::GameBackupExists() {
    return window_ && tw::GameOriginalOf(GamePathText(), services_.files) != GameOriginal::NotRecorded;
}

// One scheme fills the pages: the first file is read, and its box says the rest were not.
void ProgramHandler::OpenDroppedFiles(const std::vector<std::wstring>& paths) {
    opener_.Load(*window_, paths.front(), paths.size() - 1);
}

}  // namespace tw::ui

namespace tw::ui {

void ProgramHandler::ShowBattlePreview() {
    if (!window_) return;
    ui::ShowBattlePreview(window_->Hwnd(), {*battleScheme_, SystemFrameSaveDialog(), services_.messages});
}

}  // namespace tw::ui
