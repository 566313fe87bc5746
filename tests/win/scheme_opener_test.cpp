// Opening a scheme file through the real window: a dropped file, the open dialog, the
// two system-menu commands; refused and partly read files; load then harvest.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "cfg/cfg_text.h"
#include "cfg/harvest.h"
#include "cfg/official_page_values.h"
#include "cfg/file_page_values.h"
#include "platform/text.h"
#include "platform/window_text.h"
#include "tests/common/cfg_edits.h"
#include "tests/win/drop_files.h"
#include "tests/win/main_window_fixture.h"
#include "tests/win/temp_folder.h"
#include "ui/widgets/colour_picker.h"
#include "ui/main_window/system_menu.h"
#include "ui/app/usage_window.h"

namespace tw::test {
namespace {

using F = StyleField;
using ui::GetPickerColour;

// Box stores what an information box was given, without the icon.
struct Box {
    HWND owner;
    std::wstring text, title;
};

// Every question is answered No, and only information boxes are recorded.
class RecordingBoxes final : public MessageBoxes {
public:
    void Inform(HWND owner, std::wstring_view text, std::wstring_view title, BoxIcon) override {
        boxes.push_back({owner, std::wstring(text), std::wstring(title)});
    }
    bool AskYesNo(HWND, std::wstring_view, std::wstring_view) override { return false; }
    std::vector<Box> boxes;
};

class FakeDialog final : public ui::SchemeFileDialog {
public:
    // The dialog counts how often it was shown and keeps the last owner and start folder. It
    // returns the answer the test set, where nullopt means cancelled.
    std::optional<std::wstring> Choose(HWND owner, const std::wstring& startFolder) override {
        ++shown;
        this->owner = owner;
        this->startFolder = startFolder;
        return answer;
    }
    std::optional<std::wstring> answer;
    int shown = 0;
    HWND owner = nullptr;
    std::wstring startFolder;
};

// Page values are turned into cfg bytes through HarvestScheme and BuildCfgText. Comparing two
// Build results compares whole schemes.
Bytes Build(const PageValues& values) {
    SchemeTexts texts;
    HarvestScheme(values, texts);
    return BuildCfgText(texts);
}

// A scheme unlike the official one on every page, shadow colours and page 2's priority included.
Bytes OtherScheme() {
    // The scheme starts from the official values and changes every field each page has.
    FilePageValues values = FilePageValues::Official();
    for (const FloatTextPage& page : Pages())
        for (F field : kAllFields) {
            if (!page.Has(field)) continue;
            const int n = page.number;
            switch (KindOf(field)) {
                case ValueKind::Text:
                    // Text fields get 30 plus the page number, so page 3 gets "33" and page 6 gets
                    // "36". The font name gets one fixed byte string instead.
                    values.SetText(n, field, field == F::FontName ? Bytes("\xCB\xCE\xCC\xE5") : std::to_string(30 + n));
                    break;
                // Flags are inverted, so each differs from the official value.
                case ValueKind::Flag: values.SetChecked(n, field, !values.Checked(n, field)); break;
                // Colours get (n, 2n, field + 100). For example, page 5's shadow colour becomes
                // (5, 10, ShadowColor + 100), as checked in the first test.
                case ValueKind::Colour: values.SetColour(n, field, MakeColour(n, 2 * n, unsigned(field) + 100)); break;
            }
        }
    return Build(values);
}

class SchemeOpenerTest : public MainWindowTest {
protected:
    // The test's opener is plugged into the shared window's handler, and the game path is saved to
    // put back later. SetUp returns early when the shared window could not be made.
    void SetUp() override {
        MainWindowTest::SetUp();
        if (!window_) return;
        SharedMainWindow::Handler().opener = &opener_;
        // This is the folder the open dialog falls back to when the game path offers none.
        SharedMainWindow::Handler().programFolder = L"C:\\program";
        gamePath_ = WindowText(C("编辑框_游戏路径"));
        // Every test starts from the official values, so any difference afterwards comes from the
        // file.
        W().RestoreOfficialValues();
    }
    void TearDown() override {
        if (!window_) return;
        // The opener is unhooked before this fixture's members are destroyed. The path, the apply
        // button and the values are put back for the next test on the shared window.
        SharedMainWindow::Handler().opener = nullptr;
        SetWindowTextW(C("编辑框_游戏路径"), gamePath_.c_str());
        EnableWindow(C("按钮_直接应用方案"), TRUE);
        W().RestoreOfficialValues();
    }
    // This collects what the window's pages now show, built into cfg bytes for a whole-scheme
    // comparison.
    Bytes Harvested() { return Build(W().Reader()); }
    void SetGamePath(const std::wstring& path) { SetWindowTextW(C("编辑框_游戏路径"), path.c_str()); }
    // TCM_GETCURSEL counts from 0, and the result is made 1-based to match page numbers.
    int CurrentPage() { return int(SendMessageW(C("选择夹1"), TCM_GETCURSEL, 0, 0)) + 1; }
    void Command(ui::SystemCommand c) { SendMessageW(W().Hwnd(), WM_SYSCOMMAND, ui::SystemCommandId(c), 0); }

    TempFolder folder_{L"tw_scheme_open"};
    RecordingBoxes boxes_;
    FakeDialog dialog_;
    // Members are initialised in declaration order, so boxes_ and dialog_ already exist when the
    // opener is built from them.
    ui::SchemeOpener opener_{boxes_, dialog_};
    std::wstring gamePath_;
};

TEST_F(SchemeOpenerTest, DroppedFileLoadsSilentlyAndHarvestsAsTheFile) {
    const Bytes scheme = OtherScheme();
    const std::wstring path = folder_.Write(L"方案 1.cfg", scheme);
    SelectPage(W(), 7);
    SetGamePath(L"D:\\游戏");
    // An extra font is added to page 4's list. The count must be the same after the drop, so
    // loading a scheme does not rebuild the list.
    const LRESULT listed = SendMessageW(C("组合框_字体名称_4"), CB_ADDSTRING, 0, LPARAM(L"黑体"));
    const LRESULT fonts = SendMessageW(C("组合框_字体名称_4"), CB_GETCOUNT, 0, 0);
    // The drop is posted and then pumped, so it goes through the message loop as a real drop
    // would.
    PostMessageW(W().Hwnd(), WM_DROPFILES, WPARAM(MakeDrop({path})), 0);
    PumpMessages();
    EXPECT_TRUE(boxes_.boxes.empty());
    EXPECT_EQ(Harvested(), scheme);
    // Loading keeps the page the user was on and the game path they typed.
    EXPECT_EQ(CurrentPage(), 7);
    EXPECT_EQ(WindowText(C("编辑框_游戏路径")), L"D:\\游戏");
    EXPECT_EQ(SendMessageW(C("组合框_字体名称_4"), CB_GETCOUNT, 0, 0), fonts);
    // The added font is removed so later tests see the list as it was.
    SendMessageW(C("组合框_字体名称_4"), CB_DELETESTRING, WPARAM(listed), 0);
    // The values no user can change follow the file too.
    EXPECT_EQ(GetPickerColour(C("颜色选择器_阴影颜色_5")), MakeColour(5, 10, unsigned(F::ShadowColor) + 100));
    // Page 2's priority follows OtherScheme's rule for text fields: 30 + 2.
    EXPECT_EQ(WindowText(C("编辑框_优先级_2")), L"32");
    // Every preview shows its page's file values.
    for (int page : {1, 2, 21}) {
        HFONT font = HFONT(SendMessageW(C(PreviewLabelName(page)), WM_GETFONT, 0, 0));
        LOGFONTW lf{};
        GetObjectW(font, sizeof(lf), &lf);
        // Every preview, not only the selected page's, must take the file's font.
        EXPECT_STREQ(lf.lfFaceName, L"宋体") << page;
    }
    SelectPage(W(), 1);
}

TEST_F(SchemeOpenerTest, OpenDialogThroughCtrlOAndTheMenuStartsInTheGameFolderWhenItHasOne) {
    const Bytes scheme = OtherScheme();
    const std::wstring game = folder_.Path() + L"\\game";
    // This is the start folder expected when the game path has a defaults folder under it.
    const std::wstring defaults = game + L"\\Game\\DATA\\CFG\\defaults";
    dialog_.answer = folder_.Write(L"game\\Game\\DATA\\CFG\\defaults\\mine.cfg", scheme);

    SetGamePath(game);
    Command(ui::SystemCommand::OpenScheme);
    EXPECT_EQ(dialog_.shown, 1);
    EXPECT_EQ(dialog_.owner, W().Hwnd());
    EXPECT_EQ(dialog_.startFolder, defaults);
    EXPECT_EQ(Harvested(), scheme);
    EXPECT_TRUE(boxes_.boxes.empty());

    // No defaults folder under the game path, or no game path: the program's folder.
    W().RestoreOfficialValues();
    // Cancelling from here on must leave the official values untouched.
    dialog_.answer.reset();  // cancelled
    for (const std::wstring& path : {folder_.Path(), std::wstring()}) {
        SetGamePath(path);
        // This builds a key-down for O as if from a page's edit box. With Ctrl set in the thread's
        // keyboard state, TranslateKeys must take it as the open shortcut.
        MSG msg{C("编辑框_字体大小_1"), WM_KEYDOWN, 'O', 0x00180001, GetTickCount(), {}};
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        EXPECT_TRUE(W().TranslateKeys(msg));
        // Ctrl is cleared again so no key seems held in later tests.
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
        // Both a game path without a defaults folder and an empty path fall back to the program's
        // folder.
        EXPECT_EQ(dialog_.startFolder, L"C:\\program");
    }
    // The dialog was shown three times: once through the menu command and twice through the
    // shortcut.
    EXPECT_EQ(dialog_.shown, 3);
    EXPECT_EQ(Harvested(), Build(OfficialPageValues{})) << "cancel changes nothing";
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(SchemeOpenerTest, LoadGameSchemeReadsTheGamesOwnFileAtOnce) {
    const Bytes scheme = OtherScheme();
    const std::wstring game = folder_.Path() + L"\\游戏";
    folder_.Write(L"游戏\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg", scheme);
    SetGamePath(game);
    // With the apply button disabled, the load command does nothing.
    EnableWindow(C("按钮_直接应用方案"), FALSE);
    Command(ui::SystemCommand::LoadGameScheme);
    EXPECT_EQ(Harvested(), Build(OfficialPageValues{})) << "greyed with the apply button";
    EnableWindow(C("按钮_直接应用方案"), TRUE);
    Command(ui::SystemCommand::LoadGameScheme);
    EXPECT_EQ(dialog_.shown, 0);
    EXPECT_EQ(Harvested(), scheme);
    EXPECT_TRUE(boxes_.boxes.empty());

    // A game folder without the file: the box names the file the game would read.
    W().RestoreOfficialValues();
    // The trailing backslash must not double up in the path that the box names.
    SetGamePath(folder_.Path() + L"\\");
    Command(ui::SystemCommand::LoadGameScheme);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    // The newline right after the name shows that the path stands whole at the end of its line.
    EXPECT_NE(boxes_.boxes[0].text.find(folder_.Path() + L"\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg\n"),
              std::wstring::npos)
        << NarrowUtf8(boxes_.boxes[0].text);
    EXPECT_EQ(Harvested(), Build(OfficialPageValues{}));
}

TEST_F(SchemeOpenerTest, RefusedFilesLeaveThePagesExactlyAsTheyWereAndSayWhy) {
    // Something the user changed, which a refusal must keep.
    SetWindowTextW(C("编辑框_字体大小_3"), L"77");
    SendMessageW(C("选择框_粗体_9"), BM_SETCHECK, BST_UNCHECKED, 0);
    const Bytes before = Harvested();

    const Bytes o = Build(OfficialPageValues{});
    struct Case {
        const char* what;
        std::wstring path;
        std::wstring reason;
    };
    const std::wstring locked = folder_.Write(L"locked.cfg", o);
    const std::vector<Case> cases = {
        {"missing", folder_.Path() + L"\\nothing.cfg", L"找不到这个文件"},
        {"missing folder on the way", folder_.Path() + L"\\no\\such.cfg", L"找不到这个文件"},
        {"a folder", folder_.Path(), L"文件夹"},
        {"locked", locked, L"占用"},
        {"too big", folder_.Write(L"big.cfg", o + Bytes(1024 * 1024, ';')), L"1 MB"},
        {"binary", folder_.Write(L"picture.cfg", Bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16)), L"不是文本文件"},
        {"no section", folder_.Write(L"other.ini", "[Turret]\r\nTurretUpdateRate = .125\r\n"), L"[FloatingText]"},
        {"no keys", folder_.Write(L"empty.cfg", "[FloatingText]\r\nmaxItems = 20\r\n"), L"没有任何一项"},
        {"empty", folder_.Write(L"blank.cfg", ""), L"文件是空的"},
    };
    // Share mode 0 makes the program's own open of this file fail for as long as the handle is
    // held.
    HANDLE holder = CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // For each case: exactly one box, owned by the window, naming the path and the reason, and
    // pages identical to before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes_.boxes.clear();
        PostMessageW(W().Hwnd(), WM_DROPFILES, WPARAM(MakeDrop({c.path})), 0);
        PumpMessages();
        ASSERT_EQ(boxes_.boxes.size(), 1u);
        const Box& box = boxes_.boxes[0];
        EXPECT_EQ(box.owner, W().Hwnd());
        EXPECT_NE(box.text.find(c.path), std::wstring::npos) << NarrowUtf8(box.text);
        EXPECT_NE(box.text.find(c.reason), std::wstring::npos) << NarrowUtf8(box.text);
        EXPECT_EQ(Harvested(), before);
    }
    CloseHandle(holder);
}

TEST_F(SchemeOpenerTest, PartlyReadFileLoadsWhatItCanAndCountsIt) {
    // The file sets this field, so a partial load replaces the user's 77 too.
    SetWindowTextW(C("编辑框_字体大小_3"), L"77");  // a user's edit; a partial load goes back to official
    // Two keys are removed and one value is made unreadable, so 3 of the 192 entries fail. The box
    // is expected to show 189 and 192, the removed keys in sorted order, and the unreadable key.
    Bytes file = Edit(OtherScheme(), "\r\nHeal_Bold = 0", "");
    file = Edit(file, "Damage_Decay=32", "");
    file = Edit(file, "Dodge_Color    = 6 12 104", "Dodge_Color    = blue");
    SelectPage(W(), 4);
    // No answer has been set yet, so this open is cancelled.
    Command(ui::SystemCommand::OpenScheme);  // cancelled: nothing happens
    dialog_.answer = folder_.Write(L"partial.cfg", file);
    Command(ui::SystemCommand::OpenScheme);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    const Box& box = boxes_.boxes[0];
    EXPECT_EQ(box.owner, W().Hwnd());
    EXPECT_NE(box.text.find(L"189"), std::wstring::npos) << NarrowUtf8(box.text);
    EXPECT_NE(box.text.find(L"192"), std::wstring::npos);
    EXPECT_NE(box.text.find(L"Damage_Decay, Heal_Bold"), std::wstring::npos) << NarrowUtf8(box.text);
    EXPECT_NE(box.text.find(L"Dodge_Color"), std::wstring::npos);
    // The missing and unreadable values are official, the rest the file's.
    const OfficialPageValues official;
    // These three fields are the ones the file lost or garbled, and they must show official
    // values.
    EXPECT_EQ(SendMessageW(C("选择框_粗体_3"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(WindowText(C("编辑框_衰减时间_2")), L"1.4");
    EXPECT_EQ(GetPickerColour(C("颜色选择器_字体颜色_6")), official.ColourOf(6, F::Color));
    // These are the file's values: 30 + 3 and 30 + 6.
    EXPECT_EQ(WindowText(C("编辑框_字体大小_3")), L"33");
    EXPECT_EQ(WindowText(C("编辑框_字体大小_6")), L"36");
    // The page the user was on stays selected.
    EXPECT_EQ(CurrentPage(), 4);
    SelectPage(W(), 1);
}

// Several files dropped at once: the first is read, and one box says that only one
// scheme opens at a time and names the file that was opened.
TEST_F(SchemeOpenerTest, SeveralDroppedFilesOpenTheFirstAndOneBoxSaysSo) {
    const Bytes scheme = OtherScheme();
    const std::wstring first = folder_.Write(L"第一.cfg", scheme);
    const std::wstring second = folder_.Write(L"second.cfg", Build(OfficialPageValues{}));
    const std::wstring partial = folder_.Write(L"partial.cfg", Edit(scheme, "\r\nHeal_Bold = 0", ""));
    const std::wstring refused = folder_.Write(L"empty.cfg", "");
    struct Case {
        const char* what;
        std::vector<std::wstring> dropped;
        std::wstring also;  // what the box says besides the note
    };
    // Each case's first file is the one opened. The first case counts 2 others and the rest count
    // 1.
    const std::vector<Case> cases = {
        {"read whole", {first, second, folder_.Path()}, L"已打开"},
        {"read in part", {partial, second}, L"191"},
        {"refused", {refused, first}, L"文件是空的"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        W().RestoreOfficialValues();
        boxes_.boxes.clear();
        PostMessageW(W().Hwnd(), WM_DROPFILES, WPARAM(MakeDrop(c.dropped)), 0);
        PumpMessages();
        ASSERT_EQ(boxes_.boxes.size(), 1u);
        const std::wstring& text = boxes_.boxes[0].text;
        EXPECT_EQ(boxes_.boxes[0].owner, W().Hwnd());
        // Only the first file is named as opened, shown as a whole line ending in a newline.
        EXPECT_NE(text.find(c.dropped[0] + L"\n"), std::wstring::npos) << NarrowUtf8(text);
        EXPECT_NE(text.find(L"一次只能打开一个方案"), std::wstring::npos) << NarrowUtf8(text);
        EXPECT_NE(text.find(L"其余 " + std::to_wstring(c.dropped.size() - 1) + L" 个"), std::wstring::npos)
            << NarrowUtf8(text);
        EXPECT_NE(text.find(c.also), std::wstring::npos) << NarrowUtf8(text);
        EXPECT_EQ(text.find(c.dropped[1]), std::wstring::npos) << "the others are not named as opened";
    }
    // The last case refused its first file, so the pages still hold official values.
    EXPECT_EQ(Harvested(), Build(OfficialPageValues{})) << "the refused file left the pages as they were";
    // A two-file drop does load the first file's scheme.
    PostMessageW(W().Hwnd(), WM_DROPFILES, WPARAM(MakeDrop({first, second})), 0);
    PumpMessages();
    EXPECT_EQ(Harvested(), scheme);
}

// A drop that arrives while the usage window is open is not taken: nothing loads behind
// it, no box re-enables the main window under it, and it stays on top and enabled.
TEST_F(SchemeOpenerTest, ADropWhileTheUsageWindowIsOpenIsIgnored) {
    // The timer callback is a lambda without captures so it can convert to TIMERPROC. Its state
    // therefore lives in a static.
    static struct {
        HWND main;
        std::wstring path;
        bool dropped = false, mainEnabledAfter = true, usageEnabledAfter = false;
    } seen;
    // The static keeps values between runs, so it is reset first.
    seen = {};
    seen.main = W().Hwnd();
    seen.path = folder_.Write(L"behind.cfg", OtherScheme());
    SharedMainWindow::Counts().dropped.clear();
    // This is a thread timer with no window; it fires while ShowUsageWindow runs its own loop. It
    // checks every 30 ms until the usage window is visible, then kills itself so only one drop is
    // sent.
    SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR timer, DWORD) {
        HWND usage = FindWindowW(ui::kUsageWindowClass, nullptr);
        if (!usage || !IsWindowVisible(usage)) return;
        KillTimer(nullptr, timer);
        // The drop is sent rather than posted, so it has been handled before the enabled states
        // are read.
        SendMessageW(seen.main, WM_DROPFILES, WPARAM(MakeDrop({seen.path})), 0);
        seen.dropped = true;
        seen.mainEnabledAfter = IsWindowEnabled(seen.main) != FALSE;
        seen.usageEnabledAfter = IsWindowEnabled(usage) != FALSE;
        // Closing the usage window ends ShowUsageWindow, and control returns to the checks below.
        PostMessageW(usage, WM_CLOSE, 0, 0);
    });
    ui::ShowUsageWindow();
    ASSERT_TRUE(seen.dropped);
    EXPECT_TRUE(SharedMainWindow::Counts().dropped.empty());
    EXPECT_TRUE(boxes_.boxes.empty());
    EXPECT_FALSE(seen.mainEnabledAfter);
    EXPECT_TRUE(seen.usageEnabledAfter);
    EXPECT_EQ(Harvested(), Build(OfficialPageValues{}));
    // Once the usage window is gone, the main window is enabled again.
    EXPECT_TRUE(IsWindowEnabled(W().Hwnd()));
}

TEST_F(SchemeOpenerTest, DeviceNamesAreRefusedAsSuch) {
    // Device names are refused with or without an extension, and in any case. A bare relative name
    // is refused too.
    for (const std::wstring& path : {folder_.Path() + L"\\nul.cfg", folder_.Path() + L"\\CON.cfg",
                                     folder_.Path() + L"\\prn", folder_.Path() + L"\\com1.cfg", std::wstring(L"aux")}) {
        SCOPED_TRACE(NarrowUtf8(path));
        boxes_.boxes.clear();
        PostMessageW(W().Hwnd(), WM_DROPFILES, WPARAM(MakeDrop({path})), 0);
        PumpMessages();
        ASSERT_EQ(boxes_.boxes.size(), 1u);
        EXPECT_NE(boxes_.boxes[0].text.find(L"设备"), std::wstring::npos) << NarrowUtf8(boxes_.boxes[0].text);
        EXPECT_EQ(Harvested(), Build(OfficialPageValues{}));
    }
}

}  // namespace
}  // namespace tw::test
