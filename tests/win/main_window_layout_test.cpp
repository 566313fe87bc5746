// The main window as the user sees it: spot checks of where the layout puts controls, the
// relations every control keeps to its parent and its neighbours, and the window's frame.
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

// Each kind picks, through TraitsOf, the window class a control must have and the style bits it
// must show.
enum class Kind { Tab, Group, Label, Check, Edit, Combo, Picker, Preview, Button, Link };

// One expected control: its position and size in its parent's client coordinates, its text, and
// its own visible and enabled state.
struct Expected {
    Kind kind;
    std::string name;
    int x, y, width, height;
    // With nullptr the text is left unchecked, while "" requires the text to be empty, as for the
    // game-path box.
    const char* text;  // nullptr: a value, not part of the layout
    // Compared with the control's own WS_VISIBLE bit, so a control on a hidden page still counts
    // as visible when that bit is set.
    bool visible = true;
    bool enabled = true;
};

// A control passes when its style, masked with styleMask, equals style, so bits outside the mask
// may hold anything.
struct KindTraits {
    const wchar_t* className;
    DWORD styleMask;
    DWORD style;
};

KindTraits TraitsOf(Kind kind) {
    switch (kind) {
        // Only the multiline bit is required, which lets the headers wrap into the rows checked
        // below.
        case Kind::Tab: return {WC_TABCONTROLW, TCS_MULTILINE, TCS_MULTILINE};
        case Kind::Group: return {L"Button", BS_TYPEMASK, BS_GROUPBOX};
        case Kind::Label: return {L"Static", SS_TYPEMASK, SS_LEFT};
        // An auto check box whose text sits to the left of its box.
        case Kind::Check: return {L"Button", BS_TYPEMASK | BS_LEFTTEXT, BS_AUTOCHECKBOX | BS_LEFTTEXT};
        // The value is 0, so these three bits must all be clear: a single-line box that hides no
        // characters and can be typed in.
        case Kind::Edit: return {L"Edit", ES_MULTILINE | ES_PASSWORD | ES_READONLY, 0};
        // The masked bits must equal CBS_DROPDOWN with CBS_SORT clear, so items keep the order in
        // which they are added; the preview test relies on this when it picks the first added
        // item.
        case Kind::Combo: return {L"ComboBox", 0x3 | CBS_SORT, CBS_DROPDOWN};
        // A mask of 0 makes the style check always pass, so for pickers and previews only the
        // class is compared.
        case Kind::Picker: return {ui::kColourPickerClass, 0, 0};
        case Kind::Preview: return {ui::kPreviewLabelClass, 0, 0};
        case Kind::Button: return {L"Button", BS_TYPEMASK | BS_MULTILINE, BS_PUSHBUTTON | BS_MULTILINE};
        // Links are centred static controls with SS_NOTIFY set; IsLabel uses that bit to tell them
        // from labels.
        case Kind::Link: return {L"Static", SS_TYPEMASK | SS_NOTIFY, SS_CENTER | SS_NOTIFY};
    }
    // The switch covers every Kind, so this line runs only for a value outside the enumerators.
    return {L"", 0, 0};
}

// Spot checks of places the layout must keep, one or two of each kind and parent: the
// first row, the second row's page-dependent captions, values a page has or lacks, the
// preview and the bottom row. The parent is the named control, or the window for "".
struct Placed {
    // The expected control; the name of its parent is held beside it.
    Expected e;
    // A name looked up with C(), or "" for the top-level window, as ControlsSitWhereDescribed
    // reads it.
    const char* parent;
};

// The coordinates are relative to the parent's client area, as RectIn maps them. The tab control's
// width of 800 equals the window's outer width checked in WindowIsFixedCentredAndCaptioned.
const std::vector<Placed> kSpotChecks = {
    {{Kind::Tab, "选择夹1", 0, 0, 800, 312, ""}, ""},
    {{Kind::Group, "分组框1", 11, 46, 777, 258, ""}, "选择夹1"},
    {{Kind::Group, "分组框21", 11, 46, 777, 258, "", false}, "选择夹1"},
    {{Kind::Label, "标签1_1", 7, 19, 73, 23, "字体名称:"}, "分组框1"},
    {{Kind::Combo, "组合框_字体名称_5", 83, 19, 86, 23, nullptr}, "分组框5"},
    {{Kind::Edit, "编辑框_字体大小_2", 415, 19, 40, 20, nullptr}, "分组框2"},
    {{Kind::Picker, "颜色选择器_阴影颜色_2", 689, 18, 86, 23, nullptr, true, false}, "分组框2"},
    {{Kind::Check, "选择框_字体轮廓_1", 5, 50, 83, 23, "字体轮廓"}, "分组框1"},
    {{Kind::Check, "选择框_字体轮廓_21", 5, 50, 83, 23, "字体描边"}, "分组框21"},
    {{Kind::Edit, "编辑框_滚动速度", 472, 50, 47, 20, nullptr}, "分组框1"},
    {{Kind::Edit, "编辑框_优先级_1", 616, 56, 47, 20, nullptr, false, false}, "分组框1"},
    {{Kind::Edit, "编辑框_优先级_2", 325, 50, 47, 20, nullptr, true, false}, "分组框2"},
    {{Kind::Edit, "编辑框_衰减时间_21", 457, 50, 58, 20, nullptr}, "分组框21"},
    {{Kind::Preview, "标签_预览_1", 5, 81, 767, 169, "大致预览处:+1234567890abcd 暴击 免疫"}, "分组框1"},
    {{Kind::Preview, "标签_预览_5", 5, 81, 767, 169, "1234567890"}, "分组框5"},
    {{Kind::Button, "按钮_直接应用方案", 665, 322, 120, 40, "直接应用颜色方案到游戏"}, ""},
    {{Kind::Edit, "编辑框_游戏路径", 83, 332, 197, 25, "", true, false}, ""},
    {{Kind::Link, "超级链接框2", 0, 393, 783, 16, "分享给大家一些好看的字体,点击下载【全部已修改LOL能用哦】"}, ""},
};

// The buffer starts zeroed and holds 64 characters, so a failed call gives an empty name and a
// longer one is cut short.
std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

// The window rectangle is in screen coordinates; mapping it from the desktop (nullptr) converts
// both corners into the parent's client coordinates.
RECT RectIn(HWND hwnd, HWND parent) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Lists only direct children, in z-order, so child windows of a control, such as a combo box's
// edit field, are left out.
std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

class MainWindowLayoutTest : public MainWindowTest {
protected:
    // ASSERT_NE returns from this helper only, so a missing control skips its remaining checks
    // while the caller's loop goes on to the next spot check.
    void ExpectControl(const Expected& e, HWND parent) {
        SCOPED_TRACE(e.name);
        HWND hwnd = W().Control(e.name);
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(GetParent(hwnd), parent);
        const KindTraits traits = TraitsOf(e.kind);
        // Class names are compared without case, because GetClassNameW may return a spelling other
        // than the constant's.
        EXPECT_EQ(CompareStringOrdinal(ClassOf(hwnd).c_str(), -1, traits.className, -1, TRUE), CSTR_EQUAL)
            << NarrowUtf8(ClassOf(hwnd));
        // Only the low 32 bits of the style are kept; every style constant tested lies in them.
        const DWORD style = DWORD(GetWindowLongPtrW(hwnd, GWL_STYLE));
        EXPECT_EQ(style & traits.styleMask, traits.style);
        const RECT r = RectIn(hwnd, parent);
        EXPECT_EQ(r.left, e.x);
        EXPECT_EQ(r.top, e.y);
        EXPECT_EQ(r.right - r.left, e.width);
        EXPECT_EQ(r.bottom - r.top, e.height);
        if (e.text) {
            EXPECT_EQ(NarrowUtf8(WindowText(hwnd)), e.text);
        }
        // This checks the control's own bit, not IsWindowVisible, so 选择框_字体轮廓_21 passes as visible
        // while page 1 is shown.
        EXPECT_EQ((style & WS_VISIBLE) != 0, e.visible);
        EXPECT_EQ(IsWindowEnabled(hwnd) != FALSE, e.enabled);
    }
};

TEST_F(MainWindowLayoutTest, ControlsSitWhereDescribed) {
    SelectPage(W(), 1);
    // The first character of parent decides the parent: an empty string means the main window.
    for (const Placed& p : kSpotChecks) ExpectControl(p.e, *p.parent ? C(p.parent) : W().Hwnd());
}

// A label's box may reach under the control it names; its text does not (the DPI tests
// measure it). Links are static controls too, but they take clicks.
bool IsLabel(HWND hwnd) {
    // A static control without SS_NOTIFY; links carry that bit and are kept in the overlap check.
    return CompareStringOrdinal(ClassOf(hwnd).c_str(), -1, L"Static", -1, TRUE) == CSTR_EQUAL &&
           !(GetWindowLongPtrW(hwnd, GWL_STYLE) & SS_NOTIFY);
}

// Class and quoted text as UTF-8, used in trace messages so a failure names the controls involved.
std::string Describe(HWND hwnd) { return NarrowUtf8(ClassOf(hwnd) + L" \"" + WindowText(hwnd) + L"\""); }

// Every control lies inside its parent, and no two controls a user works overlap, on the
// window and on each of the 21 pages. The tab control alone is described as wide as the
// window's outer frame, so it runs under the frame's right edge.
TEST_F(MainWindowLayoutTest, ControlsLieInsideTheirParentsWithoutOverlapping) {
    // The tab control is the one child excused from the right-edge check below.
    HWND tab = C("选择夹1");
    std::vector<HWND> parents = {W().Hwnd()};
    // The parents are the window itself and the group box of each page from 1 to kPageCount.
    for (int page = 1; page <= kPageCount; ++page) parents.push_back(C("分组框" + std::to_string(page)));
    for (HWND parent : parents) {
        SCOPED_TRACE(Describe(parent));
        RECT client;
        // A client rectangle starts at 0,0, so the left and top checks require non-negative
        // positions.
        GetClientRect(parent, &client);
        const std::vector<HWND> children = ChildrenOf(parent);
        // Each pair is tested once, with j starting after i.
        for (std::size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(Describe(children[i]));
            const RECT r = RectIn(children[i], parent);
            EXPECT_GE(r.left, client.left);
            EXPECT_GE(r.top, client.top);
            if (children[i] != tab) {
                EXPECT_LE(r.right, client.right);
            }
            EXPECT_LE(r.bottom, client.bottom);
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                // A pair is skipped when either member is a label, since a label's box may reach
                // under its control.
                if (IsLabel(children[i]) || IsLabel(children[j])) continue;
                const RECT other = RectIn(children[j], parent);
                RECT both;
                // Rectangles exclude their right and bottom edges, so neighbours that merely touch
                // pass: one ending at right 100 and another starting at left 100 do not intersect.
                EXPECT_FALSE(IntersectRect(&both, &r, &other)) << "overlaps " << Describe(children[j]);
            }
        }
    }
    // The pages take turns in the same place inside the tab control.
    RECT display;
    // The tab control's full client area, headers included; the tighter display area is checked in
    // TabHeadersWrapIntoRowsAboveTheGroupBox.
    GetClientRect(tab, &display);
    for (int page = 1; page <= kPageCount; ++page) {
        RECT group = RectIn(C("分组框" + std::to_string(page)), tab), inside;
        // A group lies wholly inside the client area exactly when its intersection with that area
        // equals the group itself.
        EXPECT_TRUE(IntersectRect(&inside, &group, &display) && EqualRect(&inside, &group)) << page;
    }
}

TEST_F(MainWindowLayoutTest, PagesLackTheControlsOfValuesTheyDoNotHave) {
    // 分组框0 and 分组框22 fall outside the pages 1 to kPageCount. The scroll-speed box has no page
    // suffix at all, and the decay box is absent on pages 4, 5 and 20 although pages 1 and 21 have
    // one.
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
    // Page number n is read from header index n-1 into a 32-character buffer, so longer captions
    // would be cut short and fail.
    for (const FloatTextPage& page : Pages()) {
        wchar_t caption[32] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        item.cchTextMax = 32;
        SendMessageW(tab, TCM_GETITEMW, WPARAM(page.number - 1), LPARAM(&item));
        EXPECT_EQ(NarrowUtf8(caption), page.caption);
    }
    // At least two header rows show that the multiline style took effect.
    EXPECT_GE(SendMessageW(tab, TCM_GETROWCOUNT, 0, 0), 2);
    RECT display;
    GetClientRect(tab, &display);
    // With FALSE, TCM_ADJUSTRECT shrinks the rectangle to the display area under the headers; its
    // top of 46 matches the y of every group box in the spot checks.
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, LPARAM(&display));
    EXPECT_EQ(display.top, 46);
}

TEST_F(MainWindowLayoutTest, SwitchingTabsShowsOnlyThatPagesGroupBox) {
    // The last page is 1, which leaves the window on its default page for the tests that follow.
    for (int page : {5, 21, 2, 1}) {
        SelectPage(W(), page);
        for (int n = 1; n <= kPageCount; ++n)
            EXPECT_EQ(IsWindowVisible(C("分组框" + std::to_string(n))) != FALSE, n == page) << page << " " << n;
    }
}

// No thick frame and no minimize or maximize box, so the user cannot resize the window.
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
    // The centres are compared through sums of edges, which are twice the centres, so a difference
    // of 1 allows odd rounding: a work area of 0 to 1920 and a window of 560 to 1360 both sum to
    // 1920.
    EXPECT_LE(std::abs((r.left + r.right) - (work.left + work.right)), 1);
    EXPECT_LE(std::abs((r.top + r.bottom) - (work.top + work.bottom)), 1);
    const std::wstring caption = WindowText(hwnd);
    // rfind at position 0 matches only at the start, which makes this a prefix test; the next line
    // requires further text after the prefix.
    EXPECT_EQ(caption.rfind(L"TintwrightBeta V1.1     ", 0), 0u) << NarrowUtf8(caption);
    EXPECT_GT(caption.size(), std::wstring(L"TintwrightBeta V1.1     ").size());
    // Under the class-brush convention, a system colour index plus one stands for that colour's
    // brush.
    EXPECT_EQ(GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND), LONG_PTR(COLOR_BTNFACE + 1));
}

TEST_F(MainWindowLayoutTest, LabelsAndCheckBoxesShareTheBoldHeitiFont) {
    // The first font found becomes the reference, and every later control must return the same
    // handle, not merely an equal font.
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
        // A negative lfHeight gives the character height in logical units, here 14; a weight of
        // 700 is bold.
        EXPECT_EQ(lf.lfHeight, -14);
        EXPECT_EQ(lf.lfWeight, 700);
        EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
    }
    // The remaining controls must hold the stock GUI font handle itself.
    HFONT gui = HFONT(GetStockObject(DEFAULT_GUI_FONT));
    for (const char* name : {"按钮_保存方案", "编辑框_字体大小_3", "组合框_字体名称_3", "选择夹1", "超级链接框1"})
        EXPECT_EQ(HFONT(SendMessageW(C(name), WM_GETFONT, 0, 0)), gui) << name;
}

// The snapshot is taken inside the created event, so it shows the state before the window was
// first shown.
TEST_F(MainWindowLayoutTest, CreatedEventRanBeforeShowingWithAllControlsInTheirFirstState) {
    const CreatedSnapshot& s = SharedMainWindow::Created();
    ASSERT_TRUE(s.ran);
    EXPECT_FALSE(s.windowVisible);
    EXPECT_TRUE(s.lastControlExisted);
    // Each page has three check boxes, all of which start unchecked.
    EXPECT_EQ(s.checks.size(), 3u * kPageCount);
    for (const auto& [name, state] : s.checks) EXPECT_EQ(state, BST_UNCHECKED) << name;
    int combos = 0;
    for (const auto& [name, text] : s.texts) {
        // Only the font-name combos start with text, namely "Arial"; every other recorded text is
        // empty, and exactly one combo per page is expected.
        const bool combo = name.rfind("组合框_字体名称_", 0) == 0;
        combos += combo;
        EXPECT_EQ(NarrowUtf8(text), combo ? "Arial" : "") << name;
    }
    EXPECT_EQ(combos, kPageCount);
}

}  // namespace
}  // namespace tw::test
