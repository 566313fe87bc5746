// The colour picker as a real control: its drop-down palette, the colour dialog behind
// "其他颜色...", the one notification per accepted colour, and what it paints.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dc_scope.h"
#include "platform/unique_handle.h"
#include "ui/widgets/colour_palette.h"
#include "ui/widgets/colour_picker.h"
#include "ui/widgets/colour_swatch.h"

namespace tw::ui {
namespace {

// Passed as the child's HMENU, so it comes back as the low word of each WM_COMMAND the parent
// records.
constexpr int kPickerId = 4321;
constexpr wchar_t kParentClass[] = L"TwPickerTestParent";
// Each test starts from this colour, so no swatch begins marked and choosing any swatch is a real
// change of colour.
constexpr COLORREF kOffPalette = RGB(18, 52, 86);  // no swatch has it

// One record per WM_COMMAND the parent gets; colourWhenSent is read from the sender inside the
// handler, so it shows whether the picker stored the colour before notifying.
struct Notification {
    int id;
    int code;
    HWND from;
    COLORREF colourWhenSent;
};

// One picker per test in a top-level window that records the commands it receives.
// The window is shared by the suite: under Wine without a window manager, destroying an
// active top-level window waits two seconds for the display.
class ColourPickerTest : public testing::Test {
protected:
    // Registers both window classes once for the suite, then creates and shows the parent and
    // brings it to the foreground, so focus and capture tests start from an active window.
    static void SetUpTestSuite() {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        ASSERT_TRUE(RegisterColourPickerClass(instance));
        WNDCLASSW wc{};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = instance;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kParentClass;
        RegisterClassW(&wc);
        parent_ = CreateWindowExW(0, kParentClass, L"picker test", WS_OVERLAPPEDWINDOW, 200, 200, 320, 200, nullptr,
                                  nullptr, instance, nullptr);
        ASSERT_NE(parent_, nullptr);
        ShowWindow(parent_, SW_SHOW);
        SetForegroundWindow(parent_);
    }

    // Destroying the parent also destroys any child picker still alive.
    static void TearDownTestSuite() { DestroyWindow(parent_); }

    // Each test gets a fresh focused picker at kOffPalette. The parent is moved back to 200,200
    // first because the work-area test moves it. Setting the colour from code sends no
    // notification, so notes_ starts empty.
    void SetUp() override {
        ASSERT_NE(parent_, nullptr);
        notes_.clear();
        SetWindowPos(parent_, nullptr, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        picker_ = CreateWindowExW(0, kColourPickerClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 86, 23,
                                  parent_, HMENU(INT_PTR(kPickerId)), GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(picker_, nullptr);
        SetFocus(picker_);
        SetPickerColour(picker_, kOffPalette);
    }

    // A test may leave a palette open and holding the capture, or may already have destroyed the
    // picker itself; both cases are handled here.
    void TearDown() override {
        if (GetCapture()) ReleaseCapture();
        if (IsWindow(picker_)) DestroyWindow(picker_);
    }

    // Answers "其他颜色..." in place of the system's dialog for this test's picker.
    struct ScriptedDialog final : ColourDialog {
        // Gets the owner window and the starting colour; returning nullopt plays a cancelled
        // dialog.
        std::function<std::optional<COLORREF>(HWND, COLORREF)> answer;
        std::optional<COLORREF> Choose(HWND owner, COLORREF initial) override { return answer(owner, initial); }
    };
    // dialog_ is a fixture member, so the pointer handed to the picker stays valid for the whole
    // test, and TearDown destroys the picker before the fixture goes.
    void UseDialog(std::function<std::optional<COLORREF>(HWND, COLORREF)> answer) {
        dialog_.answer = std::move(answer);
        SetPickerColourDialog(picker_, &dialog_);
    }
    ScriptedDialog dialog_;

    // Logs every WM_COMMAND: the low word of wParam is the control id, the high word is the
    // notification code, and lParam is the sending window.
    static LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_COMMAND) {
            HWND from = HWND(lp);
            notes_.push_back({LOWORD(wp), HIWORD(wp), from, GetPickerColour(from)});
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wp, lp);
    }

    // Casting through SHORT keeps negative coordinates intact in each 16-bit half: x = -5 is
    // packed as 0xFFFB, which a signed read turns back into -5.
    static LPARAM PointParam(POINT pt) { return MAKELPARAM(WORD(SHORT(pt.x)), WORD(SHORT(pt.y))); }

    // Integer midpoint: the rectangle {10, 10, 31, 30} gives {20, 20}.
    static POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // Presses and releases the left button on the picker, as the user's click does.
    HWND ClickPicker() {
        // The point (40, 11) lies inside the 86 by 23 picker, on its face.
        SendMessageW(picker_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 11));
        HWND palette = GetPickerPalette(picker_);
        // The release lands on the palette, which holds the capture while open.
        POINT onPicker{40, 11};
        // Converts the picker-client point into palette coordinates. If no palette opened, the
        // point maps onto the picker itself and the release goes there.
        MapWindowPoints(picker_, palette ? palette : picker_, &onPicker, 1);
        // The release falls over the picker and not over a swatch, so it must choose nothing;
        // ClickPicker returns the palette still open.
        SendMessageW(palette ? palette : picker_, WM_LBUTTONUP, 0, PointParam(onPicker));
        return palette;
    }

    // Down and up at the same item centre, in the palette's client coordinates as PaletteItemRect
    // gives them.
    static void ClickItem(HWND palette, int item) {
        const LPARAM at = PointParam(Centre(PaletteItemRect(palette, item)));
        SendMessageW(palette, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(palette, WM_LBUTTONUP, 0, at);
    }

    // A key press on the focused picker; `held` marks an auto-repeat of a key already down.
    void Press(UINT key, bool alt = false, bool held = false) {
        // Builds the key lParam: a repeat count of 1 in the low bits, bit 29 for Alt held, and bit
        // 30 for a key that was already down. Alt combinations go as WM_SYSKEYDOWN, as the system
        // sends them.
        LPARAM flags = 1 | (alt ? 1 << 29 : 0) | (held ? 1 << 30 : 0);
        SendMessageW(picker_, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, flags);
    }

    // A palette that is only hidden fails here: the picker must forget it, the window must be
    // destroyed, and the capture must have left it.
    void ExpectClosed(HWND palette) {
        EXPECT_EQ(GetPickerPalette(picker_), nullptr);
        EXPECT_FALSE(IsWindow(palette));
        EXPECT_NE(GetCapture(), palette);
    }

    // The size check comes first so that notes_[0] is in range.
    void ExpectOneNotification(COLORREF colour) {
        ASSERT_EQ(notes_.size(), 1u);
        EXPECT_EQ(notes_[0].id, kPickerId);
        EXPECT_EQ(notes_[0].code, kPickerColourChosen);
        EXPECT_EQ(notes_[0].from, picker_);
        EXPECT_EQ(notes_[0].colourWhenSent, colour);  // taken before the parent hears of it
        EXPECT_EQ(GetPickerColour(picker_), colour);
    }

    // Static so that the static ParentProc, which has no fixture pointer, can record into notes_;
    // tests clear it before each case.
    static inline HWND parent_ = nullptr;
    static inline std::vector<Notification> notes_;
    HWND picker_ = nullptr;
};

// The palette's top-left must sit at the picker's bottom-left in screen coordinates, and focus
// stays on the picker while the palette holds the capture.
TEST_F(ColourPickerTest, ClickOpensPaletteBelowPickerHoldingCapture) {
    HWND palette = ClickPicker();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(IsWindowVisible(palette));
    EXPECT_EQ(GetCapture(), palette);
    EXPECT_EQ(GetFocus(), picker_);
    RECT pickerRect, paletteRect;
    GetWindowRect(picker_, &pickerRect);
    GetWindowRect(palette, &paletteRect);
    EXPECT_EQ(paletteRect.left, pickerRect.left);
    EXPECT_EQ(paletteRect.top, pickerRect.bottom);
    EXPECT_TRUE(notes_.empty());
}

TEST_F(ColourPickerTest, ChoosingSwatchTakesItsColourAndNotifiesOnce) {
    // Covers the first swatch, the last swatch and some in between, each starting from a fresh
    // open.
    for (int item : {0, 17, 22, 32, kPaletteSwatchCount - 1}) {
        SCOPED_TRACE(item);
        notes_.clear();
        SetPickerColour(picker_, kOffPalette);
        HWND palette = ClickPicker();
        ASSERT_NE(palette, nullptr);
        ClickItem(palette, item);
        ExpectOneNotification(PaletteColours()[item]);
        ExpectClosed(palette);
    }
}

// A choice equal to the current colour is still reported; the picker does not drop it as
// unchanged.
TEST_F(ColourPickerTest, ChoosingTheCurrentColourAgainStillNotifiesOnce) {
    const COLORREF red = PaletteColours()[17];
    SetPickerColour(picker_, red);
    HWND palette = ClickPicker();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(PaletteHotItem(palette), 17);  // the current colour starts out marked
    ClickItem(palette, 17);
    ExpectOneNotification(red);
    ExpectClosed(palette);
}

// Checks only that each colour is present, not where it sits in the grid.
TEST_F(ColourPickerTest, PaletteOffersStandardColours) {
    auto colours = PaletteColours();
    for (COLORREF wanted : {RGB(255, 255, 255), RGB(0, 0, 0), RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 0, 0),
                            RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)}) {
        EXPECT_NE(std::find(colours.begin(), colours.end(), wanted), colours.end()) << std::hex << wanted;
    }
}

struct CancelCase {
    const char* name;
    std::function<void(HWND parent, HWND picker, HWND palette)> act;
};

TEST_F(ColourPickerTest, CancellingClosesWithoutNotifyingAndKeepsColour) {
    // Sends straight to the picker the same lParam that Press builds for a first press.
    auto key = [](UINT vk, bool alt = false) {
        return [vk, alt](HWND, HWND picker, HWND) {
            SendMessageW(picker, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 1 | (alt ? 1 << 29 : 0));
        };
    };
    auto pressAt = [](UINT button, POINT pt) {
        return [button, pt](HWND, HWND, HWND palette) { SendMessageW(palette, button, 0, PointParam(pt)); };
    };
    // Each case ends an open drop-down by some way other than a choice: a key, a click outside it,
    // a click on the picker, deactivation, capture taken, focus moved, or the picker disabled.
    const CancelCase cases[] = {
        {"Escape", key(VK_ESCAPE)},
        {"F4", key(VK_F4)},
        {"Alt+Up", key(VK_UP, true)},
        {"Alt+Down", key(VK_DOWN, true)},
        {"Tab", key(VK_TAB)},
        {"left click above the palette", pressAt(WM_LBUTTONDOWN, {20, -30})},
        {"left click right of the palette", pressAt(WM_LBUTTONDOWN, {400, 20})},
        {"right click elsewhere", pressAt(WM_RBUTTONDOWN, {-5, -5})},
        {"click on the picker itself",
         [](HWND, HWND picker, HWND palette) {
             // In palette coordinates this point lies above the palette, so the press lands
             // outside it and must close it rather than reopen it.
             POINT pt{40, 11};
             MapWindowPoints(picker, palette, &pt, 1);
             SendMessageW(palette, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(pt));
         }},
        {"application deactivated", [](HWND, HWND, HWND palette) { SendMessageW(palette, WM_ACTIVATEAPP, FALSE, 0); }},
        {"capture taken by another window",
         [](HWND parent, HWND, HWND) {
             // Taking the capture away from the palette and then releasing it leaves no capture at
             // all; the palette must already have closed when it lost the capture.
             SetCapture(parent);
             ReleaseCapture();
         }},
        {"focus moved away", [](HWND parent, HWND, HWND) { SetFocus(parent); }},
        {"picker disabled",
         [](HWND, HWND picker, HWND) {
             // Re-enabling straight away means the close can only have come from the disable,
             // since the checks run on an enabled picker.
             EnableWindow(picker, FALSE);
             EnableWindow(picker, TRUE);
         }},
    };
    // After each cancel, the colour must be unchanged and no notification sent; then a fresh open
    // and a choice of item 3 must work normally.
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        notes_.clear();
        SetFocus(picker_);
        SetPickerColour(picker_, kOffPalette);
        HWND palette = ClickPicker();
        ASSERT_NE(palette, nullptr);
        c.act(parent_, picker_, palette);
        ExpectClosed(palette);
        EXPECT_TRUE(notes_.empty());
        EXPECT_EQ(GetPickerColour(picker_), kOffPalette);
        // Nothing of the cancelled drop-down lingers: the next one opens and works.
        SetFocus(picker_);
        HWND again = ClickPicker();
        ASSERT_NE(again, nullptr);
        ClickItem(again, 3);
        ExpectOneNotification(PaletteColours()[3]);
    }
}

// Releasing the press that opened the palette, with no move in between, keeps it open even over
// swatch 5; compare the drag test below, where a move comes first.
TEST_F(ColourPickerTest, ReleasingTheOpeningPressChoosesNothing) {
    SendMessageW(picker_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 11));
    HWND palette = GetPickerPalette(picker_);
    ASSERT_NE(palette, nullptr);
    SendMessageW(palette, WM_LBUTTONUP, 0, PointParam(Centre(PaletteItemRect(palette, 5))));
    EXPECT_EQ(GetPickerPalette(picker_), palette);
    EXPECT_TRUE(notes_.empty());
}

// A move with the button held before the release turns the release into a choice of swatch 12.
TEST_F(ColourPickerTest, DraggingFromThePickerOntoASwatchChoosesItOnRelease) {
    SendMessageW(picker_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 11));
    HWND palette = GetPickerPalette(picker_);
    ASSERT_NE(palette, nullptr);
    const LPARAM at = PointParam(Centre(PaletteItemRect(palette, 12)));
    SendMessageW(palette, WM_MOUSEMOVE, MK_LBUTTON, at);
    SendMessageW(palette, WM_LBUTTONUP, 0, at);
    ExpectOneNotification(PaletteColours()[12]);
    ExpectClosed(palette);
}

TEST_F(ColourPickerTest, MouseOverItemHighlightsIt) {
    HWND palette = ClickPicker();
    ASSERT_NE(palette, nullptr);
    // kNoPaletteItem is checked at (-20, -20), outside the palette, where no item is highlighted.
    for (int item : {0, 9, kMoreColoursItem, kNoPaletteItem}) {
        POINT pt = item == kNoPaletteItem ? POINT{-20, -20} : Centre(PaletteItemRect(palette, item));
        SendMessageW(palette, WM_MOUSEMOVE, 0, PointParam(pt));
        EXPECT_EQ(PaletteHotItem(palette), item);
    }
    EXPECT_TRUE(notes_.empty());
}

// Space, Enter, F4 and Alt+Down open the drop-down; a plain Down, Left or a letter must not.
TEST_F(ColourPickerTest, KeysThatOpenTheDropDown) {
    struct Case {
        const char* name;
        UINT key;
        bool alt;
    };
    for (const Case& c : {Case{"Space", VK_SPACE, false}, Case{"Enter", VK_RETURN, false}, Case{"F4", VK_F4, false},
                          Case{"Alt+Down", VK_DOWN, true}}) {
        SCOPED_TRACE(c.name);
        Press(c.key, c.alt);
        HWND palette = GetPickerPalette(picker_);
        ASSERT_NE(palette, nullptr);
        Press(VK_ESCAPE);
        ExpectClosed(palette);
    }
    for (UINT key : {UINT(VK_DOWN), UINT(VK_LEFT), UINT('A')}) {
        Press(key);
        EXPECT_EQ(GetPickerPalette(picker_), nullptr) << key;
    }
    EXPECT_TRUE(notes_.empty());
}

TEST_F(ColourPickerTest, ArrowKeysMoveAndEnterOrSpaceChooses) {
    // The index of the first swatch in the bottom row of the grid.
    constexpr int kLastRow = (kPaletteRows - 1) * kPaletteColumns;
    struct Case {
        const char* name;
        COLORREF start;
        std::vector<UINT> keys;
        int chosen;
    };
    // Traces: from item 0, Right gives 1 and Down gives kPaletteColumns + 1. From the last item of
    // row 0, Right gives kPaletteColumns, the start of row 1. From kLastRow + 3, Down leaves the
    // grid and Up comes back to column 3.
    const Case cases[] = {
        {"right then down", PaletteColours()[0], {VK_RIGHT, VK_DOWN, VK_RETURN}, kPaletteColumns + 1},
        {"no colour marked: down starts at the first", kOffPalette, {VK_DOWN, VK_RETURN}, 0},
        {"left stops at the first", PaletteColours()[0], {VK_LEFT, VK_UP, VK_SPACE}, 0},
        {"right runs on into the next row",
         PaletteColours()[kPaletteColumns - 1],
         {VK_RIGHT, VK_RETURN},
         kPaletteColumns},
        {"down past the grid and back up keeps the column",
         PaletteColours()[kLastRow + 3],
         {VK_DOWN, VK_UP, VK_RETURN},
         kLastRow + 3},
        {"right stops at the last",
         PaletteColours()[kPaletteSwatchCount - 1],
         {VK_RIGHT, VK_SPACE},
         kPaletteSwatchCount - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes_.clear();
        SetPickerColour(picker_, c.start);
        // F4 opens without choosing anything. The keys that follow are still sent to the picker,
        // which keeps focus while the palette is open.
        Press(VK_F4);
        HWND palette = GetPickerPalette(picker_);
        ASSERT_NE(palette, nullptr);
        for (UINT key : c.keys) Press(key);
        ExpectOneNotification(PaletteColours()[c.chosen]);
        ExpectClosed(palette);
    }
}

// An auto-repeat of the Space that opened the palette is ignored, even after the mark has moved to
// another item.
TEST_F(ColourPickerTest, HeldSpaceThatOpenedThePaletteDoesNotChoose) {
    Press(VK_SPACE);
    HWND palette = GetPickerPalette(picker_);
    ASSERT_NE(palette, nullptr);
    Press(VK_RIGHT);
    Press(VK_SPACE, false, true);
    EXPECT_EQ(GetPickerPalette(picker_), palette);
    EXPECT_TRUE(notes_.empty());
}

struct DialogCall {
    HWND owner;
    COLORREF initial;
};

// The same-colour case still notifies because the dialog returned a colour. Cancelled cases must
// leave the colour and notes_ untouched, whether "其他颜色..." was reached by mouse or by keyboard.
TEST_F(ColourPickerTest, MoreColoursRunsTheDialogAndNotifiesOnlyWhenItReturnsAColour) {
    struct Case {
        const char* name;
        std::optional<COLORREF> answer;
        bool byKeyboard;
    };
    const Case cases[] = {
        {"a new colour", RGB(1, 2, 3), false},
        {"the same colour", kOffPalette, false},
        {"cancelled", std::nullopt, false},
        {"a new colour, reached by keyboard", RGB(250, 100, 5), true},
        {"cancelled, reached by keyboard", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes_.clear();
        SetPickerColour(picker_, kOffPalette);
        std::vector<DialogCall> calls;
        bool paletteGoneDuringDialog = false;
        // Records each call and checks, while the dialog runs, that the palette is already closed
        // and no window holds the capture.
        UseDialog([&](HWND owner, COLORREF initial) {
            calls.push_back({owner, initial});
            paletteGoneDuringDialog = GetPickerPalette(picker_) == nullptr && GetCapture() == nullptr;
            return c.answer;
        });
        HWND palette = ClickPicker();
        ASSERT_NE(palette, nullptr);
        if (c.byKeyboard) {
            Press(VK_UP);  // nothing marked: up goes to the item below the grid
            Press(VK_RETURN);
        } else {
            ClickItem(palette, kMoreColoursItem);
        }
        ASSERT_EQ(calls.size(), 1u);
        // The dialog is owned by the picker's parent, not by the picker or the palette.
        EXPECT_EQ(calls[0].owner, parent_);
        EXPECT_EQ(calls[0].initial, kOffPalette);
        EXPECT_TRUE(paletteGoneDuringDialog);
        ExpectClosed(palette);
        if (c.answer) {
            ExpectOneNotification(*c.answer);
        } else {
            EXPECT_TRUE(notes_.empty());
            EXPECT_EQ(GetPickerColour(picker_), kOffPalette);
        }
    }
}

// initial starts at 1 so that the check fails if the dialog is never called.
TEST_F(ColourPickerTest, DialogStartsFromTheRgbPartOfTheColour) {
    COLORREF initial = 1;
    UseDialog([&](HWND, COLORREF colour) {
        initial = colour;
        return std::optional<COLORREF>();
    });
    // The high byte 0x01 is dropped for the dialog: 0x01070809 starts it at 0x00070809, which is
    // RGB(9, 8, 7).
    SetPickerColour(picker_, 0x01000000 | RGB(9, 8, 7));
    ClickItem(ClickPicker(), kMoreColoursItem);
    EXPECT_EQ(initial, RGB(9, 8, 7));
}

// Neither mouse nor keys may open a palette; FindWindowW confirms that no window of the palette
// class exists. Setting the colour from code still works while disabled.
TEST_F(ColourPickerTest, DisabledPickerDoesNotOpenButKeepsItsColour) {
    EnableWindow(picker_, FALSE);
    SendMessageW(picker_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 11));
    SendMessageW(picker_, WM_LBUTTONUP, 0, MAKELPARAM(40, 11));
    Press(VK_SPACE);
    Press(VK_RETURN);
    Press(VK_F4);
    Press(VK_DOWN, true);
    EXPECT_EQ(GetPickerPalette(picker_), nullptr);
    EXPECT_EQ(FindWindowW(kColourPaletteClass, nullptr), nullptr);

    SetPickerColour(picker_, RGB(10, 20, 30));
    EXPECT_EQ(GetPickerColour(picker_), RGB(10, 20, 30));
    EXPECT_TRUE(notes_.empty());
}

// Values with a nonzero high byte, such as 0x02123456, read back unchanged. CPM_GETCOLOUR and
// CPM_SETCOLOUR (colour in wParam) must agree with the helper functions.
TEST_F(ColourPickerTest, ColourSetFromCodeReadsBackExactlyAndNotifiesNothing) {
    for (COLORREF colour :
         {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 214, 0), RGB(1, 2, 3), RGB(0, 0, 255), COLORREF(0x02123456)}) {
        SetPickerColour(picker_, colour);
        EXPECT_EQ(GetPickerColour(picker_), colour);
        EXPECT_EQ(COLORREF(SendMessageW(picker_, CPM_GETCOLOUR, 0, 0)), colour);
        SendMessageW(picker_, CPM_SETCOLOUR, RGB(7, 7, 7), 0);
        EXPECT_EQ(GetPickerColour(picker_), RGB(7, 7, 7));
    }
    EXPECT_TRUE(notes_.empty());
}

// Destroying the picker while the palette is open takes the palette and its capture with it, and
// sends no notification.
TEST_F(ColourPickerTest, DestroyingAnOpenPickerDestroysItsPalette) {
    HWND palette = ClickPicker();
    ASSERT_NE(palette, nullptr);
    DestroyWindow(picker_);
    EXPECT_FALSE(IsWindow(palette));
    EXPECT_NE(GetCapture(), palette);
    EXPECT_TRUE(notes_.empty());
}

// The parent is shifted so the picker's client origin sits 40 pixels above the bottom of the work
// area; the palette then cannot fit below and must open with its bottom edge on the picker's top.
TEST_F(ColourPickerTest, PaletteOpensAbovePickerNearTheBottomOfTheWorkArea) {
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame;
    GetWindowRect(parent_, &frame);
    POINT pickerOnScreen{0, 0};
    MapWindowPoints(picker_, nullptr, &pickerOnScreen, 1);
    // Move the window so the picker's top sits 40 pixels above the work area's bottom.
    SetWindowPos(parent_, nullptr, frame.left, frame.top + (work.bottom - 40 - pickerOnScreen.y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    HWND palette = ClickPicker();
    ASSERT_NE(palette, nullptr);
    RECT pickerRect, paletteRect;
    GetWindowRect(picker_, &pickerRect);
    GetWindowRect(palette, &paletteRect);
    EXPECT_EQ(pickerRect.top, work.bottom - 40);
    EXPECT_EQ(paletteRect.bottom, pickerRect.top);
    EXPECT_EQ(paletteRect.left, pickerRect.left);
}

// With a 154 by 130 palette: 870 + 130 = 1000 just fits below; 871 + 130 = 1001 does not, so the
// palette goes above at 848 - 130 = 718. On the right, 1200 + 154 > 1280, so x becomes 1280 - 154
// = 1126. In a work area 200 high, neither 113 + 130 nor 90 - 130 fits, so it stays below.
TEST(PlacePalette, BelowThenAboveAndInsideTheWorkArea) {
    const SIZE size{154, 130};
    const RECT work{0, 0, 1280, 1000};
    struct Case {
        const char* name;
        RECT anchor;
        RECT workArea;
        POINT expected;
    };
    const Case cases[] = {
        {"room below", {100, 100, 186, 123}, work, {100, 123}},
        {"just fits below", {100, 847, 186, 870}, work, {100, 870}},
        {"no room below", {100, 848, 186, 871}, work, {100, 718}},
        {"past the right edge", {1200, 100, 1286, 123}, work, {1126, 123}},
        {"left of the work area", {-50, 100, 36, 123}, work, {0, 123}},
        {"a second monitor on the left", {-500, 100, -414, 123}, {-1280, 0, 0, 1000}, {-500, 123}},
        {"no room either way stays below", {100, 90, 186, 113}, {0, 0, 1280, 200}, {100, 113}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const POINT at = PlacePalette(c.anchor, size, c.workArea);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

// Renders a window's client area into a 32-bit bitmap and reads pixels from it.
class ClientImage {
public:
    // The negative biHeight makes the bitmap top-down, so row 0 is the top and a pixel sits at y *
    // width + x. WM_PRINTCLIENT has the window paint its client area into the memory DC, and
    // GdiFlush finishes drawing before the bits are read.
    explicit ClientImage(HWND hwnd) {
        GetClientRect(hwnd, &rect_);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = rect_.right;
        info.bmiHeader.biHeight = -rect_.bottom;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
        bitmap_.reset(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0));
        const SelectedObject printed(dc.get(), bitmap_.get());
        SendMessageW(hwnd, WM_PRINTCLIENT, WPARAM(dc.get()), PRF_CLIENT);
        GdiFlush();
    }
    COLORREF At(POINT pt) const {
        // DIB pixels are stored as 0x00RRGGBB; RGB reorders them into a COLORREF, so a pixel
        // 0x00FF0000 reads as RGB(255, 0, 0).
        const DWORD px = bits_[pt.y * rect_.right + pt.x];
        return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
    }

private:
    RECT rect_{};
    UniqueBitmap bitmap_;  // its pixels stay readable after the DC is gone
    DWORD* bits_ = nullptr;
};

// The point (35, 11) is taken inside the face's swatch. A colour with high byte 0x01 must show the
// same pixel as SwatchRgb gives for it.
TEST_F(ColourPickerTest, FaceShowsTheRgbPartOfItsColour) {
    const POINT swatchMiddle{35, 11};
    for (COLORREF colour :
         {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 214, 0), COLORREF(0x01000000 | RGB(255, 0, 0))}) {
        SetPickerColour(picker_, colour);
        EXPECT_EQ(ClientImage(picker_).At(swatchMiddle), SwatchRgb(colour)) << std::hex << colour;
    }
}

// A disabled blue swatch must land between pure blue and the button face: red rises above 0 but
// stays below the face's red, and blue drops below 255 but stays above the face's blue.
TEST_F(ColourPickerTest, DisabledFaceDimsTheSwatchTowardsTheButtonFace) {
    const POINT swatchMiddle{35, 11};
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    SetPickerColour(picker_, RGB(0, 0, 255));
    EnableWindow(picker_, FALSE);
    const COLORREF shown = ClientImage(picker_).At(swatchMiddle);
    EXPECT_NE(shown, RGB(0, 0, 255));
    EXPECT_GT(GetRValue(shown), 0);
    EXPECT_LT(GetRValue(shown), GetRValue(face));
    EXPECT_LT(GetBValue(shown), 255);
    EXPECT_GT(GetBValue(shown), GetBValue(face));
}

// Reads the centre pixel of every swatch in one rendering of the open palette, which ties the
// painted grid to the order of PaletteColours.
TEST_F(ColourPickerTest, EachPaletteItemShowsTheColourItChooses) {
    HWND palette = ClickPicker();
    ASSERT_NE(palette, nullptr);
    ClientImage image(palette);
    for (int item = 0; item < kPaletteSwatchCount; ++item) {
        EXPECT_EQ(image.At(Centre(PaletteItemRect(palette, item))), PaletteColours()[item]) << item;
    }
}

}  // namespace
}  // namespace tw::ui
