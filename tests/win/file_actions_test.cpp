// Saving and applying GamePermanent.cfg against real files in a temporary folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cfg/cfg_text.h"
#include "cfg/file_actions.h"
#include "cfg/harvest.h"
#include "cfg/official_reader.h"
#include "platform/message_box.h"
#include "platform/windows_file_actions.h"
#include "tests/win/file_bytes.h"

namespace tw {
namespace {

const std::wstring kDefaults = L"Game\\DATA\\CFG\\defaults";
const std::wstring kTarget = kDefaults + L"\\GamePermanent.cfg";
const std::string kOldBytes = "[General]\r\nold game settings\r\n";

// The official scheme with one GBK font name, so the file shows bytes pass unconverted.
class SongtiReader : public OfficialReader {
public:
    Bytes Text(int page, StyleField field) const override {
        if (page == 7 && field == StyleField::FontName) return "\xCB\xCE\xCC\xE5";  // 宋体
        return OfficialReader::Text(page, field);
    }
};

const std::string& ExpectedFile() {
    static const std::string file = [] {
        SchemeTexts texts;
        HarvestScheme(SongtiReader{}, texts);
        return BuildCfgText(texts);
    }();
    return file;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << "cannot create a fixture file";
    DWORD written = 0;
    WriteFile(h, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

void MakeFolders(const std::wstring& root, const std::wstring& relative) {
    std::wstring path = root;
    std::size_t from = 0;
    while (from <= relative.size()) {
        const std::size_t to = std::min(relative.find(L'\\', from), relative.size());
        path += L"\\" + relative.substr(from, to - from);
        CreateDirectoryW(path.c_str(), nullptr);
        from = to + 1;
    }
}

// Every entry under `root`: folders as "<folder>", files by what they hold.
using Snapshot = std::map<std::wstring, std::string>;

// Names the two known contents, so a failure prints a line and not the whole file.
std::string Label(const std::optional<std::string>& bytes) {
    if (!bytes) return "<unreadable>";
    if (*bytes == ExpectedFile()) return "<new cfg>";
    if (*bytes == kOldBytes) return "<old file>";
    return "<" + std::to_string(bytes->size()) + " other bytes: " + bytes->substr(0, 40) + ">";
}

void Collect(const std::wstring& root, const std::wstring& relative, Snapshot& out) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((root + relative + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring entry = relative + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            out[entry] = "<folder>";
            Collect(root, entry, out);
        } else {
            out[entry] = Label(test::ReadFileBytes(root + entry));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

Snapshot Take(const std::wstring& root) {
    Snapshot s;
    Collect(root, L"", s);
    return s;
}

void RemoveTree(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring entry = path + L"\\" + name;
            SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(entry);
            else DeleteFileW(entry.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(path.c_str());
}

struct Box {
    std::wstring text, title;
    bool operator==(const Box&) const = default;
};

void PrintTo(const Box& box, std::ostream* os) {
    *os << "Box{\"" << testing::PrintToString(box.text) << "\", \"" << testing::PrintToString(box.title) << "\"}";
}

// The Windows platform with its program folder moved into the test's folder.
class ProgramIn : public WindowsFileActions {
public:
    explicit ProgramIn(std::wstring folder) : folder_(std::move(folder)) {}
    std::wstring ProgramFolder() override { return folder_; }

private:
    std::wstring folder_;
};

class FileActionsTest : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        root_ = std::wstring(temp) + L"tw_file_actions_" + std::to_wstring(GetCurrentProcessId());
        RemoveTree(root_);
        ASSERT_TRUE(CreateDirectoryW(root_.c_str(), nullptr));
    }
    void TearDown() override { RemoveTree(root_); }

    std::wstring root_;
    std::vector<Box> boxes_;
    MessageBoxRedirect redirect_{[this](std::wstring_view text, std::wstring_view title) {
        boxes_.push_back({std::wstring(text), std::wstring(title)});
    }};
    SchemeTexts texts_;
};

const Box kRunning{L"修改失败,是不是你游戏正在运行?", L"失败了"};
const Box kSuccess{L"修改成功,快进游戏看效果吧", L"Oh ye 成功了"};
const Box kNotWritten{std::wstring(kGameWriteFailedText), L"失败了"};

enum class Arrange {
    OldFile,
    NoOldFile,
    OnlyGameFolder,
    NoGameFolder,
    FolderAtTarget,
    OldFileHeldOpen,
    OldFileReadOnly,
    TempNameTaken,  // a folder where the temporary file would go: the write fails beside an old file
};

TEST_F(FileActionsTest, ApplyReplacesTheGameFileOrLeavesEverythingAsItWas) {
    struct Case {
        const char* what;
        std::wstring gameFolder;
        Arrange arrange;
        Box box;
        bool written;  // the target holds the new file; otherwise nothing under the root changed
    };
    const Case cases[] = {
        {"old file is replaced", L"game", Arrange::OldFile, kSuccess, true},
        {"missing file is created", L"game", Arrange::NoOldFile, kSuccess, true},
        {"path with Chinese characters", L"英雄联盟 国服", Arrange::OldFile, kSuccess, true},
        {"game folder without its sub-folders", L"game", Arrange::OnlyGameFolder, kNotWritten, false},
        {"game folder missing", L"game", Arrange::NoGameFolder, kNotWritten, false},
        {"folder standing at the target", L"game", Arrange::FolderAtTarget, kRunning, false},
        {"old file held open by the game", L"game", Arrange::OldFileHeldOpen, kRunning, false},
        {"old file read-only", L"game", Arrange::OldFileReadOnly, kRunning, false},
        {"new file cannot be written beside the old one", L"game", Arrange::TempNameTaken, kNotWritten, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring game = root_ + L"\\" + c.gameFolder;
        switch (c.arrange) {
        case Arrange::NoGameFolder: break;
        case Arrange::OnlyGameFolder: CreateDirectoryW(game.c_str(), nullptr); break;
        case Arrange::NoOldFile: MakeFolders(root_, c.gameFolder + L"\\" + kDefaults); break;
        case Arrange::FolderAtTarget:
            MakeFolders(root_, c.gameFolder + L"\\" + kTarget);
            WriteBytes(game + L"\\" + kTarget + L"\\inside.txt", "kept");
            break;
        default:
            MakeFolders(root_, c.gameFolder + L"\\" + kDefaults);
            WriteBytes(game + L"\\" + kTarget, kOldBytes);
            if (c.arrange == Arrange::OldFileReadOnly)
                SetFileAttributesW((game + L"\\" + kTarget).c_str(), FILE_ATTRIBUTE_READONLY);
            if (c.arrange == Arrange::TempNameTaken)
                CreateDirectoryW((game + L"\\" + kTarget + std::wstring(kTempSuffix)).c_str(), nullptr);
        }
        Snapshot expected = Take(root_);
        if (c.written) expected[L"\\" + c.gameFolder + L"\\" + kTarget] = "<new cfg>";

        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.arrange == Arrange::OldFileHeldOpen) {
            held = CreateFileW((game + L"\\" + kTarget).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }

        boxes_.clear();
        ProgramIn platform(root_);
        ApplySchemeToGame(SongtiReader{}, texts_, game, platform);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

        EXPECT_EQ(boxes_, std::vector<Box>{c.box});
        EXPECT_EQ(Take(root_), expected);  // also: no temporary file left, nothing created elsewhere
        RemoveTree(game);
    }
}

TEST_F(FileActionsTest, SaveWritesNextToTheProgramSilentlyAndTheSameBytesEachTime) {
    ProgramIn platform(root_);
    SaveSchemeFile(SongtiReader{}, texts_, platform);
    const Snapshot first = Take(root_);
    EXPECT_EQ(first, (Snapshot{{L"\\GamePermanent.cfg", "<new cfg>"}}));

    SaveSchemeFile(SongtiReader{}, texts_, platform);
    EXPECT_EQ(Take(root_), first);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(FileActionsTest, SavedAndAppliedFilesAreTheSameBytes) {
    ProgramIn platform(root_);
    MakeFolders(root_, L"game\\" + kDefaults);
    SaveSchemeFile(SongtiReader{}, texts_, platform);
    texts_.Release();
    ApplySchemeToGame(SongtiReader{}, texts_, root_ + L"\\game", platform);

    const auto saved = test::ReadFileBytes(root_ + L"\\GamePermanent.cfg");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved, test::ReadFileBytes(root_ + L"\\game\\" + kTarget));
    EXPECT_EQ(*saved, ExpectedFile());
    EXPECT_NE(saved->back(), '\0');
}

TEST_F(FileActionsTest, SaveThatCannotWriteSaysSoAndChangesNothing) {
    struct Case {
        const char* what;
        Arrange arrange;
    };
    const Case cases[] = {
        {"program folder gone", Arrange::NoGameFolder},
        {"read-only file there", Arrange::OldFileReadOnly},
        {"folder of that name there", Arrange::FolderAtTarget},
        {"file there held open", Arrange::OldFileHeldOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring program = root_ + L"\\program";
        const std::wstring target = program + L"\\GamePermanent.cfg";
        if (c.arrange != Arrange::NoGameFolder) CreateDirectoryW(program.c_str(), nullptr);
        if (c.arrange == Arrange::FolderAtTarget) CreateDirectoryW(target.c_str(), nullptr);
        if (c.arrange == Arrange::OldFileReadOnly || c.arrange == Arrange::OldFileHeldOpen)
            WriteBytes(target, kOldBytes);
        if (c.arrange == Arrange::OldFileReadOnly) SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
        const Snapshot before = Take(root_);
        HANDLE held = c.arrange == Arrange::OldFileHeldOpen
                          ? CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                          : INVALID_HANDLE_VALUE;

        boxes_.clear();
        ProgramIn platform(program);
        SaveSchemeFile(SongtiReader{}, texts_, platform);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

        EXPECT_EQ(boxes_, (std::vector<Box>{{std::wstring(kSaveFailedText), L"失败了"}}));
        EXPECT_EQ(Take(root_), before);
        RemoveTree(program);
    }
}

TEST_F(FileActionsTest, ProgramFolderIsTheExecutablesFolderWithoutSeparator) {
    const std::wstring folder = WindowsFileActionsPlatform().ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), L'\\');
    EXPECT_NE(folder.back(), L'/');
    EXPECT_NE(GetFileAttributesW((folder + L"\\tw_win_tests.exe").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FileActionsTest, SaveWithTheRealPlatformLandsBesideTheExecutable) {
    FileActionsPlatform& platform = WindowsFileActionsPlatform();
    const std::wstring target = platform.ProgramFolder() + L"\\GamePermanent.cfg";
    const auto earlier = test::ReadFileBytes(target);
    SaveSchemeFile(SongtiReader{}, texts_, platform);
    const auto saved = test::ReadFileBytes(target);
    if (earlier) WriteBytes(target, *earlier);
    else DeleteFileW(target.c_str());
    EXPECT_EQ(saved, ExpectedFile());
    EXPECT_TRUE(boxes_.empty());
}

// The real box: found on screen by its title, read, and closed by a second thread.
TEST(MessageBoxOnScreen, ShowsTextAndTitleWithOneButtonNoIconAndBlocksTheProgramsWindows) {
    HWND other = CreateWindowExW(0, L"STATIC", L"other window", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    const DWORD uiThread = GetCurrentThreadId();
    std::wstring seenTitle, seenText;
    int visibleButtons = 0, shownIcons = 0;
    std::atomic<bool> otherDisabled{false}, found{false};

    std::thread closer([&] {
        HWND box = nullptr;
        for (int i = 0; i < 200 && !box; ++i) {
            box = FindWindowW(L"#32770", L"Oh ye 成功了");
            if (!box) Sleep(50);
        }
        if (!box) {  // never leave the test hanging on a box we could not find
            EnumThreadWindows(uiThread, [](HWND w, LPARAM) { PostMessageW(w, WM_CLOSE, 0, 0); return TRUE; }, 0);
            return;
        }
        found = true;
        otherDisabled = !IsWindowEnabled(other);
        wchar_t buffer[256];
        GetWindowTextW(box, buffer, 256);
        seenTitle = buffer;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child)) continue;
            GetClassNameW(child, buffer, 256);
            const std::wstring cls = buffer;
            if (cls == L"Button") ++visibleButtons;
            if (cls != L"Static") continue;
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                if (SendMessageW(child, STM_GETICON, 0, 0)) ++shownIcons;
            } else if (GetWindowTextW(child, buffer, 256) > 0) {
                seenText = buffer;
            }
        }
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    ShowMessageBox(L"修改成功,快进游戏看效果吧", L"Oh ye 成功了");
    closer.join();
    DestroyWindow(other);

    ASSERT_TRUE(found);
    EXPECT_EQ(seenTitle, L"Oh ye 成功了");
    EXPECT_EQ(seenText, L"修改成功,快进游戏看效果吧");
    EXPECT_EQ(visibleButtons, 1);
    EXPECT_EQ(shownIcons, 0);
    EXPECT_TRUE(otherDisabled);
}

}  // namespace
}  // namespace tw
