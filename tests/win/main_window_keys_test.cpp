// The main window's keyboard, with keys posted to the real window and run through its own
// key handling as the program's message loop runs them: page switching, Tab's order, Enter
// and Space on buttons and links, a link's focus rectangle and the focus kept across
// deactivation.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <string>
#include <vector>

#include "platform/dc_scope.h"
#include "tests/win/main_window_fixture.h"
#include "tests/win/main_window_test_util.h"
#include "ui/main_window/main_window_layout.h"

namespace tw::test {
namespace {

class MainWindowKeysTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        SetForegroundWindow(W().Hwnd());
        SetActiveWindow(W().Hwnd());
        SelectPage(W(), 1);
    }
    void TearDown() override { SelectPage(W(), 1); }

    void Press(UINT key, bool ctrl = false, bool shift = false) { PressKey(W(), key, ctrl, shift); }

    int Page() { return int(SendMessageW(C("选择夹1"), TCM_GETCURSEL, 0, 0)) + 1; }

    // The name of the control that holds the focus (a combo box for its edit field).
    std::string FocusedName() {
        for (HWND hwnd = GetFocus(); hwnd; hwnd = GetParent(hwnd))
            for (const ui::ControlSpec& def : ui::MainWindowLayout())
                if (W().Control(def.name) == hwnd) return def.name;
        return "(none)";
    }
};

TEST_F(MainWindowKeysTest, CtrlTabAndCtrlPageKeysSwitchPagesWrappingWithTheFocusOnTheFirstControl) {
    struct Case {
        int from;
        UINT key;
        bool shift;
        int to;
    };
    const Case cases[] = {
        {1, VK_TAB, false, 2},  {2, VK_TAB, true, 1},    {1, VK_TAB, true, 21},    {21, VK_TAB, false, 1},
        {5, VK_NEXT, false, 6}, {6, VK_PRIOR, false, 5}, {1, VK_PRIOR, false, 21}, {21, VK_NEXT, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        SelectPage(W(), c.from);
        // From any control: the page's size box, or a button of the bottom row.
        SetFocus(c.from % 2 ? C("编辑框_字体大小_" + std::to_string(c.from)) : C("按钮_浏览"));
        Press(c.key, true, c.shift);
        EXPECT_EQ(Page(), c.to);
        for (int n = 1; n <= kPageCount; ++n)
            EXPECT_EQ(IsWindowVisible(C("分组框" + std::to_string(n))) != FALSE, n == c.to) << n;
        EXPECT_EQ(FocusedName(), "组合框_字体名称_" + std::to_string(c.to));
    }
}

TEST_F(MainWindowKeysTest, TabFollowsThePageAsSeenThenTheBottomRowAndShiftTabGoesBack) {
    // Disabled and hidden controls (the shadow picker, page 1's priority box, the game-path
    // box) and labels are passed over.
    const std::vector<std::string> order = {
        "选择夹1",           "组合框_字体名称_1",     "选择框_粗体_1",     "选择框_斜体_1",
        "编辑框_字体大小_1", "颜色选择器_字体颜色_1", "选择框_字体轮廓_1", "颜色选择器_轮廓颜色_1",
        "编辑框_衰减时间_1", "编辑框_滚动速度",       "按钮_浏览",         "按钮_还原官方值",
        "按钮_保存方案",     "按钮_直接应用方案",     "超级链接框1",       "超级链接框2",
    };
    ASSERT_TRUE(IsWindowEnabled(C("按钮_直接应用方案")));
    SetFocus(C("选择夹1"));
    for (std::size_t i = 1; i <= order.size(); ++i) {
        Press(VK_TAB);
        EXPECT_EQ(FocusedName(), order[i % order.size()]) << "after " << order[i - 1];
    }
    for (std::size_t i = order.size(); i > 0; --i) {
        Press(VK_TAB, false, true);
        EXPECT_EQ(FocusedName(), order[i - 1]);
    }
    // On another page its own controls come between the tab headers and the bottom row.
    SelectPage(W(), 2);
    SetFocus(C("选择夹1"));
    Press(VK_TAB);
    EXPECT_EQ(FocusedName(), "组合框_字体名称_2");
}

TEST_F(MainWindowKeysTest, EnterPressesTheFocusedButtonAndSpaceOrEnterAFocusedLink) {
    ActionCounts& counts = SharedMainWindow::Counts();
    const ActionCounts before = counts;
    SetFocus(C("按钮_保存方案"));
    Press(VK_RETURN);
    EXPECT_EQ(counts.save, before.save + 1);
    SetFocus(C("按钮_浏览"));
    Press(VK_RETURN);
    EXPECT_EQ(counts.browse, before.browse + 1);
    SetFocus(C("超级链接框2"));
    Press(VK_RETURN);
    Press(VK_SPACE);
    EXPECT_EQ(counts.openFontPage, before.openFontPage + 2);
    SetFocus(C("超级链接框1"));
    Press(VK_SPACE);
    EXPECT_EQ(counts.showUsage, before.showUsage + 1);
    EXPECT_EQ(counts.save, before.save + 1);
}

// The link's pixels as the screen shows them after a repaint.
std::vector<COLORREF> LinkPixels(HWND link) {
    InvalidateRect(link, nullptr, TRUE);
    UpdateWindow(link);
    RECT r{};
    GetClientRect(link, &r);
    std::vector<COLORREF> pixels;
    const WindowDc dc(link);
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; x += 1) pixels.push_back(GetPixel(dc.get(), x, y));
    return pixels;
}

TEST_F(MainWindowKeysTest, AFocusedLinkShowsAFocusRectangle) {
    HWND link = C("超级链接框1");
    SetFocus(C("按钮_浏览"));
    const std::vector<COLORREF> plain = LinkPixels(link);
    SetFocus(link);
    const std::vector<COLORREF> focused = LinkPixels(link);
    ASSERT_EQ(plain.size(), focused.size());
    int changed = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) changed += plain[i] != focused[i];
    EXPECT_GT(changed, 20) << "no focus rectangle drawn";
    SetFocus(C("按钮_浏览"));
    EXPECT_EQ(LinkPixels(link), plain);
}

TEST_F(MainWindowKeysTest, TheFocusComesBackToTheLastControlWhenTheWindowIsActivatedAgain) {
    HWND other = CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 10, 10, 200,
                                 80, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetFocus(C("编辑框_衰减时间_1"));
    SetActiveWindow(other);
    EXPECT_NE(GetActiveWindow(), W().Hwnd());
    SetActiveWindow(W().Hwnd());
    EXPECT_EQ(FocusedName(), "编辑框_衰减时间_1");
    DestroyWindow(other);
}

}  // namespace
}  // namespace tw::test
