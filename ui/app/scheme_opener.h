#pragma once
// Opens a scheme file into the pages: chosen in the open dialog, the game's own file,
// or a dropped one. The whole file is read and accepted before any control changes;
// a refused file leaves the pages exactly as they were.

#include <functional>
#include <string>

#include "platform/message_box.h"
#include "platform/system_code_page.h"
#include "ui/app/scheme_messages.h"
#include "ui/main_window/main_window.h"
#include "ui/app/scheme_file_dialog.h"

namespace tw::ui {

class SchemeOpener {
public:
    SchemeOpener(MessageBoxes& messages, SchemeFileDialog& dialog) : messages_(messages), dialog_(dialog) {}

    // The open dialog, starting in the game's defaults folder when the game-path box
    // names a folder that has one, else in `programFolder`. Cancel changes nothing.
    void OpenWithDialog(MainWindow& window, const std::wstring& programFolder);

    // Reads the game's own GamePermanent.cfg under the folder in the game-path box.
    void LoadGameScheme(MainWindow& window);

    // Reads `path` into the pages, or says in a box why it cannot. `notOpened` files
    // dropped with it were left unread; the one box shown says so.
    void Load(MainWindow& window, const std::wstring& path, std::size_t notOpened = 0);

    // Called with the path of every file read into the pages.
    void OnRead(std::function<void(const std::wstring& path)> read) { read_ = std::move(read); }

private:
    // Loads the file when it is accepted; the box to show, if any.
    std::optional<SchemeMessage> Read(MainWindow& window, const std::wstring& path);

    MessageBoxes& messages_;
    SchemeFileDialog& dialog_;
    SystemCodePage codePage_;
    std::function<void(const std::wstring& path)> read_;
};

}  // namespace tw::ui
