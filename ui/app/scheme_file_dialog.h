#pragma once
// The open-file and save-file dialogs that pick a scheme file, handed to the code that
// shows them so that tests can answer them without a dialog on the screen.

#include <windows.h>

#include <optional>
#include <string>

namespace tw::ui {

class SchemeFileDialog {
public:
    virtual ~SchemeFileDialog() = default;
    // The chosen file, or nothing when the dialog was cancelled. Owned by `owner`,
    // starting in `startFolder`.
    virtual std::optional<std::wstring> Choose(HWND owner, const std::wstring& startFolder) = 0;
};

// The system's open-file dialog with the filters for configuration files and all files.
SchemeFileDialog& SystemSchemeFileDialog();

class SchemeSaveDialog {
public:
    virtual ~SchemeSaveDialog() = default;
    // The file to write, or nothing when the dialog was cancelled. Owned by `owner`,
    // starting in `startFolder`; it has asked before naming an existing file.
    virtual std::optional<std::wstring> Choose(HWND owner, const std::wstring& startFolder) = 0;
};

// The system's save-file dialog: the same filters, GamePermanent.cfg as the name it
// offers, ".cfg" added to a name typed without an extension, and a question before an
// existing file is overwritten.
SchemeSaveDialog& SystemSchemeSaveDialog();

}  // namespace tw::ui
