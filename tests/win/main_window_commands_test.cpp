// The scheme commands of the main window: its system menu, the Ctrl+O shortcut and files
// dropped onto it, each reaching the handler through the real window.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/window_text.h"
#include "tests/win/drop_files.h"
#include "tests/win/main_window_fixture.h"
#include "ui/main_window/system_menu.h"

namespace tw::test {
namespace {

using ui::SystemCommand;

// Reads an item's text by its position into a zeroed 128-character buffer, so an item that is
// missing or has no text gives an empty string, and longer text is cut short.
std::wstring MenuText(HMENU menu, UINT position) {
    wchar_t text[128]{};
    GetMenuStringW(menu, position, text, int(std::size(text)), MF_BYPOSITION);
    return text;
}

// Finds the item by its command id. GetMenuState returns UINT(-1) for an item that is not there,
// and that value has the MF_GRAYED bit set, so a missing item also reads as greyed.
bool Greyed(HMENU menu, SystemCommand command) {
    return (GetMenuState(menu, UINT(ui::SystemCommandId(command)), MF_BYCOMMAND) & MF_GRAYED) != 0;
}

class MainWindowCommandsTest : public MainWindowTest {
protected:
    // FALSE asks for the window's current copy of its system menu, not a reset one, so the scheme
    // items the window added are still in it.
    HMENU SystemMenu() { return GetSystemMenu(W().Hwnd(), FALSE); }
    // What the window does as its system menu is about to open.
    void OpenSystemMenu() { SendMessageW(W().Hwnd(), WM_INITMENUPOPUP, WPARAM(SystemMenu()), MAKELPARAM(0, TRUE)); }
    void SetApplyEnabled(bool on) { EnableWindow(C("按钮_直接应用方案"), on); }
    // The window and its handler are shared by every test of the fixture, so the apply button and
    // backupExists are put back after each test to keep one test's setting out of the next.
    void TearDown() override {
        SetApplyEnabled(true);
        SharedMainWindow::Handler().backupExists = false;
    }
};

// Undo and redo are checked by their first two characters only, because their text may carry more
// after that. SC_CLOSE and SC_MOVE are found by command, not by position, so the standard items
// may sit anywhere below the separator.
TEST_F(MainWindowCommandsTest, SystemMenuStartsWithTheSchemeCommandsAndKeepsTheStandardItems) {
    HMENU menu = SystemMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuText(menu, 0), L"打开方案文件(&O)...\tCtrl+O");
    EXPECT_EQ(MenuText(menu, 1), L"读取游戏中的方案(&L)");
    EXPECT_EQ(MenuText(menu, 2), L"还原游戏原文件(&U)...");
    EXPECT_EQ(MenuText(menu, 3), L"方案另存为(&A)...\tCtrl+S");
    EXPECT_TRUE(GetMenuState(menu, 4, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(MenuText(menu, 5).substr(0, 2), L"撤销");
    EXPECT_EQ(MenuText(menu, 6).substr(0, 2), L"重做");
    EXPECT_TRUE(GetMenuState(menu, 7, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_NE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), UINT(-1));
    EXPECT_NE(GetMenuState(menu, SC_MOVE, MF_BYCOMMAND), UINT(-1));
    EXPECT_EQ(GetMenu(W().Hwnd()), nullptr) << "the window has no menu bar";
}

// Each of the four combinations is checked. OpenSystemMenu is sent first so the window works out
// the greying again. For example, {false, true} must grey LoadGameScheme and leave
// RestoreGameOriginal enabled.
TEST_F(MainWindowCommandsTest, MenuGreysEachCommandUnderItsOwnConditionWhenItOpens) {
    struct Case {
        bool applyEnabled, backupExists;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SetApplyEnabled(c.applyEnabled);
        SharedMainWindow::Handler().backupExists = c.backupExists;
        OpenSystemMenu();
        EXPECT_FALSE(Greyed(SystemMenu(), SystemCommand::OpenScheme));
        EXPECT_EQ(Greyed(SystemMenu(), SystemCommand::LoadGameScheme), !c.applyEnabled);
        EXPECT_EQ(Greyed(SystemMenu(), SystemCommand::RestoreGameOriginal), !c.backupExists);
    }
}

// The counts keep adding up across tests on the shared window, so only the change from the
// snapshot taken here is checked.
TEST_F(MainWindowCommandsTest, SystemCommandsReachTheHandlerOnlyWhenAllowed) {
    ActionCounts& counts = SharedMainWindow::Counts();
    const ActionCounts before = counts;
    auto send = [&](SystemCommand c) { SendMessageW(W().Hwnd(), WM_SYSCOMMAND, ui::SystemCommandId(c), 0); };

    SetApplyEnabled(false);
    send(SystemCommand::LoadGameScheme);
    send(SystemCommand::RestoreGameOriginal);
    EXPECT_EQ(counts.loadGameScheme, before.loadGameScheme);
    EXPECT_EQ(counts.restoreGameOriginal, before.restoreGameOriginal);

    SetApplyEnabled(true);
    SharedMainWindow::Handler().backupExists = true;
    send(SystemCommand::OpenScheme);
    send(SystemCommand::LoadGameScheme);
    send(SystemCommand::RestoreGameOriginal);
    EXPECT_EQ(counts.openScheme - before.openScheme, 1);
    EXPECT_EQ(counts.loadGameScheme - before.loadGameScheme, 1);
    EXPECT_EQ(counts.restoreGameOriginal - before.restoreGameOriginal, 1);
    EXPECT_EQ(counts.destroyed, 0);
}

TEST_F(MainWindowCommandsTest, CtrlOFromAnyControlOpensTheDialogAndOLeavesTypingAlone) {
    ActionCounts& counts = SharedMainWindow::Counts();
    const int before = counts.openScheme;
    HWND box = C("编辑框_游戏路径");
    // Sets the Ctrl bit in this thread's keyboard state so TranslateKeys sees Ctrl as held. It
    // clears the bit again afterwards so that later key checks do not find Ctrl still down.
    auto keyDown = [&](bool control) {
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = control ? 0x80 : 0;
        SetKeyboardState(keys);
        MSG msg{box, WM_KEYDOWN, 'O', 0x00180001, GetTickCount(), {}};
        const bool handled = W().TranslateKeys(msg);
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
        return handled;
    };
    EXPECT_TRUE(keyDown(true));
    EXPECT_EQ(counts.openScheme - before, 1);
    // Without Ctrl the count stays at one, so a plain O typed in the edit box is not taken as the
    // shortcut.
    keyDown(false);
    EXPECT_EQ(counts.openScheme - before, 1);
}

TEST_F(MainWindowCommandsTest, DroppedFilesReachTheHandlerInOrder) {
    ActionCounts& counts = SharedMainWindow::Counts();
    counts.dropped.clear();
    const std::vector<std::wstring> paths = {L"C:\\方案\\GamePermanent.cfg", L"C:\\other.cfg", L"D:\\三.cfg"};
    // The paths include non-ASCII names and different drives, and the handler must get them whole
    // and in the order they were dropped.
    SendMessageW(W().Hwnd(), WM_DROPFILES, WPARAM(MakeDrop(paths)), 0);
    EXPECT_EQ(counts.dropped, paths);
    EXPECT_TRUE(GetWindowLongW(W().Hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

// A modal window disables the main window; a drop then is not taken at all.
TEST_F(MainWindowCommandsTest, DropWhileTheWindowIsDisabledIsIgnored) {
    ActionCounts& counts = SharedMainWindow::Counts();
    counts.dropped.clear();
    EnableWindow(W().Hwnd(), FALSE);
    SendMessageW(W().Hwnd(), WM_DROPFILES, WPARAM(MakeDrop({L"C:\\a.cfg"})), 0);
    // The window is enabled again before the check, so the shared window is left usable even when
    // the expectation fails.
    EnableWindow(W().Hwnd(), TRUE);
    EXPECT_TRUE(counts.dropped.empty());
}

}  // namespace
}  // namespace tw::test
