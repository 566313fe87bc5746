// The main window at 96, 120, 144 and 192 DPI: the DPI is handed to the real window the way
// the system does when it moves to a monitor of another DPI (WM_DPICHANGED with a suggested
// rectangle), and every place, size and font is read back from the live controls.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dc_scope.h"
#include "platform/dpi.h"
#include "platform/unique_handle.h"
#include "platform/text.h"
#include "platform/window_text.h"
#include "tests/win/quiet_handler.h"
#include "tests/win/gdi_object_counter.h"
#include "tests/win/main_window_fixture.h"
#include "tests/win/main_window_test_util.h"
#include "tests/win/text_extent.h"
#include "ui/widgets/colour_palette.h"
#include "ui/widgets/colour_picker.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/widgets/preview_picture.h"

namespace tw::test {
namespace {

constexpr int kDpis[] = {96, 120, 144, 192};

int Scaled(int value, int dpi) { return MulDiv(value, dpi, 96); }

SIZE ClientSize(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return {r.right, r.bottom};
}

// A control's rectangle in its parent's client coordinates.
RECT RectInParent(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool Near(int actual, int expected) { return std::abs(actual - expected) <= 1; }

// The system keeps a window within about the screen's size, so a DPI whose window is larger
// than the test's screen cannot be checked there; the project's scripts give a large enough one.
bool ScreenHolds(HWND window, SIZE baseClient, int dpi) {
    RECT outer{};
    GetWindowRect(window, &outer);
    const SIZE client = ClientSize(window);
    const int width = Scaled(baseClient.cx, dpi) + (outer.right - outer.left) - client.cx;
    const int height = Scaled(baseClient.cy, dpi) + (outer.bottom - outer.top) - client.cy;
    if (width <= GetSystemMetrics(SM_CXSCREEN) && height <= GetSystemMetrics(SM_CYSCREEN)) return true;
    std::printf("[   NOTE   ] the screen is too small for the window at %d DPI; not checked\n", dpi);
    return false;
}

class MainWindowDpiTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(W().Dpi(), 96) << "the tests start from the 96-DPI window";
        baseClient_ = ClientSize(W().Hwnd());
        // Pages are built when first shown, so show page 2 once.
        SelectPage(W(), 2);
        SelectPage(W(), 1);
    }
    void TearDown() override {
        if (window_) ChangeDpi(96);
        SelectPage(W(), 1);
    }

    // What the system sends when the window reaches a monitor of `dpi`: the client area
    // the window had at 96 DPI, scaled, inside the window's frame.
    void ChangeDpi(int dpi) {
        HWND hwnd = W().Hwnd();
        RECT outer{};
        GetWindowRect(hwnd, &outer);
        const SIZE client = ClientSize(hwnd);
        const int frameX = (outer.right - outer.left) - client.cx;
        const int frameY = (outer.bottom - outer.top) - client.cy;
        RECT suggested{outer.left, outer.top, outer.left + Scaled(baseClient_.cx, dpi) + frameX,
                       outer.top + Scaled(baseClient_.cy, dpi) + frameY};
        SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }

    SIZE baseClient_{};
};

TEST_F(MainWindowDpiTest, ClientAreaAndControlsOfPages1And2AndTheBottomRowScaleWithTheDpi) {
    for (int dpi : kDpis) {
        SCOPED_TRACE(dpi);
        if (!ScreenHolds(W().Hwnd(), baseClient_, dpi)) continue;
        ChangeDpi(dpi);
        EXPECT_EQ(W().Dpi(), dpi);
        const SIZE client = ClientSize(W().Hwnd());
        EXPECT_TRUE(Near(client.cx, Scaled(baseClient_.cx, dpi))) << client.cx;
        EXPECT_TRUE(Near(client.cy, Scaled(baseClient_.cy, dpi))) << client.cy;
        int checked = 0;
        for (const ui::ControlSpec& def : ui::MainWindowLayout()) {
            if (def.page > 2) continue;
            SCOPED_TRACE(def.name);
            HWND control = W().Control(def.name);
            if (!control) continue;
            const RECT r = RectInParent(control);
            EXPECT_TRUE(Near(r.left, Scaled(def.x, dpi))) << r.left << " for " << def.x;
            EXPECT_TRUE(Near(r.top, Scaled(def.y, dpi))) << r.top << " for " << def.y;
            EXPECT_TRUE(Near(r.right - r.left, Scaled(def.width, dpi))) << r.right - r.left << " for " << def.width;
            EXPECT_TRUE(Near(r.bottom - r.top, Scaled(def.height, dpi))) << r.bottom - r.top << " for " << def.height;
            ++checked;
        }
        EXPECT_GT(checked, 40);
    }
}

TEST_F(MainWindowDpiTest, NoControlLeavesItsParent) {
    for (int dpi : kDpis) {
        SCOPED_TRACE(dpi);
        if (!ScreenHolds(W().Hwnd(), baseClient_, dpi)) continue;
        ChangeDpi(dpi);
        for (const ui::ControlSpec& def : ui::MainWindowLayout()) {
            HWND control = W().Control(def.name);
            if (!control) continue;
            SCOPED_TRACE(def.name);
            const RECT r = RectInParent(control);
            const SIZE parent = ClientSize(GetParent(control));
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.bottom, parent.cy);
            // The tab control is described as wide as the whole window, frame included, so its
            // right edge runs under the frame at every DPI, as it does at 96.
            if (def.kind != ui::ControlKind::Tab) {
                EXPECT_LE(r.right, parent.cx);
            }
        }
    }
}

TEST_F(MainWindowDpiTest, EveryFieldLabelsTextFitsItsLabelInTheLabelsFont) {
    for (int dpi : kDpis) {
        SCOPED_TRACE(dpi);
        ChangeDpi(dpi);
        for (const ui::ControlSpec& def : ui::MainWindowLayout()) {
            if (def.kind != ui::ControlKind::Label) continue;
            HWND label = W().Control(def.name);
            if (!label) continue;
            SCOPED_TRACE(def.name);
            // The one-line drawing does not show a trailing line break.
            std::wstring text = WindowText(label);
            while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
            EXPECT_LE(TextExtentIn(label, text).cx, ClientSize(label).cx) << NarrowUtf8(text);
        }
    }
}

TEST_F(MainWindowDpiTest, FontsFollowTheDpi) {
    for (int dpi : kDpis) {
        SCOPED_TRACE(dpi);
        ChangeDpi(dpi);
        LOGFONTW field{};
        GetObjectW(HFONT(SendMessageW(C("标签1_1"), WM_GETFONT, 0, 0)), sizeof(field), &field);
        EXPECT_EQ(field.lfHeight, -Scaled(14, dpi));
        EXPECT_EQ(std::wstring(field.lfFaceName), L"黑体");
        EXPECT_EQ(field.lfWeight, 700);

        LOGFONTW stock{};
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
        for (const char* name : {"按钮_保存方案", "组合框_字体名称_1", "选择夹1", "超级链接框2"}) {
            SCOPED_TRACE(name);
            LOGFONTW gui{};
            GetObjectW(HFONT(SendMessageW(C(name), WM_GETFONT, 0, 0)), sizeof(gui), &gui);
            EXPECT_EQ(std::wstring(gui.lfFaceName), std::wstring(stock.lfFaceName));
            EXPECT_EQ(gui.lfHeight, MulDiv(stock.lfHeight, dpi, SystemDpi()));
        }
        // The preview's points become pixels at the window's DPI: page 1 shows 16 points officially.
        LOGFONTA preview = PreviewFont(W(), 1);
        const int points = std::atoi(NarrowAnsi(WindowText(C("编辑框_字体大小_1"))).c_str());
        EXPECT_EQ(preview.lfHeight, -MulDiv(points, dpi, 72));
    }
}

TEST_F(MainWindowDpiTest, ClosedFontBoxKeepsItsSizeAndItsListIsWideEnoughForTheLongestName) {
    HWND combo = C("组合框_字体名称_1");
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    const wchar_t* longName = L"DejaVu Serif Condensed Bold Italic";
    SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(longName));
    for (int dpi : {144, 96}) {
        SCOPED_TRACE(dpi);
        ChangeDpi(dpi);
        EXPECT_GE(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0),
                  TextExtentIn(combo, longName).cx + SystemMetricForDpi(SM_CXVSCROLL, dpi));
        EXPECT_LE(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0), GetSystemMetrics(SM_CXSCREEN));
        const RECT r = RectInParent(combo);
        EXPECT_TRUE(Near(r.right - r.left, Scaled(86, dpi)));
        EXPECT_TRUE(Near(r.bottom - r.top, Scaled(23, dpi)));
    }
    SendMessageW(combo, CB_DELETESTRING, WPARAM(count), 0);
}

TEST_F(MainWindowDpiTest, PreviewShowsThePictureScaledToTheDpi) {
    ChangeDpi(144);
    HWND label = C("标签_预览_1");
    const SIZE client = ClientSize(label);
    const SIZE picture = ui::PreviewPictureSize(144);
    // The scaled picture covers the label, so nothing of it repeats.
    EXPECT_GE(picture.cx, client.cx);
    EXPECT_GE(picture.cy, client.cy);
    ui::UniqueBitmap scaled = ui::DecodeScaledPreviewPicture(GetModuleHandleW(nullptr), picture);
    ASSERT_TRUE(scaled);
    BITMAP info{};
    GetObjectW(scaled.get(), sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, Scaled(767, 144));
    EXPECT_EQ(std::abs(info.bmHeight), Scaled(168, 144));

    // A corner of the label, far from the centred text, shows the scaled picture's pixel.
    BITMAPINFO bmi{};
    bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), client.cx, -client.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    ui::UniqueBitmap target(CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    const SelectedObject printed(dc.get(), target.get());
    SendMessageW(label, WM_PRINTCLIENT, WPARAM(dc.get()), PRF_CLIENT);
    GdiFlush();
    const UniqueMemoryDc source(CreateCompatibleDC(nullptr));
    const SelectedObject scaledIn(source.get(), scaled.get());
    for (POINT p : {POINT{2, 2}, POINT{client.cx - 3, client.cy - 3}, POINT{client.cx / 8, client.cy - 5}}) {
        const DWORD painted = static_cast<const DWORD*>(bits)[p.y * client.cx + p.x] & 0xFFFFFF;
        const COLORREF expected = GetPixel(source.get(), p.x, p.y);
        const DWORD expectedRgb = (GetRValue(expected) << 16) | (GetGValue(expected) << 8) | GetBValue(expected);
        EXPECT_EQ(painted, expectedRgb) << p.x << "," << p.y;
    }
}

TEST_F(MainWindowDpiTest, ThePickersPaletteAndItsSwatchesScaleWithTheDpi) {
    HWND picker = C("颜色选择器_字体颜色_1");
    for (int dpi : {96, 144, 192}) {
        SCOPED_TRACE(dpi);
        ChangeDpi(dpi);
        SendMessageW(picker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        HWND palette = ui::GetPickerPalette(picker);
        ASSERT_NE(palette, nullptr);
        const RECT first = ui::PaletteItemRect(palette, 0);
        const RECT second = ui::PaletteItemRect(palette, 1);
        EXPECT_EQ(first.right - first.left, Scaled(18, dpi));
        EXPECT_EQ(first.bottom - first.top, Scaled(18, dpi));
        EXPECT_EQ(second.left, first.right);
        RECT client{};
        GetClientRect(palette, &client);
        EXPECT_GE(client.right, ui::kPaletteColumns * Scaled(18, dpi));
        const RECT more = ui::PaletteItemRect(palette, ui::kMoreColoursItem);
        EXPECT_LE(more.bottom, client.bottom);
        SendMessageW(palette, WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_EQ(ui::GetPickerPalette(picker), nullptr);
    }
}

TEST_F(MainWindowDpiTest, TwentyDpiChangesLeaveTheGdiObjectCountUnchanged) {
    GdiObjectCounter counter;
    const int sequence[] = {120, 144, 192, 96, 144, 120, 96, 192, 144, 96};
    for (int round = 0; round < 2; ++round)
        for (int dpi : sequence) {
            ChangeDpi(dpi);
            UpdateWindow(W().Hwnd());  // paint at each DPI too, so drawing is part of the count
        }
    EXPECT_GT(counter.Created(), 20);  // fonts were made and counted
    EXPECT_EQ(counter.Balance(), 0);
    EXPECT_EQ(W().Dpi(), 96);
}

// The shared window has built all its pages; this one stays hidden and builds page 7 only
// when it is shown, after the move to another DPI.
TEST(MainWindowDpiLazyPage, APageBuiltAfterADpiChangeComesOutAtThatDpi) {
    QuietHandler handler;
    std::unique_ptr<ui::MainWindow> window = ui::MainWindow::Create(GetModuleHandleW(nullptr), handler);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->PageBuilt(7));
    RECT outer{};
    GetWindowRect(window->Hwnd(), &outer);
    const SIZE client = ClientSize(window->Hwnd());
    RECT suggested{outer.left, outer.top, outer.left + (outer.right - outer.left) - client.cx + Scaled(client.cx, 144),
                   outer.top + (outer.bottom - outer.top) - client.cy + Scaled(client.cy, 144)};
    SendMessageW(window->Hwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    SelectPage(*window, 7);
    ASSERT_TRUE(window->PageBuilt(7));
    int checked = 0;
    for (const ui::ControlSpec& def : ui::MainWindowLayout()) {
        if (def.page != 7) continue;
        SCOPED_TRACE(def.name);
        HWND control = window->Control(def.name);
        ASSERT_NE(control, nullptr);
        const RECT r = RectInParent(control);
        EXPECT_TRUE(Near(r.left, Scaled(def.x, 144)));
        EXPECT_TRUE(Near(r.top, Scaled(def.y, 144)));
        EXPECT_TRUE(Near(r.right - r.left, Scaled(def.width, 144)));
        EXPECT_TRUE(Near(r.bottom - r.top, Scaled(def.height, 144)));
        ++checked;
    }
    EXPECT_GT(checked, 15);
    LOGFONTW field{};
    GetObjectW(HFONT(SendMessageW(window->Control("标签1_7"), WM_GETFONT, 0, 0)), sizeof(field), &field);
    EXPECT_EQ(field.lfHeight, -Scaled(14, 144));
}

}  // namespace
}  // namespace tw::test
