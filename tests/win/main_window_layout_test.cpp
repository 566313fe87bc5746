// The main window as the user sees it: every named control of pages 1, 2, 5 and 21 and
// of the bottom row, read back from the live window, and the window's own frame.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/window_text.h"
#include "tests/win/main_window_fixture.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/preview_label.h"

namespace tw::test {
namespace {

enum class Kind { Tab, Group, Label, Check, Edit, Combo, Picker, Preview, Button, Link };

struct Expected {
    Kind kind;
    std::string name;
    int x, y, width, height;
    const char* text;  // nullptr: a value, not part of the layout
    bool visible = true;
    bool enabled = true;
};

struct KindTraits {
    const wchar_t* className;
    DWORD styleMask;
    DWORD style;
};

KindTraits TraitsOf(Kind kind) {
    switch (kind) {
        case Kind::Tab: return {WC_TABCONTROLW, TCS_MULTILINE, TCS_MULTILINE};
        case Kind::Group: return {L"Button", BS_TYPEMASK, BS_GROUPBOX};
        case Kind::Label: return {L"Static", SS_TYPEMASK, SS_LEFT};
        case Kind::Check: return {L"Button", BS_TYPEMASK | BS_LEFTTEXT, BS_AUTOCHECKBOX | BS_LEFTTEXT};
        case Kind::Edit: return {L"Edit", ES_MULTILINE | ES_PASSWORD | ES_READONLY, 0};
        case Kind::Combo: return {L"ComboBox", 0x3 | CBS_SORT, CBS_DROPDOWN};
        case Kind::Picker: return {ui::kColourPickerClass, 0, 0};
        case Kind::Preview: return {ui::kPreviewLabelClass, 0, 0};
        case Kind::Button: return {L"Button", BS_TYPEMASK | BS_MULTILINE, BS_PUSHBUTTON | BS_MULTILINE};
        case Kind::Link: return {L"Static", SS_TYPEMASK | SS_NOTIFY, SS_CENTER | SS_NOTIFY};
    }
    return {L"", 0, 0};
}

std::string N(const char* prefix, int page) { return prefix + std::to_string(page); }

// The two rows every page starts with; page 1 names its outline differently.
std::vector<Expected> FirstRows(int page) {
    const bool base = page == 1;
    return {
        {Kind::Label, N("标签1_", page), 7, 19, 73, 23, "字体名称:"},
        {Kind::Combo, N("组合框_字体名称_", page), 83, 19, 86, 23, nullptr},
        {Kind::Check, N("选择框_粗体_", page), 186, 19, 56, 23, "粗体"},
        {Kind::Check, N("选择框_斜体_", page), 266, 19, 56, 23, "斜体"},
        {Kind::Label, N("标签2_", page), 346, 19, 73, 23, "字体大小:\r\n"},
        {Kind::Edit, N("编辑框_字体大小_", page), 415, 19, 40, 20, nullptr},
        {Kind::Label, N("标签3_", page), 465, 19, 73, 23, "字体颜色:\r\n"},
        {Kind::Picker, N("颜色选择器_字体颜色_", page), 534, 19, 86, 23, nullptr},
        {Kind::Label, N("标签4_", page), 622, 19, 73, 23, "阴影颜色:\r\n"},
        {Kind::Picker, N("颜色选择器_阴影颜色_", page), 689, 18, 86, 23, nullptr, true, false},
        {Kind::Check, N("选择框_字体轮廓_", page), 5, 50, 83, 23, base ? "字体轮廓" : "字体描边"},
        {Kind::Label, N("标签5_", page), 104, 50, 73, 23, base ? "轮廓颜色:\r\n" : "描边颜色:\r\n"},
        {Kind::Picker, N("颜色选择器_轮廓颜色_", page), 172, 50, 86, 23, nullptr},
    };
}

std::vector<Expected> PageControls(int page) {
    std::vector<Expected> rows = FirstRows(page);
    const auto add = [&](std::vector<Expected> more) { rows.insert(rows.end(), more.begin(), more.end()); };
    switch (page) {
        case 1:
            add({{Kind::Label, "标签7_1", 271, 50, 70, 23, "衰减时间:\r\n"},
                 {Kind::Edit, "编辑框_衰减时间_1", 340, 50, 49, 20, nullptr},
                 {Kind::Label, "标签7_22", 398, 50, 70, 23, "滚动速度:\r\n"},
                 {Kind::Edit, "编辑框_滚动速度", 472, 50, 47, 20, nullptr},
                 {Kind::Edit, "编辑框_优先级_1", 616, 56, 47, 20, nullptr, false, false},
                 {Kind::Preview, "标签_预览_1", 5, 81, 767, 169, "大致预览处:+1234567890abcd 暴击 免疫"}});
            break;
        case 2:
            add({{Kind::Label, "标签6_2", 272, 50, 59, 23, "优先级:\r\n"},
                 {Kind::Edit, "编辑框_优先级_2", 325, 50, 47, 20, nullptr, true, false},
                 {Kind::Label, "标签7_23", 387, 50, 70, 23, "衰减时间:\r\n"},
                 {Kind::Edit, "编辑框_衰减时间_2", 457, 50, 58, 20, nullptr},
                 {Kind::Preview, "标签_预览_2", 5, 81, 767, 169, "1234567890"}});
            break;
        case 5:
            add({{Kind::Label, "标签6_4", 272, 50, 59, 23, "优先级:\r\n"},
                 {Kind::Edit, "编辑框_优先级_5", 325, 50, 47, 20, nullptr},
                 {Kind::Preview, "标签_预览_5", 5, 81, 767, 169, "1234567890"}});
            break;
        case 21:
            add({{Kind::Label, "标签6_20", 272, 50, 59, 23, "优先级:\r\n"},
                 {Kind::Edit, "编辑框_优先级_21", 325, 50, 47, 20, nullptr},
                 {Kind::Label, "标签7_20", 387, 50, 70, 23, "衰减时间:\r\n"},
                 {Kind::Edit, "编辑框_衰减时间_21", 457, 50, 58, 20, nullptr},
                 {Kind::Preview, "标签_预览_21", 5, 81, 767, 169, "大致预览处:+1234567890abcd暴击"}});
            break;
    }
    return rows;
}

const std::vector<Expected> kWindowControls = {
    {Kind::Tab, "选择夹1", 0, 0, 800, 312, ""},
    {Kind::Button, "按钮_还原官方值", 407, 322, 120, 40, "还原颜色方案为官方值"},
    {Kind::Button, "按钮_保存方案", 536, 322, 120, 40, "生成颜色方案文件到软件所在目录"},
    {Kind::Button, "按钮_直接应用方案", 665, 322, 120, 40, "直接应用颜色方案到游戏"},
    {Kind::Label, "标签4", 8, 332, 72, 24, "游戏路径:"},
    {Kind::Edit, "编辑框_游戏路径", 83, 332, 197, 25, "", true, false},
    {Kind::Button, "按钮_浏览", 287, 331, 80, 25, "浏览"},
    {Kind::Link, "超级链接框1", 1, 369, 783, 16, "点击查看使用说明"},
    {Kind::Link, "超级链接框2", 0, 393, 783, 16, "分享给大家一些好看的字体,点击下载【全部已修改LOL能用哦】"},
};

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

class MainWindowLayoutTest : public MainWindowTest {
protected:
    void ExpectControl(const Expected& e, HWND parent) {
        SCOPED_TRACE(e.name);
        HWND hwnd = W().Control(e.name);
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(GetParent(hwnd), parent);
        const KindTraits traits = TraitsOf(e.kind);
        EXPECT_EQ(CompareStringOrdinal(ClassOf(hwnd).c_str(), -1, traits.className, -1, TRUE), CSTR_EQUAL)
            << NarrowUtf8(ClassOf(hwnd));
        const DWORD style = DWORD(GetWindowLongPtrW(hwnd, GWL_STYLE));
        EXPECT_EQ(style & traits.styleMask, traits.style);
        RECT r;
        GetWindowRect(hwnd, &r);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, e.x);
        EXPECT_EQ(r.top, e.y);
        EXPECT_EQ(r.right - r.left, e.width);
        EXPECT_EQ(r.bottom - r.top, e.height);
        if (e.text) {
            EXPECT_EQ(NarrowUtf8(WindowText(hwnd)), e.text);
        }
        EXPECT_EQ((style & WS_VISIBLE) != 0, e.visible);
        EXPECT_EQ(IsWindowEnabled(hwnd) != FALSE, e.enabled);
    }

    static int ChildCount(HWND parent) {
        int n = 0;
        for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++n;
        return n;
    }
};

TEST_F(MainWindowLayoutTest, PageControlsSitInTheirGroupBoxAsDescribed) {
    SelectPage(W(), 1);
    for (int page : {1, 2, 5, 21}) {
        SCOPED_TRACE(page);
        HWND group = C("分组框" + std::to_string(page));
        ASSERT_NE(group, nullptr);
        ExpectControl({Kind::Group, "分组框" + std::to_string(page), 11, 46, 777, 258, "", page == 1},
                      C("选择夹1"));
        const std::vector<Expected> rows = PageControls(page);
        for (const Expected& e : rows) ExpectControl(e, group);
        EXPECT_EQ(ChildCount(group), int(rows.size())) << "controls beyond the described ones";
    }
}

TEST_F(MainWindowLayoutTest, BottomRowAndTabControlSitOnTheWindow) {
    for (const Expected& e : kWindowControls) ExpectControl(e, W().Hwnd());
}

TEST_F(MainWindowLayoutTest, PagesLackTheControlsOfValuesTheyDoNotHave) {
    for (const char* name : {"编辑框_衰减时间_5", "编辑框_衰减时间_4", "编辑框_衰减时间_20", "编辑框_滚动速度_1",
                             "标签6_1", "分组框22", "分组框0"})
        EXPECT_EQ(W().Control(name), nullptr) << name;
    // Page 1's hidden priority box and shadow picker exist, though no value of page 1 is theirs.
    EXPECT_NE(W().Control("编辑框_优先级_1"), nullptr);
    EXPECT_NE(W().Control("颜色选择器_阴影颜色_1"), nullptr);
}

TEST_F(MainWindowLayoutTest, TabHeadersWrapIntoRowsAboveTheGroupBox) {
    HWND tab = C("选择夹1");
    EXPECT_EQ(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0), kPageCount);
    for (const FloatTextPage& page : Pages()) {
        wchar_t caption[32] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        item.cchTextMax = 32;
        SendMessageW(tab, TCM_GETITEMW, WPARAM(page.number - 1), LPARAM(&item));
        EXPECT_EQ(NarrowUtf8(caption), page.caption);
    }
    EXPECT_GE(SendMessageW(tab, TCM_GETROWCOUNT, 0, 0), 2);
    RECT display;
    GetClientRect(tab, &display);
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, LPARAM(&display));
    EXPECT_EQ(display.top, 46);
}

TEST_F(MainWindowLayoutTest, SwitchingTabsShowsOnlyThatPagesGroupBox) {
    for (int page : {5, 21, 2, 1}) {
        SelectPage(W(), page);
        for (int n = 1; n <= kPageCount; ++n)
            EXPECT_EQ(IsWindowVisible(C("分组框" + std::to_string(n))) != FALSE, n == page) << page << " " << n;
    }
}

TEST_F(MainWindowLayoutTest, WindowIsFixedCentredAndCaptioned) {
    HWND hwnd = W().Hwnd();
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    RECT r;
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.right - r.left, 800);
    EXPECT_EQ(r.bottom - r.top, 442);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_LE(std::abs((r.left + r.right) - (work.left + work.right)), 1);
    EXPECT_LE(std::abs((r.top + r.bottom) - (work.top + work.bottom)), 1);
    const std::wstring caption = WindowText(hwnd);
    EXPECT_EQ(caption.rfind(L"TintwrightBeta V1.1     ", 0), 0u) << NarrowUtf8(caption);
    EXPECT_GT(caption.size(), std::wstring(L"TintwrightBeta V1.1     ").size());
    EXPECT_EQ(GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND), LONG_PTR(COLOR_BTNFACE + 1));
}

TEST_F(MainWindowLayoutTest, LabelsAndCheckBoxesShareTheBoldHeitiFont) {
    HFONT shared = nullptr;
    for (const char* name : {"标签1_1", "标签6_20", "选择框_粗体_7", "选择框_字体轮廓_1", "标签4", "标签7_22"}) {
        SCOPED_TRACE(name);
        HFONT font = HFONT(SendMessageW(C(name), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        if (!shared) shared = font;
        EXPECT_EQ(font, shared);
        LOGFONTW lf{};
        ASSERT_EQ(GetObjectW(font, sizeof(lf), &lf), int(sizeof(lf)));
        EXPECT_EQ(std::wstring(lf.lfFaceName), L"黑体");
        EXPECT_EQ(lf.lfHeight, -14);
        EXPECT_EQ(lf.lfWeight, 700);
        EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
    }
    HFONT gui = HFONT(GetStockObject(DEFAULT_GUI_FONT));
    for (const char* name : {"按钮_保存方案", "编辑框_字体大小_3", "组合框_字体名称_3", "选择夹1", "超级链接框1"})
        EXPECT_EQ(HFONT(SendMessageW(C(name), WM_GETFONT, 0, 0)), gui) << name;
}

TEST_F(MainWindowLayoutTest, CreatedEventRanBeforeShowingWithAllControlsInTheirFirstState) {
    const CreatedSnapshot& s = SharedMainWindow::Created();
    ASSERT_TRUE(s.ran);
    EXPECT_FALSE(s.windowVisible);
    EXPECT_TRUE(s.lastControlExisted);
    EXPECT_EQ(s.checks.size(), 3u * kPageCount);
    for (const auto& [name, state] : s.checks) EXPECT_EQ(state, BST_UNCHECKED) << name;
    int combos = 0;
    for (const auto& [name, text] : s.texts) {
        const bool combo = name.rfind("组合框_字体名称_", 0) == 0;
        combos += combo;
        EXPECT_EQ(NarrowUtf8(text), combo ? "Arial" : "") << name;
    }
    EXPECT_EQ(combos, kPageCount);
}

}  // namespace
}  // namespace tw::test
