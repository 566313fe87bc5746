// The 21 font-name lists filled from the system's real font families.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "platform/dc_scope.h"
#include "platform/font_enum.h"
#include "platform/text.h"
#include "platform/window_text.h"
#include "scheme/float_text_page.h"
#include "tests/win/text_extent.h"
#include "ui/main_window/font_lists.h"

namespace tw::ui {
namespace {

// Enumeration callback: the LPARAM is the caller's vector of names, and each reported face name is
// appended as it comes, repeats included. Returning 1 keeps the enumeration going to the end.
int CALLBACK AppendAnsiFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM lp) {
    reinterpret_cast<std::vector<std::string>*>(lp)->push_back(font->lfFaceName);
    return 1;
}

// What the lists should hold, straight from the system's ANSI enumeration: last first,
// neighbours that repeat a name dropped.
std::vector<std::string> ExpectedList() {
    std::vector<std::string> raw;
    const WindowDc screen;
    LOGFONTA all{};
    all.lfCharSet = DEFAULT_CHARSET;
    // With DEFAULT_CHARSET and an empty face name, every family is reported, once for each
    // character set it supports. That is why one name can arrive several times in a row.
    EnumFontFamiliesExA(screen.get(), &all, AppendAnsiFamily, reinterpret_cast<LPARAM>(&raw), 0);
    std::vector<std::string> expected;
    std::string previous;
    // The walk runs from the back and compares each name only with its neighbour. Raw {A, A, B}
    // gives {B, A}, while {A, B, A} keeps all three as {A, B, A}.
    for (auto it = raw.rbegin(); it != raw.rend(); ++it) {
        if (*it != previous) expected.push_back(*it);
        previous = *it;
    }
    return expected;
}

// Reads each entry back through the wide messages and narrows it to ANSI, so the result compares
// directly with the ANSI enumeration.
std::vector<std::string> Items(HWND combo) {
    std::vector<std::string> items;
    const int count = int(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // The +1 leaves room for the terminator CB_GETLBTEXT writes. The resize then trims the
        // string to the length that message returns.
        std::wstring item(std::size_t(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
        item.resize(std::size_t(SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
        items.push_back(NarrowAnsi(item));
    }
    return items;
}

// The 21 font-name boxes as the window makes them: editable drop-downs, not sorted,
// showing "Arial", in one shared top-level window (Wine destroys shown windows slowly).
class FontListsTest : public testing::Test {
protected:
    // One parent serves the whole suite, and SW_SHOWNA shows it without activating it.
    static void SetUpTestSuite() {
        parent_ = CreateWindowExW(0, L"STATIC", L"font lists test", WS_OVERLAPPED | WS_CAPTION, 100, 100, 900, 200,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ShowWindow(parent_, SW_SHOWNA);
    }
    static void TearDownTestSuite() { DestroyWindow(parent_); }

    // Every test gets fresh boxes, keyed by the same ControlName that Box(page) looks up. The
    // 200-pixel height is the room given to the dropped list.
    void SetUp() override {
        for (int page = 1; page <= kPageCount; ++page) {
            HWND box =
                CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, (page - 1) * 40,
                                10, 86, 200, parent_, nullptr, GetModuleHandleW(nullptr), nullptr);
            SetWindowTextW(box, L"Arial");
            boxes_[ControlName(StyleField::FontName, page)] = box;
        }
    }

    void TearDown() override {
        // Clearing the map keeps handles destroyed here from reaching the next test through Box().
        for (auto& [name, box] : boxes_) DestroyWindow(box);
        boxes_.clear();
    }

    // Returns the boxes in page order 1..kPageCount, the order AddFontNames receives them in.
    std::vector<HWND> Boxes() {
        std::vector<HWND> boxes;
        for (int page = 1; page <= kPageCount; ++page) boxes.push_back(Box(page));
        return boxes;
    }

    // at() throws for a page that has no box, instead of handing back a null window.
    HWND Box(int page) { return boxes_.at(ControlName(StyleField::FontName, page)); }

    static inline HWND parent_ = nullptr;
    std::map<std::string, HWND> boxes_;
};

TEST_F(FontListsTest, EveryListHoldsTheSystemFontsLastReportedFirst) {
    AddFontNames(Boxes(), SystemFontList());
    const std::vector<std::string> expected = ExpectedList();
    // Without this check, an empty system list would make every comparison below pass against
    // empty boxes.
    ASSERT_FALSE(expected.empty()) << "the prefix reports no fonts at all";
    for (int page = 1; page <= kPageCount; ++page) {
        SCOPED_TRACE(page);
        const std::vector<std::string> items = Items(Box(page));
        EXPECT_EQ(items, expected);
        // 31 characters is the most a LOGFONT face name holds before its terminator, so the check
        // shows every item fits one.
        for (const std::string& item : items) EXPECT_LE(item.size(), 31u) << item;
        EXPECT_EQ(WindowText(Box(page)), L"Arial");
    }
}

TEST_F(FontListsTest, NamesAreAddedBehindExistingItemsAndLeaveTheEditTextAlone) {
    // Box 5 already has an item before the names are added, and box 7 gets a non-ASCII edit text.
    // Together they show what is kept as it was.
    SendMessageW(Box(5), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Earlier"));
    SetWindowTextW(Box(7), L"宋体");
    AddFontNames(Boxes(), {"Zeta", "\xCB\xCE\xCC\xE5", "Alpha"});  // 宋体 in GBK
    const std::vector<std::string> added = {"Zeta", "\xCB\xCE\xCC\xE5", "Alpha"};
    EXPECT_EQ(Items(Box(1)), added);
    EXPECT_EQ(Items(Box(21)), added);
    // The added names follow the earlier item in the order given, so the boxes are not sorted.
    EXPECT_EQ(Items(Box(5)), (std::vector<std::string>{"Earlier", "Zeta", "\xCB\xCE\xCC\xE5", "Alpha"}));
    EXPECT_EQ(WindowText(Box(7)), L"宋体");
    EXPECT_EQ(WindowText(Box(8)), L"Arial");
    EXPECT_TRUE(IsWindowVisible(Box(1)));
}

// An empty list changes nothing, and the boxes still take the names that come after it.
TEST_F(FontListsTest, NoFontsLeaveTheListsEmptyAndTheTextsAsTheyWere) {
    AddFontNames(Boxes(), {});
    for (int page = 1; page <= kPageCount; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(SendMessageW(Box(page), CB_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(WindowText(Box(page)), L"Arial");
        EXPECT_TRUE(IsWindowVisible(Box(page)));
    }
    // A later non-empty call still fills every box, so the empty call left nothing behind that
    // blocks it.
    AddFontNames(Boxes(), {"Zeta", "Alpha"});
    for (int page = 1; page <= kPageCount; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Items(Box(page)), (std::vector<std::string>{"Zeta", "Alpha"}));
        EXPECT_EQ(WindowText(Box(page)), L"Arial");
    }
}

TEST_F(FontListsTest, OpenListsAreAsWideAsTheLongestNameButNoWiderThanTheScreen) {
    AddFontNames(Boxes(), {"Arial", "DejaVu Serif Condensed Bold Italic", "Tahoma"});
    const int longest = test::TextExtentIn(Box(1), L"DejaVu Serif Condensed Bold Italic").cx;
    for (int page = 1; page <= kPageCount; ++page) {
        SCOPED_TRACE(page);
        // The open list must fit the widest name plus a vertical scroll bar.
        EXPECT_GE(SendMessageW(Box(page), CB_GETDROPPEDWIDTH, 0, 0), longest + GetSystemMetrics(SM_CXVSCROLL));
        RECT closed{};
        GetWindowRect(Box(page), &closed);
        EXPECT_EQ(closed.right - closed.left, 86);  // the closed box keeps its size
    }
    // 400 'W's are wider than any screen, so the dropped width is capped at exactly the screen
    // width.
    AddFontNames(Boxes(), {std::string(400, 'W')});
    EXPECT_EQ(SendMessageW(Box(3), CB_GETDROPPEDWIDTH, 0, 0), GetSystemMetrics(SM_CXSCREEN));
}

TEST(SystemFontList, MatchesTheEnumerationAndFitsFaceNames) {
    const std::vector<std::string> names = SystemFontList();
    EXPECT_EQ(names, ExpectedList());
    // Besides matching the enumeration, the list never holds the same name twice in a row.
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_NE(names[i], names[i - 1]);
}

}  // namespace
}  // namespace tw::ui
