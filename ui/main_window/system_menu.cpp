#include "ui/main_window/system_menu.h"

#include <array>

namespace tw::ui {
namespace {

struct CommandItem {
    SystemCommand command;
    UINT id;  // below 0xF000 and a multiple of 16: the system keeps the low four bits
    const wchar_t* text;
};

constexpr std::array kItems = {
    CommandItem{SystemCommand::OpenScheme, 0x0010, L"打开方案文件(&O)...\tCtrl+O"},
    CommandItem{SystemCommand::LoadGameScheme, 0x0020, L"读取游戏中的方案(&L)"},
    CommandItem{SystemCommand::RestoreGameOriginal, 0x0030, L"还原游戏原文件(&U)..."},
    CommandItem{SystemCommand::BattlePreview, 0x0040, L"战斗预览(&P)\tF5"},
};

UINT IdOf(SystemCommand command) {
    for (const CommandItem& item : kItems)
        if (item.command == command) return item.id;
    return 0;
}

void Enable(HMENU menu, SystemCommand command, bool on) {
    EnableMenuItem(menu, IdOf(command), MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

void AddSchemeCommands(HWND window) {
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;
    UINT at = 0;
    for (const CommandItem& item : kItems) InsertMenuW(menu, at++, MF_BYPOSITION | MF_STRING, item.id, item.text);
    InsertMenuW(menu, at, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

void UpdateSchemeCommands(HWND window, bool canLoadGameScheme, bool canRestoreGameOriginal) {
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;
    Enable(menu, SystemCommand::LoadGameScheme, canLoadGameScheme);
    Enable(menu, SystemCommand::RestoreGameOriginal, canRestoreGameOriginal);
}

std::optional<SystemCommand> SchemeCommandOf(WPARAM wp) {
    const UINT id = UINT(wp) & 0xFFF0;
    for (const CommandItem& item : kItems)
        if (item.id == id) return item.command;
    return std::nullopt;
}

WPARAM SystemCommandId(SystemCommand command) { return IdOf(command); }

}  // namespace tw::ui
