// The page's context menu on the real window: a right-click with the mouse on a label, the
// preview label and the bare group box, Shift+F10 and the menu key; each item chosen from
// the keyboard as a user does, and Escape choosing nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "tests/win/main_window_fixture.h"
#include "tests/win/main_window_test_util.h"
#include "ui/main_window/system_menu.h"

namespace tw::test {
namespace {

// Waits on a second thread for the popup menu of `thread` and answers it with keys.
class MenuAnswer {
public:
    // `downs` presses of the down arrow then Enter; -1 for Escape.
    MenuAnswer(DWORD thread, int downs) {
        worker_ = std::thread([this, thread, downs] {
            for (int i = 0; i < 100 && !menu_; ++i) {
                EnumThreadWindows(
                    thread,
                    [](HWND hwnd, LPARAM lp) {
                        wchar_t cls[16] = {};
                        GetClassNameW(hwnd, cls, 16);
                        if (std::wstring(cls) == L"#32768" && IsWindowVisible(hwnd))
                            *reinterpret_cast<HWND*>(lp) = hwnd;
                        return TRUE;
                    },
                    LPARAM(&menu_));
                if (!menu_) Sleep(10);
            }
            if (!menu_) return;
            Sleep(50);
            for (int i = 0; i < downs; ++i) Key(VK_DOWN);
            Key(downs < 0 ? VK_ESCAPE : VK_RETURN);
        });
    }
    ~MenuAnswer() { Join(); }
    // Whether the menu was there to answer.
    bool Join() {
        if (worker_.joinable()) worker_.join();
        return menu_ != nullptr;
    }

private:
    void Key(UINT key) {
        PostMessageW(menu_, WM_KEYDOWN, key, 1);
        PostMessageW(menu_, WM_KEYUP, key, LPARAM(0xC0000001));
    }
    std::atomic<HWND> menu_{nullptr};
    std::thread worker_;
};

class PageContextMenuTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        SetForegroundWindow(W().Hwnd());
        Click("按钮_还原官方值");
    }
    void TearDown() override {
        Click("按钮_还原官方值");
        SelectPage(W(), 1);
    }
    void Click(const char* name) { SendMessageW(C(name), BM_CLICK, 0, 0); }

    // A right-click of the real mouse at the middle of `control`, handled as the program's loop does.
    void RightClick(HWND control, POINT offset = {-1, -1}) {
        RECT r;
        GetWindowRect(control, &r);
        const POINT at = offset.x < 0 ? POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}
                                      : POINT{r.left + offset.x, r.top + offset.y};
        SetCursorPos(at.x, at.y);
        INPUT input[2] = {};
        input[0].type = input[1].type = INPUT_MOUSE;
        input[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
        input[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
        SendInput(2, input, sizeof(INPUT));
        Pump();
    }
    void Pump() {
        for (int i = 0; i < 20; ++i) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (W().TranslateKeys(msg)) continue;
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            Sleep(10);
        }
    }
    std::wstring UndoText() {
        HMENU menu = GetSystemMenu(W().Hwnd(), FALSE);
        SendMessageW(W().Hwnd(), WM_INITMENUPOPUP, WPARAM(menu), MAKELPARAM(0, TRUE));
        wchar_t text[128] = {};
        GetMenuStringW(menu, UINT(ui::SystemCommandId(ui::SystemCommand::Undo)), text, 128, MF_BYCOMMAND);
        return text;
    }
};

TEST_F(PageContextMenuTest, RightClickAnywhereOnAPageAndTheKeysOpenTheMenu) {
    struct Case {
        const char* what;
        int page;
        std::function<void()> open;
        int downs;
        const wchar_t* step;  // the undo item's name for the chosen item
    };
    const Case cases[] = {
        {"a label", 7, [this] { RightClick(C("标签1_7")); }, 2, L"字体样式用到所有页"},
        {"the preview label", 7, [this] { RightClick(C("标签_预览_7")); }, 1, L"字体名称用到所有页"},
        {"the group box", 7,
         [this] {
             RightClick(C("分组框7"), {700, 60});
         },
         3, L"全部设置用到所有页"},
        {"a check box", 1, [this] { RightClick(C("选择框_粗体_1")); }, 3, L"全部设置用到所有页"},
        {"Shift+F10 on a check box", 1,
         [this] {
             SetFocus(C("选择框_粗体_1"));
             PressKey(W(), VK_F10, false, true);
         },
         2, L"字体样式用到所有页"},
        {"the menu key on the tab control", 7,
         [this] {
             SetFocus(C("选择夹1"));
             PressKey(W(), VK_APPS);
         },
         1, L"字体名称用到所有页"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectPage(W(), c.page);
        // Something on the page that every item carries to the other pages.
        SetWindowTextW(ComboEdit(C("组合框_字体名称_" + std::to_string(c.page))), L"SimHei");
        MenuAnswer answer(GetCurrentThreadId(), c.downs);
        c.open();
        EXPECT_TRUE(answer.Join()) << "no menu opened";
        EXPECT_EQ(UndoText(), L"撤销 " + std::wstring(c.step) + L"(&Z)\tCtrl+Z");
        EXPECT_EQ(WindowText(C(c.page == 7 ? "组合框_字体名称_8" : "组合框_字体名称_2")), L"SimHei");
        Click("按钮_还原官方值");
    }
}

TEST_F(PageContextMenuTest, EscapeChoosesNothingAndTheBottomRowHasNoPageMenu) {
    SelectPage(W(), 3);
    const std::wstring before = UndoText();
    {
        MenuAnswer answer(GetCurrentThreadId(), -1);
        RightClick(C("标签2_3"));
        EXPECT_TRUE(answer.Join());
    }
    EXPECT_EQ(UndoText(), before);
    MenuAnswer none(GetCurrentThreadId(), -1);
    RightClick(C("标签4"));  // the game-path label below the pages
    EXPECT_FALSE(none.Join());
}

}  // namespace
}  // namespace tw::test
