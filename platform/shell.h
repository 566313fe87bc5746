#pragma once
// The shell's folder-browse dialog and its "open" of a web address, handed to the code
// that uses them so that tests can answer in their place.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace tw {

class FolderDialog {
public:
    virtual ~FolderDialog() = default;
    // The folder chosen in the dialog as a file-system path (no trailing backslash except
    // on a drive root), or nothing when the dialog was cancelled or the chosen item has no
    // file-system path.
    virtual std::optional<std::wstring> Choose(HWND owner, std::wstring_view title) = 0;
};

// The shell's dialog, owned by `owner`, rooted at the desktop, with an edit field and no
// files listed.
FolderDialog& SystemFolderDialog();

// Runs the dialog with the program's other windows disabled while it is open.
std::optional<std::wstring> BrowseForFolder(FolderDialog& dialog, HWND owner, std::wstring_view title);

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // Hands an address to the shell's "open", which starts the default browser on it.
    // The outcome is of no interest.
    virtual void Open(std::wstring_view address) = 0;
};

ShellOpen& SystemShellOpen();

}  // namespace tw
