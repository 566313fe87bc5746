// Pages built when first needed: what the program shows and writes is the same as if every
// page had been built with the window. Each test has main windows of its own, since the
// shared one builds all its pages at once; they stay hidden, which keeps their teardown quick.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cfg/cfg_text.h"
#include "cfg/harvest.h"
#include "cfg/official_page_values.h"
#include "cfg/scheme_texts.h"
#include "platform/font_enum.h"
#include "platform/text.h"
#include "scheme/official_values.h"
#include "tests/win/quiet_handler.h"
#include "tests/win/gdi_object_counter.h"
#include "tests/win/main_window_test_util.h"
#include "ui/widgets/preview_label.h"
#include "ui/app/start_up.h"

namespace tw::test {
namespace {

std::string OfficialFile() {
    std::ifstream in(TW_TEST_DATA_DIR "/official.cfg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program's created event, and the file buttons' work done here: the text a save or an
// apply would write, and which pages existed when the button's request arrived.
class ProgramLikeHandler final : public QuietHandler {
public:
    explicit ProgramLikeHandler(std::function<void(ui::MainWindow&)> onCreated = ui::OnMainWindowCreated)
        : onCreated_(std::move(onCreated)) {}

    void OnCreated(ui::MainWindow& w) override {
        window_ = &w;
        onCreated_(w);
    }
    void Save() override { Written("save"); }
    void Apply() override { Written("apply"); }

    std::string request, text;
    int pagesBuiltAtRequest = 0;

private:
    void Written(const char* what) {
        request = what;
        pagesBuiltAtRequest = 0;
        for (int page = 1; page <= kPageCount; ++page) pagesBuiltAtRequest += window_->PageBuilt(page);
        SchemeTexts texts;
        HarvestScheme(window_->Reader(), texts);
        text = BuildCfgText(texts);
    }

    std::function<void(ui::MainWindow&)> onCreated_;
    ui::MainWindow* window_ = nullptr;
};

std::unique_ptr<ui::MainWindow> NewWindow(ui::MainWindowHandler& handler) {
    return ui::MainWindow::Create(GetModuleHandleW(nullptr), handler);
}

int BuiltPages(const ui::MainWindow& w) {
    int built = 0;
    for (int page = 1; page <= kPageCount; ++page) built += w.PageBuilt(page);
    return built;
}

std::vector<std::wstring> Items(HWND combo) {
    std::vector<std::wstring> items;
    const int count = int(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::wstring item(std::size_t(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
        item.resize(std::size_t(SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
        items.push_back(item);
    }
    return items;
}

// What a preview label shows, to compare before and after refreshing it.
struct PreviewLook {
    LOGFONTA font;
    COLORREF colour;
    bool operator==(const PreviewLook& o) const {
        return font.lfWeight == o.font.lfWeight && font.lfItalic == o.font.lfItalic &&
               font.lfHeight == o.font.lfHeight && std::string(font.lfFaceName) == o.font.lfFaceName &&
               colour == o.colour;
    }
};
PreviewLook LookOf(ui::MainWindow& w, int page) {
    return {PreviewFont(w, page), ui::GetPreviewTextColour(w.Control(PreviewLabelName(page)))};
}

TEST(LazyPages, OnlyPageOneExistsBeforeTheFirstShow) {
    ProgramLikeHandler handler;
    auto w = NewWindow(handler);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(BuiltPages(*w), 1);
    EXPECT_TRUE(w->PageBuilt(1));
    EXPECT_NE(w->Control("标签_预览_1"), nullptr);
    EXPECT_EQ(w->Control("分组框2"), nullptr);
    EXPECT_EQ(SendMessageW(w->Control("选择夹1"), TCM_GETITEMCOUNT, 0, 0), kPageCount);
    for (const char* name : {"按钮_还原官方值", "按钮_保存方案", "编辑框_游戏路径", "按钮_浏览", "超级链接框2"})
        EXPECT_NE(w->Control(name), nullptr) << name;
    // Selecting a page builds it, and only it.
    SendMessageW(w->Control("选择夹1"), TCM_SETCURFOCUS, 6, 0);
    EXPECT_TRUE(w->PageBuilt(7));
    EXPECT_EQ(GetWindowLongPtrW(w->Control("分组框7"), GWL_STYLE) & WS_VISIBLE, WS_VISIBLE);
    EXPECT_EQ(GetWindowLongPtrW(w->Control("分组框1"), GWL_STYLE) & WS_VISIBLE, 0);
    EXPECT_EQ(BuiltPages(*w), 2);
}

TEST(LazyPages, SaveOrApplyRightAfterStartWritesTheWholeOfficialFile) {
    const std::string official = OfficialFile();
    ASSERT_FALSE(official.empty());
    for (const char* button : {"按钮_保存方案", "按钮_直接应用方案"}) {
        SCOPED_TRACE(button);
        ProgramLikeHandler handler;
        auto w = NewWindow(handler);
        ASSERT_NE(w, nullptr);
        EnableWindow(w->ApplyButton(), TRUE);  // whatever the registry of this prefix says
        SendMessageW(w->Control(button), BM_CLICK, 0, 0);
        EXPECT_EQ(handler.pagesBuiltAtRequest, kPageCount);
        EXPECT_TRUE(handler.text == official) << "the written text differs from official.cfg";
    }
}

// A page first shown after the start-up restore (the created event's, applied while only page
// 1 existed) or after the restore button shows the official values, the system's font list
// and a preview that matches its controls.
TEST(LazyPages, PagesShownLaterHoldWhatTheRestorePutThere) {
    const std::vector<std::string> fonts = SystemFontList();
    ASSERT_FALSE(fonts.empty());
    ProgramLikeHandler handler;
    auto w = NewWindow(handler);
    ASSERT_NE(w, nullptr);

    // Some pages by selecting them, out of order; the rest while the program is idle.
    HWND tab = w->Control("选择夹1");
    for (int page : {3, 21, 2}) SendMessageW(tab, TCM_SETCURFOCUS, WPARAM(page - 1), 0);
    EXPECT_EQ(BuiltPages(*w), 4);
    w->BuildPagesWhenIdle();
    const DWORD giveUp = GetTickCount() + 10000;
    while (BuiltPages(*w) < kPageCount && GetTickCount() < giveUp) {
        PumpMessages();
        Sleep(1);
    }
    ASSERT_EQ(BuiltPages(*w), kPageCount);

    const std::vector<std::wstring> pageOneFonts = Items(w->FieldControl(StyleField::FontName, 1));
    EXPECT_EQ(pageOneFonts.size(), fonts.size());
    for (int page = 1; page <= kPageCount; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Items(w->FieldControl(StyleField::FontName, page)), pageOneFonts);
        EXPECT_EQ(WindowText(w->FieldControl(StyleField::FontName, page)), L"Arial");
        const PreviewLook shown = LookOf(*w, page);
        EXPECT_EQ(std::string(shown.font.lfFaceName), "Arial");
        EXPECT_EQ(shown.font.lfWeight, FW_BOLD);
        w->UpdatePreview(page);
        EXPECT_TRUE(shown == LookOf(*w, page)) << "the preview did not match its page's controls";
    }
    // Page 3 was built before page 2, yet the name both priority labels carry stays page 2's.
    EXPECT_EQ(GetParent(w->Control("标签6_2")), w->Control("分组框2"));

    SchemeTexts texts;
    HarvestScheme(w->Reader(), texts);
    EXPECT_TRUE(BuildCfgText(texts) == OfficialFile());
}

TEST(LazyPages, TheRestoreButtonReachesPagesNotYetShown) {
    // A created event that leaves the pages as the window makes them, unlike the program's.
    ProgramLikeHandler handler([](ui::MainWindow&) {});
    auto w = NewWindow(handler);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(WindowText(w->FieldControl(StyleField::FontSize, 1)), L"");
    SendMessageW(w->Control("按钮_还原官方值"), BM_CLICK, 0, 0);
    EXPECT_EQ(BuiltPages(*w), kPageCount);
    SelectPage(*w, 12);
    EXPECT_EQ(WindowText(w->FieldControl(StyleField::FontSize, 12)), WidenAnsi(OfficialText(12, StyleField::FontSize)));
    SchemeTexts texts;
    HarvestScheme(w->Reader(), texts);
    EXPECT_TRUE(BuildCfgText(texts) == OfficialFile());
}

// A scheme whose every font name is 宋体 and every page bold, else the official values.
class SongtiScheme final : public OfficialPageValues {
public:
    Bytes Text(int page, StyleField field) const override {
        return field == StyleField::FontName ? Bytes("\xCB\xCE\xCC\xE5") : OfficialPageValues::Text(page, field);
    }
    bool Checked(int page, StyleField field) const override {
        return field == StyleField::Bold || OfficialPageValues::Checked(page, field);
    }
};

TEST(LazyPages, ALoadBeforeAPageWasShownIsWhatThePageShowsLater) {
    ProgramLikeHandler handler;
    auto w = NewWindow(handler);
    ASSERT_NE(w, nullptr);
    const SongtiScheme scheme;
    w->LoadScheme(scheme);
    SelectPage(*w, 9);
    EXPECT_EQ(WindowText(w->FieldControl(StyleField::FontName, 9)), L"宋体");
    EXPECT_EQ(SendMessageW(w->FieldControl(StyleField::Bold, 9), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(std::string(PreviewFont(*w, 9).lfFaceName), "\xCB\xCE\xCC\xE5");
    SchemeTexts loaded, shown;
    HarvestScheme(scheme, loaded);
    HarvestScheme(w->Reader(), shown);
    EXPECT_EQ(BuildCfgText(shown), BuildCfgText(loaded));
}

// The same GDI objects stay alive whether the pages were built with the window or later.
TEST(LazyPages, BuildingLaterLeavesTheSameGdiObjectsAsBuildingAtOnce) {
    // The classes and the shared preview picture exist before counting starts.
    ASSERT_NE(SharedMainWindow::Get(), nullptr);
    long eager = 0, lazy = 0;
    std::unique_ptr<ui::MainWindow> eagerWindow, lazyWindow;
    ProgramLikeHandler eagerHandler([](ui::MainWindow& w) {
        w.BuildAllPages();
        ui::OnMainWindowCreated(w);
    });
    ProgramLikeHandler lazyHandler;
    {
        GdiObjectCounter counter;
        ASSERT_TRUE(counter.Counts("CreateFontIndirectA"));
        eagerWindow = NewWindow(eagerHandler);
        ASSERT_NE(eagerWindow, nullptr);
        eager = counter.Balance();
    }
    {
        GdiObjectCounter counter;
        lazyWindow = NewWindow(lazyHandler);
        ASSERT_NE(lazyWindow, nullptr);
        for (int page = 2; page <= kPageCount; ++page) SelectPage(*lazyWindow, page);
        lazyWindow->BuildAllPages();
        lazy = counter.Balance();
    }
    EXPECT_GT(eager, 0);
    EXPECT_EQ(lazy, eager);
}

}  // namespace
}  // namespace tw::test
