// The live preview of the main window: each page's seven font-control events restyle that
// page's label and no other, in the font the page's controls describe.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "cfg/rgb_text.h"
#include "platform/text.h"
#include "scheme/official_values.h"
#include "tests/win/gdi_object_counter.h"
#include "tests/win/main_window_test_util.h"
#include "ui/widgets/preview_label.h"

namespace tw::test {
namespace {

// Compared byte for byte with lfFaceName, which PreviewFont reads through GetObjectA in the ANSI
// code page.
const std::string kSongTi = "\xCB\xCE\xCC\xE5";  // 宋体 in GBK

// The control of a page value on the shared window.
HWND Field(StyleField field, int page) { return SharedMainWindow::Get()->Control(ControlName(field, page)); }

// Every test starts from the official values, so toggles such as bold flip from a known state.
class MainWindowPreviewTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        W().RestoreOfficialValues();
    }
    void TearDown() override {
        // Clears the items that tests add to these pages' combo lists, together with their edit
        // text, before the values are restored.
        for (int page : {7, 12}) SendMessageW(C(ControlName(StyleField::FontName, page)), CB_RESETCONTENT, 0, 0);
        // The window may be missing when set-up failed, so values are restored only if it exists.
        if (window_) W().RestoreOfficialValues();
    }
};

// One user action on the page and its expected effect on the page's preview.
struct EventCase {
    const char* event;
    std::function<void(int page)> act;
    // Preview updates the action must cause; the counter sees four fonts for each one.
    int updates;
    // What the page's preview shows afterwards, starting from the official values of page 7.
    const char* face;
    int weight;
    bool italic;
    int points;
    COLORREF colour;
};

TEST_F(MainWindowPreviewTest, EachFontEventRestylesOnlyItsOwnPage) {
    constexpr int kPage = 7;  // official: Arial, bold, 12 points, 255 0 30
    const COLORREF official = RGB(255, 0, 30);
    // Swatch 17, the one the colour case clicks through ChooseSwatch.
    const COLORREF swatch = ui::PaletteColours()[17];
    // Every case starts from page 7's official style, so a bold click turns weight 700 into 0 and
    // an italic click turns italic on.
    const std::vector<EventCase> cases = {
        {"bold clicked", [](int p) { SendMessageW(Field(StyleField::Bold, p), BM_CLICK, 0, 0); }, 1, "Arial", 0, false,
         12, official},
        {"italic clicked", [](int p) { SendMessageW(Field(StyleField::Italic, p), BM_CLICK, 0, 0); }, 1, "Arial", 700,
         true, 12, official},
        {"size text changed", [](int p) { SetWindowTextW(Field(StyleField::FontSize, p), L"20"); }, 1, "Arial", 700,
         false, 20, official},
        {"name typed letter by letter",
         [](int p) {
             HWND combo = Field(StyleField::FontName, p);
             // With the text emptied quietly, the two typed letters give two updates and leave the
             // face "Ar".
             SetWindowTextW(combo, L"");  // set by the program: no event
             Type(ComboEdit(combo), L"Ar");
         },
         2, "Ar", 700, false, 12, official},
        {"list item chosen and list closed",
         [](int p) {
             HWND combo = Field(StyleField::FontName, p);
             SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(L"Courier New"));
             SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(L"Tahoma"));
             // The list is unsorted, so Down selects the first added item, Courier New, and Enter
             // closes the list; choosing and closing make two updates.
             SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
             SendMessageW(combo, WM_KEYDOWN, VK_DOWN, 0);
             SendMessageW(combo, WM_KEYDOWN, VK_RETURN, 0);
         },
         2, "Courier New", 700, false, 12, official},
        {"list closed without a choice",
         [](int p) {
             HWND combo = Field(StyleField::FontName, p);
             SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(L"Courier New"));
             // Opening and closing without a choice makes one update, and the face stays the
             // restored "Arial".
             SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
             SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
         },
         1, "Arial", 700, false, 12, official},
        {"colour chosen in the palette", [](int p) { ChooseSwatch(Field(StyleField::Color, p), 17); }, 1, "Arial", 700,
         false, 12, swatch},
    };
    // Page 7 is shown while its controls are used; page 1 is selected again at the end for later
    // tests.
    SelectPage(W(), kPage);
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.event);
        // Removes the items that an earlier case added, so that Courier New is again the first and
        // only item where a case adds it.
        SendMessageW(Field(StyleField::FontName, kPage), CB_RESETCONTENT, 0, 0);  // empties the edit field too
        W().RestoreOfficialValues();
        const auto before = AllPreviewFonts(W());
        // The counter is created after the restore, so the fonts built by the restore are not
        // counted.
        PreviewUpdateCounter counter;
        // Without the hook, the count would stay zero and every font check below would mean
        // nothing.
        ASSERT_TRUE(counter.Active());
        c.act(kPage);
        // Handles any messages the action posted before the fonts are counted.
        PumpMessages();
        // Each update builds four fonts: two updates give 8.
        EXPECT_EQ(counter.Fonts(), 4 * c.updates);
        const auto after = AllPreviewFonts(W());
        for (int n = 1; n <= kPageCount; ++n)
            EXPECT_EQ(after[std::size_t(n)] != before[std::size_t(n)], n == kPage) << "page " << n;
        const LOGFONTA lf = PreviewFont(W(), kPage);
        EXPECT_EQ(std::string(lf.lfFaceName), c.face);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic != 0, c.italic);
        // HeightOfPoints gives -MulDiv(points, dpi, 72); at 96 DPI, 12 points become -16.
        EXPECT_EQ(lf.lfHeight, HeightOfPoints(c.points));
        EXPECT_EQ(ui::GetPreviewTextColour(W().Control(PreviewLabelName(kPage))), c.colour);
    }
    SelectPage(W(), 1);
}

TEST_F(MainWindowPreviewTest, EveryPageBindsItsOwnEvents) {
    for (int page = 1; page <= kPageCount; ++page) {
        SCOPED_TRACE(page);
        const auto before = AllPreviewFonts(W());
        PreviewUpdateCounter counter;
        SendMessageW(Field(StyleField::Italic, page), BM_CLICK, 0, 0);
        SetWindowTextW(Field(StyleField::FontSize, page), L"30");
        const auto after = AllPreviewFonts(W());
        // Two events on one page give eight fonts, that is two updates.
        EXPECT_EQ(counter.Updates(), 2);
        for (int n = 1; n <= kPageCount; ++n) EXPECT_EQ(after[std::size_t(n)] != before[std::size_t(n)], n == page);
        // The italic click is the page's first since the set-up restore, so italic goes from 0 to
        // 1.
        EXPECT_EQ(PreviewFont(W(), page).lfItalic, 1);
        EXPECT_EQ(PreviewFont(W(), page).lfHeight, HeightOfPoints(30));
    }
}

TEST_F(MainWindowPreviewTest, SizeTextsGiveTheirPointSizes) {
    struct Case {
        const wchar_t* text;
        int points;
    };
    // Each row gives a text and the point size the update must read from it. Reading stops at the
    // first non-digit ("12.5" gives 12, "1-2" gives 1) and skips a leading space. Negative values
    // give 0, as does "2147483648", which wraps to a negative value. Full-width digits count as
    // digits. Wrapping is modulo 2^32: 99999999999 − 23×4294967296 = 1215752191, and 4294967308 =
    // 2^32 + 12.
    const Case cases[] = {
        {L"", 0},
        {L"0", 0},
        {L"12", 12},
        {L"12.5", 12},
        {L" 14", 14},
        {L"abc", 0},
        {L"1-2", 1},
        {L"-3", 0},
        {L"１６", 16},
        {L"+7", 7},
        // Read in 32 bits without an overflow check: the digits wrap.
        {L"99999999999", 1215752191},
        {L"-2147483648", 0},
        {L"2147483648", 0},
        {L"4294967308", 12},
    };
    HWND size = Field(StyleField::FontSize, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(NarrowUtf8(c.text));
        PreviewUpdateCounter counter;
        SetWindowTextW(size, c.text);
        // Every change of text causes exactly one update, even when the size read is 0.
        EXPECT_EQ(counter.Updates(), 1);
        EXPECT_EQ(PreviewFont(W(), 3).lfHeight, HeightOfPoints(c.points));
    }
}

TEST_F(MainWindowPreviewTest, FontNamesOutsideOneTo31BytesFallBackToSongTi) {
    struct Case {
        std::wstring name;
        std::string face;  // GBK
    };
    // Fifteen characters that take two bytes each, 30 bytes in all, so one more wide character
    // passes the limit and one more ASCII letter reaches 31 bytes exactly.
    const std::wstring fifteen = L"黑体黑体黑体黑体黑体黑体黑体黑";
    const Case cases[] = {
        {L"", kSongTi},
        {fifteen + L"体", kSongTi},                    // 16 characters, 32 bytes
        {fifteen + L"x", NarrowAnsi(fifteen + L"x")},  // 31 bytes
        {std::wstring(10000, L'x'), kSongTi},
        {L"NoSuchFontAnywhere", "NoSuchFontAnywhere"},
    };
    HWND combo = Field(StyleField::FontName, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        SetWindowTextW(combo, c.name.c_str());
        // Setting text from the program raises no event, so the update is called directly.
        W().UpdatePreview(12);
        EXPECT_EQ(std::string(PreviewFont(W(), 12).lfFaceName), c.face);
    }
}

TEST_F(MainWindowPreviewTest, ValuesOutsideThePreviewLeaveItAlone) {
    SelectPage(W(), 12);
    const auto before = AllPreviewFonts(W());
    const COLORREF colour = ui::GetPreviewTextColour(C(PreviewLabelName(12)));
    PreviewUpdateCounter counter;
    // Outline, outline colour, shadow, priority, decay and scroll speed, on this page and on page
    // 1, are values that no preview font depends on.
    SendMessageW(Field(StyleField::Outline, 12), BM_CLICK, 0, 0);
    ChooseSwatch(Field(StyleField::OutlineColor, 12), 3);
    ui::SetPickerColour(Field(StyleField::ShadowColor, 12), RGB(9, 9, 9));
    // SetPickerColour raises no event, so the preview colour must stay as it was.
    ui::SetPickerColour(Field(StyleField::Color, 12), RGB(9, 9, 9));  // set by the program: no event
    SetWindowTextW(Field(StyleField::Priority, 12), L"9");
    SetWindowTextW(Field(StyleField::Decay, 12), L"0.5");
    SetWindowTextW(Field(StyleField::ScrollSpeed, 1), L"99");
    SetWindowTextW(Field(StyleField::Decay, 1), L"9.9");
    PumpMessages();
    // Selecting the page happens while the counter lives, so it must build no font either.
    SelectPage(W(), 1);
    EXPECT_EQ(counter.Fonts(), 0);
    EXPECT_EQ(AllPreviewFonts(W()), before);
    EXPECT_EQ(ui::GetPreviewTextColour(C(PreviewLabelName(12))), colour);
    // This confirms that the swatch click reached the picker, so no update came about even though
    // the event did fire.
    EXPECT_EQ(ui::GetPickerColour(Field(StyleField::OutlineColor, 12)), ui::PaletteColours()[3]);
}

TEST_F(MainWindowPreviewTest, RestoreShowsEachPagesOfficialStyle) {
    SetWindowTextW(Field(StyleField::FontName, 5), L"Tahoma");
    SendMessageW(Field(StyleField::Italic, 5), BM_CLICK, 0, 0);
    // A single restore must undo the changes on page 5 and set every page's style from its own
    // official row.
    W().RestoreOfficialValues();
    for (int page = 1; page <= kPageCount; ++page) {
        SCOPED_TRACE(page);
        const OfficialPage& o = OfficialValues(page);
        const LOGFONTA lf = PreviewFont(W(), page);
        EXPECT_EQ(std::string(lf.lfFaceName), "Arial");
        EXPECT_EQ(lf.lfWeight, 700);
        EXPECT_EQ(lf.lfItalic, 0);
        // The official size is text, read with stoi; the colour text is converted by
        // RgbTextToColor.
        EXPECT_EQ(lf.lfHeight, HeightOfPoints(std::stoi(std::string(o.fontSize))));
        EXPECT_EQ(ui::GetPreviewTextColour(C(PreviewLabelName(page))), RgbTextToColor(o.color));
    }
}

TEST_F(MainWindowPreviewTest, ManyUpdatesLeaveNoGdiObjectBehind) {
    GdiObjectCounter counter;
    // 10000 updates build at least 40000 fonts, four each.
    for (int i = 0; i < 10000; ++i) W().UpdatePreview(4);
    PumpMessages();  // the label repaints once
    // Runs any paint still pending while the counter lives, so the objects created for painting
    // are counted too.
    UpdateWindow(W().Hwnd());
    EXPECT_GE(counter.Created(), 40000);
    // A balance of 0 means every GDI object created during the loop and the repaint was deleted
    // again.
    EXPECT_EQ(counter.Balance(), 0);
}

}  // namespace
}  // namespace tw::test
