#pragma once
// The open-file dialog that picks a scheme file, handed to the code that shows it so
// that tests can answer it without a dialog on the screen.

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

}  // namespace tw::ui
