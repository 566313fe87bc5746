// The main window's controls as the rest of the program uses them: the official values
// written into them and harvested back, the buttons and links, the size boxes' typing
// filter, and texts far outside the usual.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "cfg/cfg_text.h"
#include "cfg/harvest.h"
#include "cfg/rgb_text.h"
#include "cfg/scheme_texts.h"
#include "platform/text.h"
#include "platform/unique_handle.h"
#include "platform/window_text.h"
#include "scheme/official_values.h"
#include "tests/win/main_window_test_util.h"

namespace tw::test {
namespace {

HWND Field(StyleField field, int page) { return SharedMainWindow::Get()->Control(ControlName(field, page)); }

// Binary mode keeps the file's bytes and line endings as they are on disk, which the exact
// comparison with the built text needs; a file that cannot be opened gives an empty string.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MainWindowControlsTest : public MainWindowTest {
protected:
    // The window is shared by every test, so each test puts the official values back for the next
    // one. window_ is null only when SetUp could not get the window.
    void TearDown() override {
        if (window_) W().RestoreOfficialValues();
    }

    // Reads every control of every page back into texts, as the program does before it builds a
    // file.
    SchemeTexts Harvest() {
        SchemeTexts texts;
        HarvestScheme(W().Reader(), texts);
        return texts;
    }

    // The harvest equals the official texts: page 20's outline size reads as its ticked box,
    // and a colour as its picker holds it ("255 214 025" comes back as "255 214 25").
    void ExpectOfficialHarvest(const SchemeTexts& texts) {
        for (const FloatTextPage& page : Pages())
            for (StyleField field : kAllFields) {
                // Only fields that the page has are compared, so a missing control is never
                // expected to hold a text.
                if (!page.Has(field)) continue;
                const std::string_view official = OfficialText(page.number, field);
                const std::string expected = page.number == 20 && field == StyleField::Outline ? std::string("1")
                                             : KindOf(field) == ValueKind::Colour
                                                 ? ColorToRgbText(RgbTextToColor(official))
                                                 : std::string(official);
                // int(field) prints the enum's number, because the stream has no text for it.
                EXPECT_EQ(texts.Get(page.number, field), expected) << "page " << page.number << " field " << int(field);
            }
    }

    // Messes up a few values of every kind, disabled controls included.
    void EditEverywhere() {
        SetWindowTextW(Field(StyleField::FontName, 4), L"宋体");
        // An empty priority and a decay of "x" are texts that restoring must overwrite, not just
        // values to keep.
        SetWindowTextW(Field(StyleField::Priority, 6), L"");
        SetWindowTextW(Field(StyleField::Priority, 2), L"77");
        // BM_CLICK toggles a check box, so one click changes its state whatever state it started
        // in.
        SendMessageW(Field(StyleField::Bold, 9), BM_CLICK, 0, 0);
        SendMessageW(Field(StyleField::Outline, 20), BM_CLICK, 0, 0);
        ui::SetPickerColour(Field(StyleField::Color, 2), RGB(1, 2, 3));
        ui::SetPickerColour(Field(StyleField::ShadowColor, 13), RGB(4, 5, 6));
        SetWindowTextW(Field(StyleField::ScrollSpeed, 1), L"1");
        SetWindowTextW(Field(StyleField::Decay, 21), L"x");
    }
};

TEST_F(MainWindowControlsTest, RestoreThenHarvestGivesTheOfficialFile) {
    EditEverywhere();
    W().RestoreOfficialValues();
    const SchemeTexts texts = Harvest();
    ExpectOfficialHarvest(texts);
    // The colour comes back without the leading zero, as the picker holds it.
    EXPECT_EQ(texts.Get(9, StyleField::Color), "255 214 25");
    EXPECT_EQ(texts.Get(1, StyleField::ScrollSpeed), "45");
    EXPECT_EQ(texts.Get(1, StyleField::Decay), "2.2");
    EXPECT_EQ(SendMessageW(Field(StyleField::Outline, 20), BM_GETCHECK, 0, 0), BST_CHECKED);
    const std::string official = ReadFile(TW_TEST_DATA_DIR "/official.cfg");
    ASSERT_FALSE(official.empty());
    // EXPECT_TRUE on == reports only the message on failure, instead of printing both whole files.
    EXPECT_TRUE(BuildCfgText(texts) == official) << "the built file differs from official.cfg";
}

TEST_F(MainWindowControlsTest, RestoringTwiceEqualsRestoringOnce) {
    EditEverywhere();
    W().RestoreOfficialValues();
    const std::string once = BuildCfgText(Harvest());
    W().RestoreOfficialValues();
    EXPECT_EQ(BuildCfgText(Harvest()), once);
}

TEST_F(MainWindowControlsTest, RestoreButtonRestoresAndFileButtonsRunTheirActions) {
    EditEverywhere();
    // This goes through the button's command handling, not through a direct call, so the button's
    // wiring is what the test checks.
    SendMessageW(C("按钮_还原官方值"), BM_CLICK, 0, 0);
    ExpectOfficialHarvest(Harvest());

    ActionCounts& counts = SharedMainWindow::Counts();
    // The handler's counts add up over the whole run, so only the changes since this copy are
    // compared.
    const ActionCounts before = counts;
    SendMessageW(C("按钮_保存方案"), BM_CLICK, 0, 0);
    SendMessageW(C("按钮_直接应用方案"), BM_CLICK, 0, 0);
    SendMessageW(C("按钮_直接应用方案"), BM_CLICK, 0, 0);
    SendMessageW(C("按钮_浏览"), BM_CLICK, 0, 0);
    EXPECT_EQ(counts.save - before.save, 1);
    EXPECT_EQ(counts.apply - before.apply, 2);
    EXPECT_EQ(counts.browse - before.browse, 1);
    EXPECT_EQ(counts.showUsage, before.showUsage);
    // None of the buttons may close the window.
    EXPECT_EQ(counts.destroyed, 0);
}

TEST_F(MainWindowControlsTest, LinksActOnThePressOfTheLeftButton) {
    ActionCounts& counts = SharedMainWindow::Counts();
    const ActionCounts before = counts;
    SendMessageW(C("超级链接框1"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    // The link acts on the press. The release below must add nothing, so each click counts once.
    EXPECT_EQ(counts.showUsage - before.showUsage, 1);
    SendMessageW(C("超级链接框1"), WM_LBUTTONUP, 0, MAKELPARAM(10, 5));
    SendMessageW(C("超级链接框2"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    EXPECT_EQ(counts.showUsage - before.showUsage, 1);
    EXPECT_EQ(counts.openFontPage - before.openFontPage, 1);
}

// The colours the window gives a static control for drawing, as the control asks for them.
struct StaticColours {
    COLORREF text, background;
    bool brushIsButtonFace;
};
StaticColours ColoursOf(HWND control) {
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    // A text colour that no handler would choose. If the window did not set the colour, this value
    // would come back unchanged.
    SetTextColor(dc.get(), RGB(1, 1, 1));
    // The parent is asked as the static control asks it. The handler sets the DC's colours and
    // returns the brush for the background.
    const LRESULT brush = SendMessageW(GetParent(control), WM_CTLCOLORSTATIC, WPARAM(dc.get()), LPARAM(control));
    return {GetTextColor(dc.get()), GetBkColor(dc.get()), HBRUSH(brush) == GetSysColorBrush(COLOR_BTNFACE)};
}

TEST_F(MainWindowControlsTest, LinksTakeTheirColourAndLightBlueWhileHovered) {
    struct Case {
        const char* link;
        COLORREF colour;
    };
    for (const Case& c : {Case{"超级链接框1", RGB(0, 0, 255)}, Case{"超级链接框2", RGB(255, 0, 255)}}) {
        SCOPED_TRACE(c.link);
        HWND link = C(c.link);
        // Without SS_NOTIFY a static control is transparent to hit-testing, and its mouse messages
        // go to the parent instead.
        EXPECT_TRUE(GetWindowLongPtrW(link, GWL_STYLE) & SS_NOTIFY);
        EXPECT_EQ(ColoursOf(link).text, c.colour);
        SendMessageW(link, WM_MOUSEMOVE, 0, MAKELPARAM(20, 5));
        EXPECT_EQ(ColoursOf(link).text, RGB(51, 153, 255));
        // Leaving the link must bring back its own colour, not keep the hover blue.
        SendMessageW(link, WM_MOUSELEAVE, 0, 0);
        const StaticColours after = ColoursOf(link);
        EXPECT_EQ(after.text, c.colour);
        EXPECT_EQ(after.background, GetSysColor(COLOR_BTNFACE));
        EXPECT_TRUE(after.brushIsButtonFace);
        // The arrow is set first, so a hand cursor afterwards can only come from the link's
        // WM_SETCURSOR handling. A true result means the link handled it.
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        EXPECT_TRUE(SendMessageW(link, WM_SETCURSOR, WPARAM(link), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    }
}

TEST_F(MainWindowControlsTest, FieldLabelsDrawBlackOnTheButtonFace) {
    // A page label asks its group box, which passes the question on to the window.
    for (const char* name : {"标签1_3", "标签6_20", "选择框_粗体_3", "标签4"}) {
        SCOPED_TRACE(name);
        const StaticColours c = ColoursOf(C(name));
        EXPECT_EQ(c.text, RGB(0, 0, 0));
        EXPECT_EQ(c.background, GetSysColor(COLOR_BTNFACE));
        EXPECT_TRUE(c.brushIsButtonFace);
    }
}

TEST_F(MainWindowControlsTest, SizeBoxesDropTypedCharactersOtherThanDigitsAndMinus) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"1a2", L"12"},
        {L"-3.5", L"-35"},
        {L"１中 x+", L""},
        {L"12\b4", L"14"},  // backspace is a control character and passes
    };
    for (int page : {1, 2, 21}) {
        HWND size = Field(StyleField::FontSize, page);
        for (const Case& c : cases) {
            SCOPED_TRACE(NarrowUtf8(c.typed));
            // Each case starts from an empty box, so the texts of earlier cases do not carry over.
            SetWindowTextW(size, L"");
            Type(size, c.typed);
            EXPECT_EQ(WindowText(size), c.text);
        }
    }
    // The other boxes take any text.
    for (HWND box : {Field(StyleField::Priority, 3), Field(StyleField::Decay, 3), Field(StyleField::ScrollSpeed, 1)}) {
        SetWindowTextW(box, L"");
        Type(box, L"1a.2");
        EXPECT_EQ(WindowText(box), L"1a.2");
    }
}

TEST_F(MainWindowControlsTest, PastingIntoASizeBoxIsNotFiltered) {
    ASSERT_TRUE(OpenClipboard(W().Hwnd()));
    EmptyClipboard();
    const std::wstring text = L"1a2";
    // One more wchar_t than the text holds, for the terminating null that CF_UNICODETEXT requires.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    // After a successful SetClipboardData the clipboard owns the memory, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    // The clipboard must be closed before the edit control can open it for WM_PASTE.
    CloseClipboard();

    HWND size = Field(StyleField::FontSize, 5);
    SetWindowTextW(size, L"");
    PreviewUpdateCounter counter;
    SendMessageW(size, WM_PASTE, 0, 0);
    EXPECT_EQ(WindowText(size), L"1a2");
    EXPECT_EQ(counter.Updates(), 1);
    // The preview reads "1a2" as 1 point, the digits before the first non-digit.
    EXPECT_EQ(PreviewFont(W(), 5).lfHeight, HeightOfPoints(1));
}

TEST_F(MainWindowControlsTest, HugeAndOddTextsAreHeldAndHarvestedWhole) {
    const std::wstring digits(10000, L'9');
    const std::wstring letters(10000, L'x');
    const std::wstring chinese(5000, L'字');
    struct Case {
        StyleField field;
        int page;
        std::wstring text;
        std::string harvested;
    };
    const Case cases[] = {
        {StyleField::FontName, 1, letters, std::string(10000, 'x')},
        {StyleField::FontName, 8, chinese, NarrowAnsi(chinese)},
        {StyleField::FontSize, 2, digits, std::string(10000, '9')},
        {StyleField::FontSize, 3, L"-2147483648", "-2147483648"},
        {StyleField::FontSize, 4, L"99999999999", "99999999999"},
        {StyleField::Priority, 5, letters, std::string(10000, 'x')},
        {StyleField::FontName, 6, L"", ""},
        {StyleField::FontSize, 6, L"", ""},
    };
    for (const Case& c : cases) {
        SetWindowTextW(Field(c.field, c.page), c.text.c_str());
        // The preview is built from each odd text, which must not change what the control holds.
        W().UpdatePreview(c.page);
    }
    const SchemeTexts texts = Harvest();
    for (const Case& c : cases) EXPECT_EQ(texts.Get(c.page, c.field), c.harvested) << c.page;
    // Each 字 takes two bytes in the ANSI code page the test expects: 5000 characters become 10000
    // bytes.
    EXPECT_EQ(NarrowAnsi(chinese).size(), 10000u);
    // The four long texts add up to 4 × 10000 = 40000 bytes. A larger file means each one was
    // written whole.
    EXPECT_GT(BuildCfgText(texts).size(), 40000u);
}

}  // namespace
}  // namespace tw::test
