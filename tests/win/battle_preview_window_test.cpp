// The battle preview window, opened through the main window as the user opens it.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "cfg/official_page_values.h"
#include "platform/text.h"
#include "tests/win/battle_test_values.h"
#include "tests/win/gdi_object_counter.h"
#include "tests/win/main_window_fixture.h"
#include "tests/win/quiet_handler.h"
#include "tests/win/temp_folder.h"
#include "ui/app/battle_preview_window.h"
#include "ui/app/main_window_battle_scheme.h"
#include "ui/main_window/system_menu.h"
#include "ui/widgets/colour_picker.h"

namespace tw::test {
namespace {

// The dialog returns whatever the test preset, so Ctrl+S can be driven without any real dialog
// showing.
class FakeSaveDialog final : public ui::FrameSaveDialog {
public:
    std::optional<std::wstring> Choose(HWND) override { return answer; }
    std::optional<std::wstring> answer;  // nothing: the user cancels
};

// Boxes are counted, and the last text is kept, instead of being shown. AskYesNo always answers
// no.
class SilentBoxes final : public MessageBoxes {
public:
    void Inform(HWND, std::wstring_view text, std::wstring_view, BoxIcon) override {
        ++informed;
        said = text;
    }
    bool AskYesNo(HWND, std::wstring_view, std::wstring_view) override { return false; }
    int informed = 0;
    std::wstring said;
};

// Top-level windows are walked, and only visible ones of the preview class are counted. This lets
// a test prove that exactly one preview exists.
int CountPreviews() {
    int count = 0;
    EnumWindows(
        [](HWND hwnd, LPARAM found) {
            wchar_t name[64] = {};
            GetClassNameW(hwnd, name, 64);
            if (std::wstring_view(name) == ui::kBattlePreviewClass && IsWindowVisible(hwnd))
                ++*reinterpret_cast<int*>(found);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// One frame now, as the frame timer gives it.
void Tick(HWND preview) { SendMessageW(preview, WM_TIMER, 1, 0); }

// The thread's keyboard state is edited so the key translator sees Ctrl as held (high bit set) or
// released. A WM_KEYDOWN aimed at the open preview is then built, and the earlier Ctrl byte is put
// back so later presses are unaffected.
bool PressPreviewKey(WPARAM key, bool control = false) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE before = keys[VK_CONTROL];
    keys[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(keys);
    // With no preview open, the message's window handle is null.
    MSG msg{ui::OpenBattlePreview(), WM_KEYDOWN, key, 0, 0, {}};
    const bool handled = ui::TranslateBattlePreviewKeys(msg);
    keys[VK_CONTROL] = before;
    SetKeyboardState(keys);
    return handled;
}

// Closing goes through WM_CLOSE as a user close would. Pumping afterwards lets the destruction
// finish before the next check.
void ClosePreview() {
    if (HWND preview = ui::OpenBattlePreview()) SendMessageW(preview, WM_CLOSE, 0, 0);
    PumpMessages();
}

class BattlePreviewWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The scheme is built over the shared main window. Every way of opening the preview then
        // goes through the handler hook set below, which passes the fake dialog and boxes.
        scheme_ = std::make_unique<ui::MainWindowBattleScheme>(W());
        SharedMainWindow::Handler().showBattlePreview = [this] {
            ui::ShowBattlePreview(W().Hwnd(), {*scheme_, saveDialog_, boxes_});
        };
    }
    // The preview is closed first, since it uses scheme_. The shared window is then reset to page
    // 1 with official values, and the hook is removed so no later test opens a preview.
    void TearDown() override {
        ClosePreview();
        SelectPage(W(), 1);
        W().RestoreOfficialValues();
        SharedMainWindow::Handler().showBattlePreview = nullptr;
    }
    void PressF5() {
        // F5 is sent as a keydown on an edit control. It goes to the window's key translator first
        // and is only dispatched if not taken. Pumping lets the resulting open complete.
        MSG msg{C("编辑框_字体大小_1"), WM_KEYDOWN, VK_F5, 0, 0, {}};
        if (!W().TranslateKeys(msg)) DispatchMessageW(&msg);
        PumpMessages();
    }

    std::unique_ptr<ui::MainWindowBattleScheme> scheme_;
    FakeSaveDialog saveDialog_;
    SilentBoxes boxes_;
};

TEST_F(BattlePreviewWindowTest, F5TheMenuItemAndALabelClickEachOpenOneWindow) {
    struct Opener {
        const char* name;
        std::function<void()> open;
    };
    // The three openers cover the key, the system menu command and a click on a preview label. The
    // loop closes the preview between openers, so each must produce exactly one window on its own.
    const Opener openers[] = {
        {"F5", [this] { PressF5(); }},
        {"system menu",
         [this] { SendMessageW(W().Hwnd(), WM_SYSCOMMAND, ui::SystemCommandId(ui::SystemCommand::BattlePreview), 0); }},
        {"preview label",
         [this] {
             HWND label = C("标签_预览_1");
             // Press and release land on the same point inside the label, which makes a whole
             // click.
             SendMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
             SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
         }},
    };
    for (const Opener& opener : openers) {
        opener.open();
        PumpMessages();
        HWND preview = ui::OpenBattlePreview();
        ASSERT_NE(preview, nullptr) << opener.name;
        EXPECT_EQ(CountPreviews(), 1) << opener.name;
        EXPECT_EQ(GetWindow(preview, GW_OWNER), W().Hwnd()) << "owned by the main window";
        EXPECT_EQ(WindowText(preview), L"战斗预览");
        ClosePreview();
        EXPECT_EQ(CountPreviews(), 0) << opener.name;
    }
}

// The right button on a label belongs to the page's context menu.
TEST_F(BattlePreviewWindowTest, TheLabelShowsTheHandAndOnlyAWholeClickOpens) {
    HWND label = C("标签_预览_1");
    // A WM_SETCURSOR for the client area asks the label which cursor to show.
    SendMessageW(label, WM_SETCURSOR, WPARAM(label), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    // Pressed on the label but released elsewhere is no click.
    SendMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    // The release point lies outside the label, so the press is never completed into a click.
    SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(-30, -30));
    PumpMessages();
    EXPECT_EQ(ui::OpenBattlePreview(), nullptr);
}

TEST_F(BattlePreviewWindowTest, ASecondF5BringsTheOneWindowToTheFront) {
    PressF5();
    HWND preview = ui::OpenBattlePreview();
    ASSERT_NE(preview, nullptr);
    // The main window is put in front first, so the second F5 has to bring the existing preview
    // back rather than open another.
    SetForegroundWindow(W().Hwnd());
    PumpMessages();
    PressF5();
    EXPECT_EQ(ui::OpenBattlePreview(), preview);
    EXPECT_EQ(CountPreviews(), 1);
    EXPECT_EQ(GetForegroundWindow(), preview);
}

TEST_F(BattlePreviewWindowTest, OpensBesideTheMainWindowAtTheSizeItIsGiven) {
    PressF5();
    HWND preview = ui::OpenBattlePreview();
    ASSERT_NE(preview, nullptr);
    RECT client{}, main{}, outer{};
    GetClientRect(preview, &client);
    GetWindowRect(W().Hwnd(), &main);
    GetWindowRect(preview, &outer);
    const int dpi = W().Dpi();
    // The client area is 960 by 540 scaled from 96 DPI. At 144 DPI that is 1440 by 810.
    EXPECT_EQ(client.right, MulDiv(960, dpi, 96));
    EXPECT_EQ(client.bottom, MulDiv(540, dpi, 96));
    // The preview must sit clear of the main window on either side, or at least start at a
    // non-negative x.
    EXPECT_TRUE(outer.left >= main.right || outer.right <= main.left || outer.left >= 0) << "beside, on screen";
    const LONG style = GetWindowLongW(preview, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
}

TEST_F(BattlePreviewWindowTest, AColourEditShowsInTheNextFrame) {
    SelectPage(W(), 2);
    PressF5();
    HWND preview = ui::OpenBattlePreview();
    ASSERT_NE(preview, nullptr);
    // 'C' limits the scene to the current page's texts, so page 2's damage text is all the colour
    // probe sees.
    ASSERT_TRUE(PressPreviewKey('C'));  // only the damage texts
    EXPECT_TRUE(ui::BattlePreviewStatusOf(preview)->onlyCurrent);
    // Wait for a frame that shows damage text in its official colour, then turn it magenta.
    ui::SetPickerColour(C("颜色选择器_字体颜色_2"), MakeColour(255, 0, 255));
    std::optional<ui::Frame> frame;
    // Frames are ticked up to 300 times, 10 ms apart (about three seconds), until more than 50
    // magenta pixels appear.
    for (int i = 0; i < 300; ++i) {
        Tick(preview);
        frame = ui::LastBattlePreviewFrame(preview);
        if (Measure(*frame, Tint::Magenta).count > 50) break;
        Sleep(10);
    }
    ASSERT_GT(Measure(*frame, Tint::Magenta).count, 50) << "no damage text showed in three seconds";
    // After the switch to green a single tick has to be enough: the very next frame must have no
    // magenta and plenty of green.
    ui::SetPickerColour(C("颜色选择器_字体颜色_2"), MakeColour(0, 255, 0));
    Tick(preview);
    const ui::Frame next = *ui::LastBattlePreviewFrame(preview);
    EXPECT_EQ(Measure(next, Tint::Magenta).count, 0);
    EXPECT_GT(Measure(next, Tint::Green).count, 50);
}

TEST_F(BattlePreviewWindowTest, SpacePausesTheFramesAndTheTimer) {
    PressF5();
    HWND preview = ui::OpenBattlePreview();
    ASSERT_NE(preview, nullptr);
    // Right after opening, the frame timer runs.
    EXPECT_TRUE(ui::BattlePreviewStatusOf(preview)->ticking);
    ASSERT_TRUE(PressPreviewKey(VK_SPACE));
    EXPECT_TRUE(ui::BattlePreviewStatusOf(preview)->paused);
    EXPECT_FALSE(ui::BattlePreviewStatusOf(preview)->ticking);
    const ui::Frame before = *ui::LastBattlePreviewFrame(preview);
    const double time = ui::BattlePreviewStatusOf(preview)->sceneTime;
    // About half a second of pumping with the preview paused. Any tick getting through would
    // change the frame's pixels or the scene time.
    for (int i = 0; i < 25; ++i) {
        Sleep(20);
        PumpMessages();
    }
    EXPECT_TRUE(before.pixels == ui::LastBattlePreviewFrame(preview)->pixels);
    EXPECT_EQ(ui::BattlePreviewStatusOf(preview)->sceneTime, time);
    ASSERT_TRUE(PressPreviewKey(VK_SPACE));
    EXPECT_TRUE(ui::BattlePreviewStatusOf(preview)->ticking);
}

TEST_F(BattlePreviewWindowTest, KeysSetTheSpeedAndEscCloses) {
    PressF5();
    HWND preview = ui::OpenBattlePreview();
    ASSERT_NE(preview, nullptr);
    // Keys are pressed in the order 1, 3, 2, so each press changes the speed from the one before
    // it.
    const std::pair<WPARAM, double> keys[] = {{'1', 0.5}, {'3', 2.0}, {'2', 1.0}};
    for (const auto& [key, speed] : keys) {
        ASSERT_TRUE(PressPreviewKey(key));
        EXPECT_EQ(ui::BattlePreviewStatusOf(preview)->speed, speed);
    }
    ASSERT_TRUE(PressPreviewKey(VK_ESCAPE));
    PumpMessages();
    EXPECT_EQ(ui::OpenBattlePreview(), nullptr);
    EXPECT_FALSE(IsWindow(preview));
}

TEST_F(BattlePreviewWindowTest, CtrlSSavesTheFrameAndSaysSoWhenItCannot) {
    PressF5();
    ASSERT_NE(ui::OpenBattlePreview(), nullptr);
    TempFolder folder(L"tw_battle_save");
    saveDialog_.answer = folder.Path() + L"\\frame.png";
    // A path inside the temporary folder must produce a file and no message box.
    ASSERT_TRUE(PressPreviewKey('S', true));
    EXPECT_NE(GetFileAttributesW(saveDialog_.answer->c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(boxes_.informed, 0) << NarrowUtf8(boxes_.said);
    // The folder itself as the target must fail. The one box must name the path, and the folder
    // must be left as a folder.
    saveDialog_.answer = folder.Path();  // a folder at the chosen name
    ASSERT_TRUE(PressPreviewKey('S', true));
    EXPECT_EQ(boxes_.informed, 1);
    EXPECT_NE(boxes_.said.find(folder.Path()), std::wstring::npos) << "the box names the path";
    EXPECT_TRUE(GetFileAttributesW(folder.Path().c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    // A cancelled dialog saves nothing and shows nothing, so the count stays at 1.
    saveDialog_.answer.reset();  // cancelled: nothing said
    ASSERT_TRUE(PressPreviewKey('S', true));
    EXPECT_EQ(boxes_.informed, 1);
}

TEST_F(BattlePreviewWindowTest, TheStripNamesTheValuesItReplaced) {
    PressF5();
    HWND preview = ui::OpenBattlePreview();
    ASSERT_NE(preview, nullptr);
    Tick(preview);
    // With official values nothing needs replacing, so the strip is empty.
    EXPECT_EQ(ui::BattlePreviewStatusOf(preview)->strip, L"");
    // Page 1's decay edit is given text that cannot be read as a number. The next frame's strip
    // quotes "abc" and the 2.2 used in its place.
    SetWindowTextW(C("编辑框_衰减时间_1"), L"abc");
    Tick(preview);
    EXPECT_EQ(ui::BattlePreviewStatusOf(preview)->strip, L"衰减时间 \"abc\" 无法识别，按 2.2 秒预览");
}

TEST_F(BattlePreviewWindowTest, FiftyOpensAndClosesLeaveTheGdiObjectsAsTheyWere) {
    PressF5();  // the first opening loads what stays for the process: classes, icons, stock fonts
    ClosePreview();
    // Counting starts only after the warm-up open, so objects kept for the whole process are not
    // counted against the loop.
    GdiObjectCounter counter;
    for (int i = 0; i < 50; ++i) {
        PressF5();
        ASSERT_NE(ui::OpenBattlePreview(), nullptr);
        // Each open also draws one frame, so drawing objects are included in the balance, not only
        // window creation.
        Tick(ui::OpenBattlePreview());
        ClosePreview();
    }
    EXPECT_GT(counter.Created(), 0) << "the counter sees the window's objects";
    EXPECT_EQ(counter.Balance(), 0);
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

// A window that builds only page 1: the preview reads the other pages as they will show
// once built, and reading them builds nothing.
TEST(BattlePreviewShownValuesTest, PagesNotBuiltReadAsTheyWillShowWithoutBeingBuilt) {
    QuietHandler handler;  // builds nothing in the created event
    std::unique_ptr<ui::MainWindow> window = ui::MainWindow::Create(GetModuleHandleW(nullptr), handler);
    ASSERT_NE(window, nullptr);
    const PageValues& shown = window->ShownValues();
    // Before any restore a page is built as the window creates it.
    EXPECT_EQ(shown.Text(7, StyleField::FontName), "Arial");
    EXPECT_EQ(shown.Text(7, StyleField::FontSize), "");
    window->RestoreOfficialValues();
    const OfficialPageValues official;
    // Every page after the first must read the official values after the restore, while staying
    // unbuilt.
    for (int page = 2; page <= kPageCount; ++page) {
        EXPECT_EQ(shown.Text(page, StyleField::FontSize), official.Text(page, StyleField::FontSize)) << page;
        EXPECT_EQ(shown.ColourOf(page, StyleField::Color), official.ColourOf(page, StyleField::Color)) << page;
        EXPECT_EQ(shown.Checked(page, StyleField::Outline), official.Checked(page, StyleField::Outline)) << page;
        EXPECT_FALSE(window->PageBuilt(page)) << "reading built page " << page;
    }
    // A built page answers from its controls.
    SetWindowTextW(window->FieldControl(StyleField::Decay, 1), L"3.5");
    EXPECT_EQ(shown.Text(1, StyleField::Decay), "3.5");
}

}  // namespace
}  // namespace tw::test
