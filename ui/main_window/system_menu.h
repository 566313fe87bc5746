#pragma once
// The scheme commands at the top of the main window's system menu. The window has no
// menu bar, so these live where fixed-size tools put theirs.

#include <windows.h>

#include <optional>
#include <string>

namespace tw::ui {

enum class SystemCommand { OpenScheme, LoadGameScheme, RestoreGameOriginal, SaveSchemeAs, Undo, Redo };

// Inserts the scheme commands, then undo and redo, each group followed by a separator,
// above the standard items.
void AddSchemeCommands(HWND window);

// Greys or enables the commands that depend on the game folder.
void UpdateSchemeCommands(HWND window, bool canLoadGameScheme, bool canRestoreGameOriginal);

// Names the steps that undo and redo would take, greying each when there is none.
void UpdateEditCommands(HWND window, const std::wstring& undoText, bool canUndo, const std::wstring& redoText,
                        bool canRedo);

// The command a WM_SYSCOMMAND's wParam names, if it is one of ours.
std::optional<SystemCommand> SchemeCommandOf(WPARAM wp);

// The WM_SYSCOMMAND wParam of a command, for tests and the keyboard shortcut.
WPARAM SystemCommandId(SystemCommand command);

}  // namespace tw::ui
