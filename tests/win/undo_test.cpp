// Undo and redo on the real window: each kind of step undone, redone and undone again
// with the harvested scheme checked each time, the keys from the controls that hold the
// focus, typing as one step, the menu items naming the step, a long random run, the style
// of a page set on every page, and resources that stay flat.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editing/field_value.h"
#include "tests/win/gdi_object_counter.h"
#include "tests/win/main_window_fixture.h"
#include "tests/win/main_window_test_util.h"
#include "tests/win/quiet_handler.h"
#include "ui/main_window/system_menu.h"
#include "ui/widgets/colour_picker.h"

namespace tw::test {
namespace {

using F = StyleField;
using ui::SystemCommand;

std::string N(const char* prefix, int page) { return prefix + std::to_string(page); }

// What the system menu shows for undo or redo as it opens, and whether it is greyed.
std::pair<std::wstring, bool> EditItem(ui::MainWindow& window, SystemCommand command) {
    HMENU menu = GetSystemMenu(window.Hwnd(), FALSE);
    SendMessageW(window.Hwnd(), WM_INITMENUPOPUP, WPARAM(menu), MAKELPARAM(0, TRUE));
    const UINT id = UINT(ui::SystemCommandId(command));
    wchar_t text[128] = {};
    GetMenuStringW(menu, id, text, 128, MF_BYCOMMAND);
    return {text, (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0};
}

std::wstring UndoText(const std::wstring& step) { return L"撤销 " + step + L"(&Z)\tCtrl+Z"; }
std::wstring RedoText(const std::wstring& step) { return L"重做 " + step + L"(&Y)\tCtrl+Y"; }

class UndoTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        SetForegroundWindow(W().Hwnd());
        SelectPage(W(), 1);
    }
    void TearDown() override {
        SetFocus(C("选择夹1"));
        SelectPage(W(), 1);
    }

    FilePageValues Scheme() { return CopyScheme(W().Reader()); }
    void Command(SystemCommand command) { SendMessageW(W().Hwnd(), WM_SYSCOMMAND, ui::SystemCommandId(command), 0); }
    void Undo() { Command(SystemCommand::Undo); }
    void Redo() { Command(SystemCommand::Redo); }
    int Page() { return int(SendMessageW(C("选择夹1"), TCM_GETCURSEL, 0, 0)) + 1; }

    std::pair<std::wstring, bool> UndoItem() { return EditItem(W(), SystemCommand::Undo); }
    std::pair<std::wstring, bool> RedoItem() { return EditItem(W(), SystemCommand::Redo); }

    // Types into a box as the user does: the focus goes there, the text is selected and
    // replaced, and the focus leaves again, which ends the typing step.
    void TypeInto(const std::string& box, const std::wstring& text) {
        HWND control = C(box);
        for (int page = 1; page <= kPageCount && !IsWindowVisible(control); ++page)
            if (IsChild(C(N("分组框", page)), control)) SelectPage(W(), page);
        HWND edit = ComboEdit(control) ? ComboEdit(control) : control;
        SetFocus(edit);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        Type(edit, text);
        SetFocus(C("选择夹1"));
    }
    void Click(const std::string& name) { SendMessageW(C(name), BM_CLICK, 0, 0); }
    // Picks `name` from page N's font list as a mouse click on the open list ends.
    void PickFont(int page, const wchar_t* name) {
        HWND combo = C(N("组合框_字体名称_", page));
        LRESULT item = SendMessageW(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(name));
        if (item == CB_ERR) item = SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(name));
        SendMessageW(combo, CB_SETCURSEL, WPARAM(item), 0);
        const WPARAM id = WPARAM(GetDlgCtrlID(combo));
        SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), LPARAM(combo));
        SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(id, CBN_CLOSEUP), LPARAM(combo));
        PumpMessages();
    }
    // A swatch of the picker's palette whose colour differs from the picker's.
    void ChooseOtherColour(const std::string& picker, int seed = 0) {
        HWND control = C(picker);
        const COLORREF old = ui::GetPickerColour(control);
        for (int item = seed % 40; item < 48; ++item) {
            ChooseSwatch(control, item);
            if (ui::GetPickerColour(control) != old) return;
        }
    }
};

// Each kind of step: the scheme before it comes back on undo, the scheme after it on redo.
TEST_F(UndoTest, EachKindOfStepUndoesRedoesAndUndoesAgain) {
    struct Row {
        const char* what;
        std::function<void()> prepare, act;
        std::wstring name;  // as the menu items name the step
        int onlyPage;       // the page an undo shows, 0 when the step spans pages
    };
    FilePageValues loaded = FilePageValues::Official();
    loaded.SetText(2, F::FontName, "Tahoma");
    loaded.SetColour(10, F::OutlineColor, MakeColour(9, 8, 7));
    loaded.SetText(1, F::ScrollSpeed, "60");
    const Row rows[] = {
        {"typing a size", nullptr, [this] { TypeInto("编辑框_字体大小_3", L"13"); }, L"输入字体大小", 3},
        {"a colour chosen", nullptr, [this] { ChooseOtherColour("颜色选择器_字体颜色_4", 5); }, L"选择字体颜色", 4},
        {"a bold tick", nullptr, [this] { Click("选择框_粗体_5"); }, L"取消粗体", 5},
        {"a font chosen", nullptr, [this] { PickFont(6, L"Tahoma"); }, L"选择字体", 6},
        {"restore",
         [this] {
             TypeInto("编辑框_字体大小_8", L"30");
             Click("选择框_斜体_9");
         },
         [this] { Click("按钮_还原官方值"); }, L"还原为官方值", 0},
        {"load", nullptr, [&] { W().LoadScheme(loaded); }, L"打开方案", 0},
        {"apply to all pages",
         [this] {
             TypeInto("编辑框_字体大小_7", L"21");
             PickFont(7, L"SimHei");
         },
         [this] { W().SpreadPageStyle(7, StyleSpread::AllSettings); }, L"全部设置用到所有页", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.prepare) row.prepare();
        const FilePageValues before = Scheme();
        row.act();
        const FilePageValues after = Scheme();
        ASSERT_FALSE(SameScheme(before, after)) << "the step changed nothing";
        EXPECT_EQ(UndoItem(), std::make_pair(UndoText(row.name), false));
        SelectPage(W(), 1);
        Undo();
        EXPECT_TRUE(SameScheme(Scheme(), before));
        EXPECT_EQ(Page(), row.onlyPage ? row.onlyPage : 1);
        Redo();
        EXPECT_TRUE(SameScheme(Scheme(), after));
        EXPECT_EQ(RedoItem().second, true) << "nothing left to redo";
        Undo();
        EXPECT_TRUE(SameScheme(Scheme(), before));
        EXPECT_EQ(RedoItem(), std::make_pair(RedoText(row.name), false));
    }
}

TEST_F(UndoTest, CtrlZAfterTypingInASizeBoxGivesBackTheOldTextAndPreview) {
    HWND box = C("编辑框_字体大小_1");
    const std::wstring oldText = WindowText(box);
    const LOGFONTA oldPreview = PreviewFont(W(), 1);
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, -1);
    PressKey(W(), '1');
    PressKey(W(), '3');
    ASSERT_EQ(WindowText(box), L"13");
    EXPECT_FALSE(SendMessageW(box, EM_CANUNDO, 0, 0)) << "the box's own undo is not offered";
    ASSERT_EQ(PreviewFont(W(), 1).lfHeight, HeightOfPoints(13));
    PressKey(W(), 'Z', true);
    EXPECT_EQ(WindowText(box), oldText);
    EXPECT_EQ(PreviewFont(W(), 1).lfHeight, oldPreview.lfHeight);
    EXPECT_EQ(GetFocus(), box) << "the focus stays where the user is";
    PressKey(W(), 'Y', true);
    EXPECT_EQ(WindowText(box), L"13");
    EXPECT_EQ(PreviewFont(W(), 1).lfHeight, HeightOfPoints(13));
    PressKey(W(), 'Z', true);
    EXPECT_EQ(WindowText(box), oldText);
}

// The keys work from whatever holds the focus; in an edit box they undo the scheme's step,
// not the box's own typing.
TEST_F(UndoTest, CtrlZAndCtrlYFromAnEditBoxACheckBoxAndTheTabControl) {
    HWND bold = C("选择框_粗体_1");
    for (const char* focus : {"编辑框_字体大小_1", "选择框_斜体_1", "选择夹1", "组合框_字体名称_1"}) {
        SCOPED_TRACE(focus);
        const LRESULT before = SendMessageW(bold, BM_GETCHECK, 0, 0);
        Click("选择框_粗体_1");
        HWND target = C(focus);
        SetFocus(ComboEdit(target) ? ComboEdit(target) : target);
        const std::wstring text = WindowText(C("编辑框_字体大小_1"));
        PressKey(W(), 'Z', true);
        EXPECT_EQ(SendMessageW(bold, BM_GETCHECK, 0, 0), before);
        EXPECT_EQ(WindowText(C("编辑框_字体大小_1")), text);
        PressKey(W(), 'Y', true);
        EXPECT_NE(SendMessageW(bold, BM_GETCHECK, 0, 0), before);
        PressKey(W(), 'Z', true);
        PressKey(W(), 'Z', true, true);  // Ctrl+Shift+Z redoes too
        EXPECT_NE(SendMessageW(bold, BM_GETCHECK, 0, 0), before);
        PressKey(W(), 'Z', true);
        EXPECT_EQ(SendMessageW(bold, BM_GETCHECK, 0, 0), before);
    }
}

TEST_F(UndoTest, TypingIsOneStepUntilTheFocusLeavesOrASecondPasses) {
    HWND box = C("编辑框_优先级_3");
    const std::wstring original = WindowText(box);
    SetFocus(box);
    SendMessageW(box, EM_SETSEL, 0, -1);
    Type(box, L"4");
    Type(box, L"2");
    // A pause of a second without a keystroke ends the step.
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 1300) {
        PumpMessages();
        Sleep(20);
    }
    Type(box, L"7");
    SetFocus(C("选择夹1"));
    EXPECT_EQ(WindowText(box), L"427");
    EXPECT_EQ(UndoItem().first, UndoText(L"输入优先级"));
    Undo();
    EXPECT_EQ(WindowText(box), L"42");
    Undo();
    EXPECT_EQ(WindowText(box), original);
    Redo();
    Redo();
    EXPECT_EQ(WindowText(box), L"427");
    // The focus leaving ends it too; typing and deleting again leaves no step at all.
    TypeInto("编辑框_优先级_3", L"5");
    TypeInto("编辑框_优先级_3", L"6");
    Undo();
    EXPECT_EQ(WindowText(box), L"5");
    Undo();
    const std::size_t steps = W().History().UndoCount();
    SetFocus(box);
    Type(box, L"9");
    Type(box, L"\b");
    SetFocus(C("选择夹1"));
    EXPECT_EQ(W().History().UndoCount(), steps);
}

// The scheme-changed notification names the one page that changed, or 0 for several.
TEST_F(UndoTest, EveryChangeIsAnnouncedWithItsPage) {
    std::vector<int>& changes = SharedMainWindow::Handler().schemeChanges;
    Click("按钮_还原官方值");
    changes.clear();
    Click("选择框_斜体_12");
    Undo();
    Click("按钮_还原官方值");  // finds nothing to change
    EXPECT_EQ(changes, (std::vector<int>{12, 12}));
    FilePageValues loaded = FilePageValues::Official();
    loaded.SetText(3, F::Priority, "9");
    loaded.SetText(4, F::Priority, "9");
    W().LoadScheme(loaded);
    Undo();
    EXPECT_EQ(changes, (std::vector<int>{12, 12, 0, 0}));
}

// The three items set exactly their fields on every other page, refresh every preview, and
// are one step; shadow colours, priorities, decay times and the scroll speed never change.
TEST_F(UndoTest, ApplyToAllPagesFromPage7AndPage1) {
    for (int source : {7, 1})
        for (StyleSpread spread : {StyleSpread::FontName, StyleSpread::FontStyle, StyleSpread::AllSettings}) {
            SCOPED_TRACE("page " + std::to_string(source) + " item " + std::to_string(int(spread)));
            TypeInto(N("编辑框_字体大小_", source), L"27");
            PickFont(source, L"SimHei");
            Click(N("选择框_斜体_", source));
            ChooseOtherColour(N("颜色选择器_轮廓颜色_", source), 7);
            const FilePageValues before = Scheme();
            const std::size_t steps = W().History().UndoCount();
            W().SpreadPageStyle(source, spread);
            EXPECT_EQ(W().History().UndoCount(), steps + 1);
            const FilePageValues after = Scheme();
            EXPECT_TRUE(SameScheme(after, SpreadStyle(before, source, spread)));
            for (int page = 1; page <= kPageCount; ++page) {
                for (F kept : {F::ShadowColor, F::Priority, F::Decay, F::ScrollSpeed}) {
                    if (!PageHas(page, kept)) continue;
                    EXPECT_TRUE(SameValue(kept, ReadFieldValue(after, page, kept), ReadFieldValue(before, page, kept)));
                }
                EXPECT_STREQ(PreviewFont(W(), page).lfFaceName, "SimHei") << page;
                const LOGFONTA preview = PreviewFont(W(), page);
                const int size = std::atoi(after.Text(page, F::FontSize).c_str());
                EXPECT_EQ(preview.lfHeight, HeightOfPoints(size)) << page;
                EXPECT_EQ(preview.lfItalic != 0, after.Checked(page, F::Italic)) << page;
            }
            Undo();
            EXPECT_TRUE(SameScheme(Scheme(), before));
            EXPECT_STREQ(PreviewFont(W(), source == 7 ? 8 : 2).lfFaceName, "Arial");
            Click("按钮_还原官方值");
        }
}

// A random run of 300 edits, loads, restores, spreads, undos and redos from a fixed seed:
// undoing to the start gives the official scheme, redoing to the end the final one.
TEST_F(UndoTest, ARandomRunOf300StepsAndUndosComesBackBothWays) {
    Click("按钮_还原官方值");
    std::mt19937 random(300);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<FilePageValues> states{Scheme()};  // states[i]: after i of this run's steps
    ASSERT_TRUE(SameScheme(states[0], FilePageValues::Official()));
    std::size_t done = 0;
    auto stepped = [&] {
        const FilePageValues now = Scheme();
        if (SameScheme(now, states[done])) return;  // that step changed nothing
        states.resize(++done);
        states.push_back(now);
    };
    const wchar_t* fonts[] = {L"SimHei", L"Tahoma", L"Arial"};
    for (int i = 0; i < 300; ++i) {
        const int page = 1 + pick(kPageCount);
        switch (pick(10)) {
            case 0:
                TypeInto(N("编辑框_字体大小_", page), std::to_wstring(pick(40)));
                stepped();
                break;
            case 1:
                Click(N(pick(2) ? "选择框_粗体_" : "选择框_字体轮廓_", page));
                stepped();
                break;
            case 2:
                ChooseOtherColour(N("颜色选择器_字体颜色_", page), pick(40));
                stepped();
                break;
            case 3:
                PickFont(page, fonts[pick(3)]);
                stepped();
                break;
            case 4:
                if (pick(3) == 0) {
                    Click("按钮_还原官方值");
                    stepped();
                }
                break;
            case 5: {
                FilePageValues scheme = Scheme();
                if (PageHas(page, F::Decay)) scheme.SetText(page, F::Decay, "1." + std::to_string(pick(10)));
                scheme.SetChecked(page, F::Italic, pick(2) != 0);
                W().LoadScheme(scheme);
                stepped();
                break;
            }
            case 6:
                W().SpreadPageStyle(page, StyleSpread(pick(3)));
                stepped();
                break;
            default:
                if (pick(3)) {
                    if (done == 0) break;
                    Undo();
                    --done;
                } else {
                    if (done + 1 >= states.size()) break;
                    Redo();
                    ++done;
                }
                ASSERT_TRUE(SameScheme(Scheme(), states[done])) << "operation " << i;
        }
    }
    ASSERT_LE(states.size(), SchemeHistory::kDepth + 1) << "the run must fit the history";
    for (; done + 1 < states.size(); ++done) Redo();
    EXPECT_TRUE(SameScheme(Scheme(), states.back()));
    for (; done > 0; --done) Undo();
    EXPECT_TRUE(SameScheme(Scheme(), FilePageValues::Official()));
    for (; done + 1 < states.size(); ++done) Redo();
    EXPECT_TRUE(SameScheme(Scheme(), states.back()));
    Click("按钮_还原官方值");
}

// 1,000 undos and redos of a step on every page leave the GDI objects and memory as they were.
TEST_F(UndoTest, AThousandUndosAndRedosLeaveGdiObjectsAndMemoryFlat) {
    FilePageValues loaded = FilePageValues::Official();
    for (int page = 1; page <= kPageCount; ++page) {
        loaded.SetText(page, F::FontSize, "17");
        loaded.SetChecked(page, F::Italic, true);
    }
    W().LoadScheme(loaded);
    auto privateBytes = [] {
        PROCESS_MEMORY_COUNTERS_EX counters{};
        counters.cb = sizeof(counters);
        K32GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                sizeof(counters));
        return counters.PrivateUsage;
    };
    for (int i = 0; i < 20; ++i) {  // the first rounds settle the heap
        Undo();
        Redo();
    }
    GdiObjectCounter gdi;
    ASSERT_TRUE(gdi.Counts("CreateFontIndirectA"));
    const std::size_t history = W().History().MemoryBytes();
    const SIZE_T memory = privateBytes();
    for (int i = 0; i < 500; ++i) {
        Undo();
        Redo();
    }
    EXPECT_EQ(gdi.Balance(), 0);
    EXPECT_GT(gdi.Created(), 1000) << "every undo and redo restyled the previews";
    EXPECT_EQ(W().History().MemoryBytes(), history);
    EXPECT_LT(privateBytes(), memory + 512 * 1024);
    Undo();
}

// A window of its own: nothing to undo at first, and undo never builds a page that is not needed.
TEST(UndoFreshWindow, ItemsAreGreyedWithNothingToUndoAndStepsBuildNoPages) {
    struct Restoring : QuietHandler {
        void OnCreated(ui::MainWindow& w) override { w.RestoreOfficialValues(); }
    } handler;
    std::unique_ptr<ui::MainWindow> window = ui::MainWindow::Create(GetModuleHandleW(nullptr), handler);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(EditItem(*window, SystemCommand::Undo), std::make_pair(std::wstring(L"撤销(&Z)\tCtrl+Z"), true));
    EXPECT_EQ(EditItem(*window, SystemCommand::Redo), std::make_pair(std::wstring(L"重做(&Y)\tCtrl+Y"), true));
    HWND box = window->FieldControl(F::FontSize, 1);
    SendMessageW(box, WM_CHAR, '9', 1);
    SendMessageW(window->FieldControl(F::Bold, 1), BM_CLICK, 0, 0);
    window->RestoreOfficialValues();
    for (int i = 0; i < 3; ++i)
        SendMessageW(window->Hwnd(), WM_SYSCOMMAND, ui::SystemCommandId(SystemCommand::Undo), 0);
    EXPECT_EQ(EditItem(*window, SystemCommand::Undo).second, true);
    for (int page = 2; page <= kPageCount; ++page) EXPECT_FALSE(window->PageBuilt(page)) << page;
    SendMessageW(window->Hwnd(), WM_SYSCOMMAND, ui::SystemCommandId(SystemCommand::Redo), 0);
    EXPECT_EQ(EditItem(*window, SystemCommand::Undo).first, UndoText(L"输入字体大小"));
}

}  // namespace
}  // namespace tw::test
