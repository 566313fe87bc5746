// The usage window, modal over the program's other windows, and the font-page link.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "platform/dc_scope.h"
#include "platform/dpi.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/window_text.h"
#include "ui/main_window/dpi_fonts.h"
#include "ui/app/font_download.h"
#include "ui/widgets/layout_dpi.h"
#include "ui/app/usage_window.h"

namespace tw::ui {
namespace {

// What the usage window looked like while it was open, seen from a timer of its modal loop.
struct Seen {
    // Filled once by Tick; stays null when the window never became visible, which the tests check
    // first.
    HWND window = nullptr;
    RECT rect{};
    LONG style = 0;
    // Defaults are the opposite of what an open modal window gives, so a Seen that Tick never
    // filled cannot pass the modal checks.
    bool mainEnabled = true;
    bool selfEnabled = false;
    std::wstring title, instructions, statement;
    bool instructionsBorder = false;
    SIZE client{};
    RECT instructionsRect{}, statementRect{};  // in the client area
};

// GetWindowRect gives screen coordinates; MapWindowPoints treats the RECT as two POINTs and maps
// both into the parent's client area, matching the coordinates the layout uses.
RECT ChildRect(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Runs `close` on the usage window from inside its modal loop, after recording it.
class UsageWindowTest : public testing::Test {
protected:
    // One main window serves every test; a STATIC window needs no window procedure of its own, and
    // SW_SHOWNA shows it without activating it.
    static void SetUpTestSuite() {
        main_ = CreateWindowExW(0, L"STATIC", L"usage test main", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 20, 30, 300,
                                120, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ShowWindow(main_, SW_SHOWNA);
    }
    static void TearDownTestSuite() { DestroyWindow(main_); }

    void SetUp() override {
        // The usage window opens over the active window, and a fresh Seen keeps one test from
        // reading another's record.
        SetActiveWindow(main_);
        seen_ = Seen{};
    }

    // A thread timer with no window still fires inside the usage window's modal loop, because that
    // loop dispatches the thread's messages. Until the window exists and is visible, Tick returns
    // and waits for the next tick. It then kills the timer so it records only once, and it calls
    // close_ last because closing ends the loop.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
        HWND usage = FindWindowW(kUsageWindowClass, nullptr);
        if (!usage || !IsWindowVisible(usage)) return;
        KillTimer(nullptr, timer);
        seen_.window = usage;
        GetWindowRect(usage, &seen_.rect);
        seen_.style = GetWindowLongW(usage, GWL_STYLE);
        seen_.mainEnabled = IsWindowEnabled(main_) != FALSE;
        seen_.selfEnabled = IsWindowEnabled(usage) != FALSE;
        seen_.title = WindowText(usage);
        seen_.instructions = WindowText(GetDlgItem(usage, kInstructionsLabelId));
        seen_.statement = WindowText(GetDlgItem(usage, kStatementLabelId));
        seen_.instructionsBorder =
            (GetWindowLongW(GetDlgItem(usage, kInstructionsLabelId), GWL_STYLE) & WS_BORDER) != 0;
        RECT client{};
        GetClientRect(usage, &client);
        seen_.client = {client.right, client.bottom};
        seen_.instructionsRect = ChildRect(GetDlgItem(usage, kInstructionsLabelId));
        seen_.statementRect = ChildRect(GetDlgItem(usage, kStatementLabelId));
        close_(usage);
    }

    static void ShowAndClose(std::function<void(HWND)> close) {
        close_ = std::move(close);
        // The timer must exist before ShowUsageWindow, since that call runs the loop the timer
        // fires in and returns only after the window closes.
        const UINT_PTR timer = SetTimer(nullptr, 0, 30, Tick);
        ShowUsageWindow();
        KillTimer(nullptr, timer);  // in case the window never showed
    }

    // Static because Tick is a plain callback with no pointer to the fixture.
    static inline HWND main_ = nullptr;
    static inline Seen seen_;
    static inline std::function<void(HWND)> close_;
};

TEST_F(UsageWindowTest, OpensCentredAndModalAndClosesOnEsc) {
    ShowAndClose([](HWND usage) { PostMessageW(usage, WM_KEYDOWN, VK_ESCAPE, 0); });
    ASSERT_NE(seen_.window, nullptr);
    EXPECT_EQ(seen_.title, L"使用说明");
    EXPECT_EQ(seen_.rect.right - seen_.rect.left, 419);
    EXPECT_GE(seen_.rect.bottom - seen_.rect.top, 230);  // taller where the texts need more lines
    // Centre of the window against the centre of the primary screen; the tolerance of 1 absorbs
    // the two integer halvings.
    EXPECT_LE(std::abs((seen_.rect.left + seen_.rect.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2), 1);
    EXPECT_LE(std::abs((seen_.rect.top + seen_.rect.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2), 1);
    EXPECT_TRUE(seen_.style & WS_SYSMENU);
    EXPECT_FALSE(seen_.style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    // While the window is open, the main window takes no input, but the usage window itself still
    // does.
    EXPECT_FALSE(seen_.mainEnabled);
    EXPECT_TRUE(seen_.selfEnabled);
    EXPECT_TRUE(seen_.instructionsBorder);

    // Back after closing: the main window takes input again and the usage window is gone.
    EXPECT_TRUE(IsWindowEnabled(main_));
    EXPECT_FALSE(IsWindow(seen_.window));
}

// Opening twice checks that the texts and the main window's enabled state come back the same on a
// second open.
TEST_F(UsageWindowTest, ShowsTheInstructionsAndTheStatementEachTimeItOpens) {
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        ShowAndClose([](HWND usage) { PostMessageW(usage, WM_SYSCOMMAND, SC_CLOSE, 0); });
        ASSERT_NE(seen_.window, nullptr);
        // NarrowAnsi converts to the ANSI code page, so 304 counts bytes in that encoding, not
        // wide characters.
        const std::string instructions = NarrowAnsi(seen_.instructions);
        EXPECT_EQ(instructions.size(), 304u);
        EXPECT_EQ(instructions.rfind("\xC8\xED\xBC\xFE\xCA\xB9\xD3\xC3\xCB\xB5\xC3\xF7:\r\n\r\n", 0),
                  0u);  // 软件使用说明:
        EXPECT_NE(seen_.instructions.find(L"x:\\英雄联盟\\Game\\DATA\\CFG\\defaults替换原文件即可.\r\n "),
                  std::wstring::npos);
        EXPECT_EQ(seen_.statement.rfind(L"声明\r\n①:本版本为第一测试版本,肯定要有若干BUG,欢迎大家提出,", 0), 0u);
        // The statement's last five characters: two line breaks and a trailing space.
        EXPECT_EQ(seen_.statement.substr(seen_.statement.size() - 5), L"\r\n\r\n ");
        EXPECT_TRUE(IsWindowEnabled(main_));
    }
}

TEST_F(UsageWindowTest, AWindowDisabledBeforeStaysDisabled) {
    EnableWindow(main_, FALSE);
    ShowAndClose([](HWND usage) { PostMessageW(usage, WM_CLOSE, 0, 0); });
    // Read before re-enabling; re-enabling comes before any ASSERT, so a failure cannot leave
    // main_ disabled for later tests.
    const bool enabledAfter = IsWindowEnabled(main_) != FALSE;
    EnableWindow(main_, TRUE);
    // The window must really have been open, and closed, for "stays" to mean anything.
    ASSERT_NE(seen_.window, nullptr);
    EXPECT_TRUE(seen_.selfEnabled);
    EXPECT_FALSE(IsWindow(seen_.window));
    EXPECT_FALSE(enabledAfter);
}

// The height DrawText needs for a label's text at the label's inner width, in its font.
int TextHeight(HFONT font, std::string_view utf8, int innerWidth) {
    // DT_CALCRECT with the box's bottom at 0 keeps the right edge and grows the bottom to the
    // height the wrapped text needs, using the same format flags as the labels.
    const std::wstring text = WidenUtf8(utf8);
    const WindowDc dc;
    const SelectedObject measured(dc.get(), font);
    RECT box{0, 0, innerWidth, 0};
    DrawTextW(dc.get(), text.c_str(), int(text.size()), &box, kUsageTextFormat | DT_CALCRECT);
    return box.bottom;
}

TEST(UsageWindowLayout, EveryLineOfBothTextsFitsAtEveryDpiAndTheWidthsScale) {
    for (int dpi : {96, 120, 144, 192}) {
        SCOPED_TRACE(dpi);
        const GuiFont instructionsFont(dpi);
        const UniqueFont statementFont = CreateStatementFont(dpi);
        const UsageLayout layout = LayOutUsageWindow(dpi, instructionsFont.get(), statementFont.get());
        const auto width = [](const RECT& r) { return int(r.right - r.left); };
        const auto height = [](const RECT& r) { return int(r.bottom - r.top); };
        // Label widths are 408 pixels scaled by dpi, e.g. MulDiv(408, 144, 96) = 612, within 1
        // pixel.
        EXPECT_LE(std::abs(width(layout.instructions) - MulDiv(408, dpi, 96)), 1);
        EXPECT_LE(std::abs(width(layout.statement) - MulDiv(408, dpi, 96)), 1);
        // The instructions label sits one scaled pixel in from the client corner: 1 at 96 and 120
        // dpi, 2 at 192.
        EXPECT_EQ(layout.instructions.left, MulDiv(1, dpi, 96));
        EXPECT_EQ(layout.instructions.top, MulDiv(1, dpi, 96));
        // Two one-pixel borders around the text.
        EXPECT_GE(height(layout.instructions) - 2,
                  TextHeight(instructionsFont.get(), kUsageInstructions, width(layout.instructions) - 2));
        EXPECT_GE(height(layout.statement) - 2,
                  TextHeight(statementFont.get(), kUsageStatement, width(layout.statement) - 2));
        // Minimum heights scale too, with 1 pixel of rounding allowed; at 120 dpi MulDiv(120, 120,
        // 96) = 150, so at least 149, and MulDiv(77, 120, 96) = 96, so at least 95.
        EXPECT_GE(height(layout.instructions), MulDiv(120, dpi, 96) - 1);
        EXPECT_GE(height(layout.statement), MulDiv(77, dpi, 96) - 1);
        EXPECT_GT(layout.statement.top, layout.instructions.bottom);
        EXPECT_LE(layout.statement.bottom, layout.client.cy);
        EXPECT_LE(layout.instructions.right, layout.client.cx);
    }
}

TEST_F(UsageWindowTest, OpensAtTheDpiOfTheWindowItOpensOverWithTheLabelsItsLayoutGives) {
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        // The usage window takes its dpi from the window it opens over, so setting it on main_
        // selects the dpi under test. It is cleared before the ASSERT so a failure cannot leave it
        // set.
        SetLayoutDpi(main_, dpi);
        ShowAndClose([](HWND usage) { PostMessageW(usage, WM_CLOSE, 0, 0); });
        ClearLayoutDpi(main_);
        ASSERT_NE(seen_.window, nullptr);
        const GuiFont instructionsFont(dpi);
        const UniqueFont statementFont = CreateStatementFont(dpi);
        const UsageLayout layout = LayOutUsageWindow(dpi, instructionsFont.get(), statementFont.get());
        // The open window must match the computed layout exactly: the same client size and the
        // same label rectangles.
        EXPECT_EQ(seen_.client.cx, layout.client.cx);
        EXPECT_EQ(seen_.client.cy, layout.client.cy);
        EXPECT_TRUE(EqualRect(&seen_.instructionsRect, &layout.instructions));
        EXPECT_TRUE(EqualRect(&seen_.statementRect, &layout.statement));
    }
}

TEST(FontDownloadLink, HandsOneWebAddressToTheShell) {
    // Records each address instead of opening it.
    struct RecordingShell final : ShellOpen {
        std::vector<std::wstring> opened;
        void Open(std::wstring_view address) override { opened.emplace_back(address); }
    } shell;
    // Two calls check that each call hands exactly one address and that it is the same each time.
    OpenFontDownloadPage(shell);
    OpenFontDownloadPage(shell);
    const std::vector<std::wstring>& opened = shell.opened;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], kFontDownloadAddress);
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(opened[0].rfind(L"https://", 0), 0u);
}

}  // namespace
}  // namespace tw::ui
