/*
 * Opens scheme files into the main window's pages. The dialog, the game's own file and a drop all
 * end in Load, which runs Read and shows at most one box. Read refuses before touching the window
 * when either the file read or the parse fails, so only an accepted file reaches LoadScheme and
 * the read callback.
 */
#include "ui/app/scheme_opener.h"

#include "cfg/cfg_reader.h"
#include "cfg/file_actions.h"
#include "platform/file_read.h"
#include "platform/window_text.h"
#include "ui/app/shown_path.h"

namespace tw::ui {
namespace {

std::wstring GamePathOf(const MainWindow& window) { return WindowText(window.GamePathBox()); }

// The folder that holds the game's own file, as the dialog shows it.
std::wstring GameDefaultsFolder(const std::wstring& gamePath) {
    const std::wstring file = ShownPath(GameCfgPath(gamePath));
    // Cuts the file name and the one backslash before it from the shown path.
    return file.substr(0, file.size() - kCfgFileName.size() - 1);
}

}  // namespace

void SchemeOpener::OpenWithDialog(MainWindow& window, const std::wstring& programFolder) {
    const std::wstring gamePath = GamePathOf(window);
    const std::wstring defaults = GameDefaultsFolder(gamePath);
    // An empty box, or a defaults folder that is not on disk, starts the dialog in programFolder.
    const std::wstring start = !gamePath.empty() && IsFolder(defaults) ? defaults : programFolder;
    if (const std::optional<std::wstring> path = dialog_.Choose(window.Hwnd(), start)) Load(window, *path);
}

void SchemeOpener::LoadGameScheme(MainWindow& window) {
    Load(window, ShownPath(GameCfgPath(GamePathOf(window))));  // the file an apply writes
}

std::optional<SchemeMessage> SchemeOpener::Read(MainWindow& window, const std::wstring& path) {
    const FileRead file = ReadWholeFile(path, kMaxCfgFileBytes);
    if (file.failure != FileReadFailure::None) return RefusedMessage(path, file.failure);
    const CfgReading reading = ReadCfgText(file.bytes, codePage_);
    // Both refusals return before LoadScheme, leaving the pages as they were.
    if (reading.refusal != CfgRefusal::None) return RefusedMessage(path, reading.refusal);
    window.LoadScheme(reading.values);
    if (read_) read_(path);
    return ReadMessage(path, reading);
}

void SchemeOpener::Load(MainWindow& window, const std::wstring& path, std::size_t notOpened) {
    std::optional<SchemeMessage> box = Read(window, path);
    if (notOpened > 0) box = WithOthersNotOpened(std::move(box), path, notOpened);
    if (box) messages_.Inform(window.Hwnd(), box->text, box->title, box->icon);
}

}  // namespace tw::ui
