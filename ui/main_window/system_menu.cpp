/*
 * Adds the program's commands to the window's system menu and maps WM_SYSCOMMAND ids back to them.
 * Two constant tables, scheme commands then edit commands, hold every id and initial text.
 * ForEachItem walks both tables in that order, and IdOf and SchemeCommandOf search them in
 * opposite directions. AddSchemeCommands must run before the update functions, which find the
 * items by command id.
 */
#include "ui/main_window/system_menu.h"

#include <array>

namespace tw::ui {
namespace {

struct CommandItem {
    SystemCommand command;
    UINT id;  // below 0xF000 and a multiple of 16: the system keeps the low four bits
    const wchar_t* text;
};

// Ids must be unique across both tables. IdOf and SchemeCommandOf keep the last match, so a
// repeated id or command would let the later entry win.
constexpr std::array kItems = {
    CommandItem{SystemCommand::OpenScheme, 0x0010, L"打开方案文件(&O)...\tCtrl+O"},
    CommandItem{SystemCommand::LoadGameScheme, 0x0020, L"读取游戏中的方案(&L)"},
    CommandItem{SystemCommand::RestoreGameOriginal, 0x0030, L"还原游戏原文件(&U)..."},
    CommandItem{SystemCommand::SaveSchemeAs, 0x0100, L"方案另存为(&A)...\tCtrl+S"},
};

// Below the scheme commands, in a group of their own; the texts change with the step they name.
constexpr std::array kEditItems = {
    CommandItem{SystemCommand::Undo, 0x0110, L"撤销(&Z)\tCtrl+Z"},
    CommandItem{SystemCommand::Redo, 0x0120, L"重做(&Y)\tCtrl+Y"},
};

template <class Visit>
void ForEachItem(Visit visit) {
    for (const CommandItem& item : kItems) visit(item);
    for (const CommandItem& item : kEditItems) visit(item);
}

// The result is 0 only for a command in neither table.
UINT IdOf(SystemCommand command) {
    UINT id = 0;
    ForEachItem([&](const CommandItem& item) {
        if (item.command == command) id = item.id;
    });
    return id;
}

void Enable(HMENU menu, SystemCommand command, bool on) {
    EnableMenuItem(menu, IdOf(command), MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

void AddSchemeCommands(HWND window) {
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;
    // Each insert goes at position `at` and then advances it. The items therefore keep table order
    // above the standard items, with a separator closing each group.
    UINT at = 0;
    for (const CommandItem& item : kItems) InsertMenuW(menu, at++, MF_BYPOSITION | MF_STRING, item.id, item.text);
    InsertMenuW(menu, at++, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    for (const CommandItem& item : kEditItems) InsertMenuW(menu, at++, MF_BYPOSITION | MF_STRING, item.id, item.text);
    InsertMenuW(menu, at, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

void UpdateSchemeCommands(HWND window, bool canLoadGameScheme, bool canRestoreGameOriginal) {
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;
    Enable(menu, SystemCommand::LoadGameScheme, canLoadGameScheme);
    Enable(menu, SystemCommand::RestoreGameOriginal, canRestoreGameOriginal);
}

void UpdateEditCommands(HWND window, const std::wstring& undoText, bool canUndo, const std::wstring& redoText,
                        bool canRedo) {
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;
    // ModifyMenuW replaces the item found by id and keeps the same id. The flags passed carry no
    // grey state, so the Enable calls below must follow to set it.
    ModifyMenuW(menu, IdOf(SystemCommand::Undo), MF_BYCOMMAND | MF_STRING, IdOf(SystemCommand::Undo), undoText.c_str());
    ModifyMenuW(menu, IdOf(SystemCommand::Redo), MF_BYCOMMAND | MF_STRING, IdOf(SystemCommand::Redo), redoText.c_str());
    Enable(menu, SystemCommand::Undo, canUndo);
    Enable(menu, SystemCommand::Redo, canRedo);
}

std::optional<SystemCommand> SchemeCommandOf(WPARAM wp) {
    // The system keeps the low four bits of wParam for itself, so they are masked off before
    // matching; e.g. 0x0113 matches Undo's 0x0110.
    const UINT id = UINT(wp) & 0xFFF0;
    std::optional<SystemCommand> command;
    ForEachItem([&](const CommandItem& item) {
        if (item.id == id) command = item.command;
    });
    return command;
}

WPARAM SystemCommandId(SystemCommand command) { return IdOf(command); }

}  // namespace tw::ui
