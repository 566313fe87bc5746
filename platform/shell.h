#pragma once
// The shell's folder-browse dialog and its "open" of a web address, each replaceable
// by tests.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// The folder chosen in the dialog as a file-system path (no trailing backslash except
// on a drive root), or nothing when the dialog was cancelled or the chosen item has no
// file-system path.
using FolderDialog = std::function<std::optional<std::wstring>(HWND owner, std::wstring_view title)>;

// Shows the dialog owned by `owner`, rooted at the desktop, with an edit field and
// no files listed. The program's other windows are disabled while it is open.
std::optional<std::wstring> BrowseForFolder(HWND owner, std::wstring_view title);

// Tests replace the dialog; an empty function restores the real one.
void SetFolderDialog(FolderDialog dialog);

// Hands an address to the shell's "open", which starts the default browser on it.
// The outcome is of no interest.
using ShellOpen = std::function<void(std::wstring_view address)>;
void OpenWithShell(std::wstring_view address);

// Tests replace the shell's "open"; an empty function restores the real one.
void SetShellOpen(ShellOpen open);

}  // namespace tw
