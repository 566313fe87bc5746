// The program's handler on a window of its own, with real files in a temporary game
// folder and boxes that are recorded and answered instead of shown: apply, the
// restore of the game's original file and the greying of its menu item.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/window_text.h"
#include "platform/windows_file_actions.h"
#include "tests/win/file_bytes.h"
#include "tests/win/recording_boxes.h"
#include "ui/app/font_download.h"
#include "ui/app/program_handler.h"
#include "ui/main_window/system_menu.h"

namespace tw::test {
namespace {

// Never used by these tests: the scheme commands are not what they try.
class NoDialog final : public ui::SchemeFileDialog {
public:
    // Returning nullopt makes any call behave as a cancelled dialog, so a scheme command that did
    // reach it would read nothing.
    std::optional<std::wstring> Choose(HWND, const std::wstring&) override { return std::nullopt; }
};
class NoSaveDialog final : public ui::SchemeSaveDialog {
public:
    std::optional<std::wstring> Choose(HWND, const std::wstring&) override { return std::nullopt; }
};

// This is the game's own file before any apply. Tests compare the target and its .bak against it
// to tell which one holds the original.
const std::string kOldBytes = "[General]\r\nthe game's own settings\r\n";
// This is the single box expected whenever the game holds its file. It has no owner and is an
// information box rather than a question. Two tests compare whole records against it.
const Shown kHeldBox{nullptr, L"修改失败,是不是你游戏正在运行?", L"失败了", false};

// CREATE_ALWAYS empties an existing file first, so afterwards the file holds exactly these bytes.
// SetUp relies on this to put kOldBytes back before every test.
void WriteBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(h, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

// The folder dialog answers with a folder it was given; the shell records the addresses.
class GivenFolder final : public FolderDialog {
public:
    // Each owner is recorded so a test can count the calls. The result is whatever folder the test
    // set, with nullopt acting as a cancel.
    std::optional<std::wstring> Choose(HWND owner, std::wstring_view) override {
        owners.push_back(owner);
        return folder;
    }
    std::optional<std::wstring> folder;
    std::vector<HWND> owners;
};

class RecordingShell final : public ShellOpen {
public:
    // Each address is kept instead of opened, so the font link test can compare the whole list.
    void Open(std::wstring_view address) override { opened.emplace_back(address); }
    std::vector<std::wstring> opened;
};

// One window for the suite: creating and destroying a main window is slow under Wine.
class ProgramHandlerFilesTest : public testing::Test {
protected:
    // The suite builds this once and every test shares it. The handler must exist before
    // MainWindow::Create, which is given it by reference, and every service is a static so it
    // outlives both.
    static void SetUpTestSuite() {
        handler_ = std::make_unique<ui::ProgramHandler>(
            ui::ProgramServices{texts_, files_, boxes_, dialog_, saveDialog_, folders_, shell_});
        window_ = ui::MainWindow::Create(GetModuleHandleW(nullptr), *handler_);
    }
    // Teardown runs in reverse order of creation: the window first, since it was built on the
    // handler, then the handler, then the texts.
    static void TearDownTestSuite() {
        window_.reset();
        handler_.reset();
        texts_.Release();
    }

    // Each test gets its own game folder under the temp path, named with the process id.
    // Game\DATA\CFG\defaults is nested inside it, and that is where the target file lives.
    void SetUp() override {
        ASSERT_NE(window_, nullptr);
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        game_ = std::wstring(temp) + L"tw_handler_files_" + std::to_wstring(GetCurrentProcessId());
        std::wstring folder = game_;
        CreateDirectoryW(folder.c_str(), nullptr);
        // Each pass adds one level and creates it. CreateDirectoryW makes no missing parents, so
        // the levels have to be created in this order, outermost first.
        for (const wchar_t* part : {L"\\Game", L"\\DATA", L"\\CFG", L"\\defaults"}) {
            folder += part;
            CreateDirectoryW(folder.c_str(), nullptr);
        }
        // These three names are the game's file, the kept original beside it, and the marker file
        // the handler leaves when there was no original.
        target_ = folder + L"\\GamePermanent.cfg";
        backup_ = target_ + L".bak";
        marker_ = target_ + L".tintwright-no-original";
        WriteBytes(target_, kOldBytes);
        // Writing the folder into the window's path box is what points the handler at these files.
        SetGamePath(game_);
        // The boxes are static and carry over from the previous test. They are cleared here and
        // set to answer No by default.
        boxes_.shown.clear();
        boxes_.answerYes = false;
    }
    // Deleting a read-only file fails, so each file's attributes are reset to normal before it is
    // deleted.
    void TearDown() override {
        for (const std::wstring& f : {target_, backup_, marker_}) {
            SetFileAttributesW(f.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(f.c_str());
        }
        // The loop walks up from defaults while the path is still at least as long as game_. It
        // removes defaults, CFG, DATA, Game and then game_ itself; the next rfind then cuts below
        // game_'s length, and the loop ends. RemoveDirectoryW only removes empty folders.
        for (std::wstring f = target_.substr(0, target_.rfind(L'\\')); f.size() >= game_.size();
             f.resize(f.rfind(L'\\')))
            RemoveDirectoryW(f.c_str());
    }

    HWND Hwnd() { return window_->Hwnd(); }
    void SetGamePath(const std::wstring& text) { SetWindowTextW(window_->GamePathBox(), text.c_str()); }
    // The restore command is sent through WM_SYSCOMMAND with the program's own command id, the
    // same route a system menu click takes.
    void ChooseRestore() {
        SendMessageW(Hwnd(), WM_SYSCOMMAND, ui::SystemCommandId(ui::SystemCommand::RestoreGameOriginal), 0);
    }
    // WM_INITMENUPOPUP is sent with the high word TRUE, which marks the system menu. This makes
    // the window update the item's state before it is read, as it does when the user opens the
    // menu.
    bool RestoreGreyed() {
        HMENU menu = GetSystemMenu(Hwnd(), FALSE);
        SendMessageW(Hwnd(), WM_INITMENUPOPUP, WPARAM(menu), MAKELPARAM(0, TRUE));
        const UINT id = UINT(ui::SystemCommandId(ui::SystemCommand::RestoreGameOriginal));
        return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }
    // The file after an apply of the official values, as this window holds them.
    std::string AppliedBytes() {
        // The apply's success box is cleared so later checks count only what follows it.
        handler_->Apply();
        boxes_.shown.clear();
        return ReadFileBytes(target_).value_or("");
    }

    // These are static because the suite's single handler holds them for its whole life.
    static inline RecordingBoxes boxes_;
    static inline NoDialog dialog_;
    static inline NoSaveDialog saveDialog_;
    static inline GivenFolder folders_;
    static inline RecordingShell shell_;
    static inline WindowsFileActions files_;
    static inline SchemeTexts texts_;
    static inline std::unique_ptr<ui::ProgramHandler> handler_;
    static inline std::unique_ptr<ui::MainWindow> window_;
    // The paths are per test, and SetUp fills them in again for every test.
    std::wstring game_, target_, backup_, marker_;
};

// Browse writes the chosen folder into the path box and enables apply. The font link then opens
// exactly one address through the shell, and no box is shown.
TEST_F(ProgramHandlerFilesTest, BrowseAndTheFontLinkUseTheDialogAndShellHandedIn) {
    folders_.folder = L"D:\\其他游戏";
    SendMessageW(window_->Control("按钮_浏览"), BM_CLICK, 0, 0);
    ASSERT_EQ(folders_.owners.size(), 1u);
    EXPECT_EQ(WindowText(window_->GamePathBox()), L"D:\\其他游戏");
    EXPECT_TRUE(IsWindowEnabled(window_->ApplyButton()));

    // The link only counts a press followed by a release on the same point as a click.
    SendMessageW(window_->Control("超级链接框2"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(window_->Control("超级链接框2"), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(shell_.opened, (std::vector<std::wstring>{std::wstring(ui::kFontDownloadAddress)}));
    EXPECT_TRUE(boxes_.shown.empty());
}

// With a game file present, apply keeps the original as .bak, writes different bytes and shows one
// success box with no owner.
TEST_F(ProgramHandlerFilesTest, ApplyKeepsTheOriginalAndShowsTheSuccessBox) {
    handler_->Apply();
    EXPECT_EQ(boxes_.shown, (std::vector<Shown>{{nullptr, L"修改成功,快进游戏看效果吧", L"Oh ye 成功了", false}}));
    EXPECT_EQ(ReadFileBytes(backup_), kOldBytes);
    EXPECT_NE(ReadFileBytes(target_), kOldBytes);
}

TEST_F(ProgramHandlerFilesTest, ApplyWhileTheGameHoldsItsFileSaysSoAndChangesNothing) {
    // With share mode 0, every other open of the file fails while this handle is held, just as
    // when the game has the file open.
    HANDLE held = CreateFileW(target_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    handler_->Apply();
    CloseHandle(held);
    EXPECT_EQ(boxes_.shown, std::vector<Shown>{kHeldBox});
    EXPECT_EQ(ReadFileBytes(target_), kOldBytes);
    // When the write cannot happen, no .bak is made either.
    EXPECT_FALSE(ReadFileBytes(backup_).has_value());
}

TEST_F(ProgramHandlerFilesTest, RestoreAsksFirstNoChangesNothingYesPutsTheOriginalBack) {
    const std::string applied = AppliedBytes();
    ASSERT_EQ(ReadFileBytes(backup_), kOldBytes);

    // The default answer of No applies here.
    ChooseRestore();  // answered No
    ASSERT_EQ(boxes_.shown.size(), 1u);
    const Shown question = boxes_.shown[0];
    EXPECT_TRUE(question.question);
    EXPECT_EQ(question.owner, Hwnd());
    // The question quotes the full path of the file it would replace.
    EXPECT_NE(question.text.find(game_ + L"\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg"), std::wstring::npos)
        << "the question names the file";
    EXPECT_EQ(ReadFileBytes(target_), applied);
    EXPECT_EQ(ReadFileBytes(backup_), kOldBytes);

    boxes_.answerYes = true;
    ChooseRestore();
    // There are now three records: the first question answered No, the same question repeated, and
    // the success box.
    ASSERT_EQ(boxes_.shown.size(), 3u);
    EXPECT_EQ(boxes_.shown[1], question);
    EXPECT_FALSE(boxes_.shown[2].question);
    EXPECT_EQ(boxes_.shown[2].title, L"Oh ye 成功了");
    EXPECT_NE(boxes_.shown[2].text.find(L"还原成功"), std::wstring::npos);
    EXPECT_EQ(ReadFileBytes(target_), kOldBytes);
    EXPECT_EQ(ReadFileBytes(backup_), kOldBytes) << "the kept original stays";
}

TEST_F(ProgramHandlerFilesTest, RestoreWhileTheGameHoldsItsFileIsRefusedAndChangesNothing) {
    const std::string applied = AppliedBytes();
    boxes_.answerYes = true;
    // Only read access is taken here, but share mode 0 alone is enough to refuse the handler's
    // write.
    HANDLE held = CreateFileW(target_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ChooseRestore();
    CloseHandle(held);
    // The question comes first and is answered Yes; the second record is the refusal.
    ASSERT_EQ(boxes_.shown.size(), 2u);
    EXPECT_EQ(boxes_.shown[1], kHeldBox);
    EXPECT_EQ(ReadFileBytes(target_), applied);
    EXPECT_EQ(ReadFileBytes(backup_), kOldBytes);
}

TEST_F(ProgramHandlerFilesTest, RestoreItemIsGreyedUnlessTheBoxNamesAFolderWithAKeptOriginal) {
    EXPECT_TRUE(RestoreGreyed()) << "no .bak yet";
    AppliedBytes();
    EXPECT_FALSE(RestoreGreyed()) << "the apply kept the original";
    SetGamePath(L"");
    EXPECT_TRUE(RestoreGreyed()) << "an empty box names no folder";
    SetGamePath(game_ + L"\\elsewhere");
    EXPECT_TRUE(RestoreGreyed());
    SetGamePath(game_);
    // A folder put at the .bak name must not count as a kept original.
    DeleteFileW(backup_.c_str());
    CreateDirectoryW(backup_.c_str(), nullptr);
    EXPECT_TRUE(RestoreGreyed()) << "a folder is no kept original";
    RemoveDirectoryW(backup_.c_str());
    // The command is sent directly even though the item is greyed, and still nothing is asked.
    ChooseRestore();  // greyed: nothing asked
    EXPECT_TRUE(boxes_.shown.empty());
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

// The game had no file: the first apply records that, the second keeps nothing, and the
// restore offers to remove the program's file, saying so, and leaves the folder as it was.
TEST_F(ProgramHandlerFilesTest, WithoutAGameFileTheRestoreRemovesTheProgramsFileAndSaysSo) {
    // With no game file, the first apply writes the marker. The second apply then finds the
    // program's own file and must not keep it as an original.
    DeleteFileW(target_.c_str());
    handler_->Apply();
    handler_->Apply();
    EXPECT_FALSE(ReadFileBytes(backup_).has_value()) << "the program's own file is never kept";
    EXPECT_TRUE(ReadFileBytes(marker_).has_value());
    EXPECT_FALSE(RestoreGreyed());
    // The boxes from both applies are cleared so the restore's records start at index 0.
    boxes_.shown.clear();

    ChooseRestore();  // answered No
    ASSERT_EQ(boxes_.shown.size(), 1u);
    const Shown question = boxes_.shown[0];
    EXPECT_TRUE(question.question);
    EXPECT_NE(question.text.find(L"没有这个文件"), std::wstring::npos) << NarrowUtf8(question.text);
    EXPECT_NE(question.text.find(L"删除"), std::wstring::npos);
    EXPECT_NE(question.text.find(game_ + L"\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg"), std::wstring::npos);
    // Because there is nothing to put back, the question mentions no .bak file.
    EXPECT_EQ(question.text.find(L".bak"), std::wstring::npos) << "no kept original is promised";
    // Answering No left the program's file in place.
    EXPECT_TRUE(ReadFileBytes(target_).has_value());

    boxes_.answerYes = true;
    ChooseRestore();
    ASSERT_EQ(boxes_.shown.size(), 3u);
    EXPECT_EQ(boxes_.shown[2].title, L"Oh ye 成功了");
    EXPECT_NE(boxes_.shown[2].text.find(L"删除"), std::wstring::npos) << NarrowUtf8(boxes_.shown[2].text);
    // Yes removes both the program's file and the marker. The folder then holds neither, so the
    // item greys again.
    EXPECT_FALSE(ReadFileBytes(target_).has_value());
    EXPECT_FALSE(ReadFileBytes(marker_).has_value());
    EXPECT_TRUE(RestoreGreyed()) << "the folder is as it was: nothing to restore";
}

}  // namespace
}  // namespace tw::test
