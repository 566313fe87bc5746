// Save as through the program's handler on a window of its own, with real files: the bytes
// are the save button's, the dialog starts where the last scheme was read or written, each
// failure gets one box owned by the window naming the file and leaves the old file as it
// was. Once more through the system's own dialog, driven by keys.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/shell.h"
#include "platform/windows_file_actions.h"
#include "tests/win/file_bytes.h"
#include "tests/win/recording_boxes.h"
#include "tests/win/small_drive.h"
#include "tests/win/temp_folder.h"
#include "ui/app/program_handler.h"
#include "ui/app/shown_path.h"
#include "ui/main_window/system_menu.h"

namespace tw::test {
namespace {

// The program's folder is a folder of the test's own, so the save button writes there.
class FilesIn final : public WindowsFileActions {
public:
    std::wstring ProgramFolder() override { return folder; }
    std::wstring folder;
};

// Answers with the file it is given and records where it was asked to start.
class GivenSaveDialog final : public ui::SchemeSaveDialog {
public:
    std::optional<std::wstring> Choose(HWND owner, const std::wstring& startFolder) override {
        owners.push_back(owner);
        starts.push_back(startFolder);
        return file;
    }
    std::optional<std::wstring> file;
    std::vector<HWND> owners;
    std::vector<std::wstring> starts;
};

class NoOpenDialog final : public ui::SchemeFileDialog {
public:
    std::optional<std::wstring> Choose(HWND, const std::wstring&) override { return std::nullopt; }
};
class NoFolderDialog final : public FolderDialog {
public:
    std::optional<std::wstring> Choose(HWND, std::wstring_view) override { return std::nullopt; }
};
class NoShell final : public ShellOpen {
public:
    void Open(std::wstring_view) override {}
};

class SaveAsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        handler_ = std::make_unique<ui::ProgramHandler>(
            ui::ProgramServices{texts_, files_, boxes_, open_, save_, folders_, shell_});
        window_ = ui::MainWindow::Create(GetModuleHandleW(nullptr), *handler_);
    }
    static void TearDownTestSuite() {
        window_.reset();
        handler_.reset();
        texts_.Release();
    }
    void SetUp() override {
        ASSERT_NE(window_, nullptr);
        files_.folder = program_.Path();
        boxes_.shown.clear();
        save_.starts.clear();
        save_.owners.clear();
    }
    // Saves as `path` through Ctrl+S's command.
    void SaveAs(const std::wstring& path) {
        save_.file = path;
        SendMessageW(window_->Hwnd(), WM_SYSCOMMAND, ui::SystemCommandId(ui::SystemCommand::SaveSchemeAs), 0);
    }
    std::string SaveButtonBytes() {
        handler_->Save();
        return ReadFileBytes(program_.Path() + L"\\GamePermanent.cfg").value_or("");
    }

    TempFolder program_{L"tw_save_as_program"};
    TempFolder elsewhere_{L"tw_save_as_elsewhere"};
    static inline SchemeTexts texts_;
    static inline FilesIn files_;
    static inline RecordingBoxes boxes_;
    static inline NoOpenDialog open_;
    static inline GivenSaveDialog save_;
    static inline NoFolderDialog folders_;
    static inline NoShell shell_;
    static inline std::unique_ptr<ui::ProgramHandler> handler_;
    static inline std::unique_ptr<ui::MainWindow> window_;
};

TEST_F(SaveAsTest, WritesTheSaveButtonsBytesSilentlyAndStartsWhereTheLastSchemeWas) {
    SendMessageW(window_->FieldControl(StyleField::Bold, 1), BM_CLICK, 0, 0);  // not just the official scheme
    const std::wstring chosen = elsewhere_.Write(L"mine.cfg", "old bytes");
    SaveAs(chosen);
    EXPECT_TRUE(boxes_.shown.empty()) << "success is silent";
    const std::optional<std::string> written = ReadFileBytes(chosen);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, SaveButtonBytes());
    EXPECT_NE(written->find("[FloatingText]"), std::string::npos);

    // Where it starts: the folder of the last scheme written (the save button, save as) or read.
    SaveAs(chosen);
    const std::wstring readFrom = elsewhere_.Write(L"sub\\read.cfg", *written);
    handler_->OpenDroppedFiles({readFrom});
    SaveAs(chosen);
    SaveAs(chosen);
    ASSERT_EQ(save_.starts.size(), 4u);
    EXPECT_EQ(save_.starts[1], program_.Path());
    EXPECT_EQ(save_.starts[2], elsewhere_.Path() + L"\\sub");
    EXPECT_EQ(save_.starts[3], elsewhere_.Path());
    EXPECT_EQ(save_.owners, std::vector<HWND>(4, window_->Hwnd()));
    SendMessageW(window_->FieldControl(StyleField::Bold, 1), BM_CLICK, 0, 0);
}

TEST_F(SaveAsTest, TheFirstDialogOfARunStartsInTheProgramsFolder) {
    // A handler of its own: nothing has been read or written in its run.
    ui::ProgramHandler fresh(ui::ProgramServices{texts_, files_, boxes_, open_, save_, folders_, shell_});
    std::unique_ptr<ui::MainWindow> window = ui::MainWindow::Create(GetModuleHandleW(nullptr), fresh);
    ASSERT_NE(window, nullptr);
    save_.file.reset();  // cancelled: nothing written, no box
    fresh.SaveSchemeAs();
    ASSERT_EQ(save_.starts.size(), 1u);
    EXPECT_EQ(save_.starts[0], program_.Path());
    EXPECT_TRUE(boxes_.shown.empty());
}

// Each failure: one box owned by the window naming the file and the cause; the old entry stays.
TEST_F(SaveAsTest, FailuresTellTheFileAndTheCauseAndLeaveTheOldFileAsItWas) {
    SmallDrive drive(256);
    struct Case {
        const char* what;
        std::wstring path;
        std::wstring cause;
        std::optional<std::string> oldBytes;  // the file there before, if any
    };
    const std::wstring readOnly = elsewhere_.Write(L"read-only.cfg", "kept");
    SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
    const std::wstring folder = elsewhere_.Path() + L"\\folder.cfg";
    CreateDirectoryW(folder.c_str(), nullptr);
    std::vector<Case> cases = {
        {"read-only file", readOnly, L"只读文件", "kept"},
        {"folder at the name", folder, L"文件夹占用", std::nullopt},
        {"missing folder", elsewhere_.Path() + L"\\no such folder\\x.cfg", L"文件夹不存在", std::nullopt},
    };
    if (drive.Available()) {
        const std::wstring full = drive.Root() + L"full.cfg";
        HANDLE h = CreateFileW(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        DWORD written = 0;
        WriteFile(h, "kept", 4, &written, nullptr);
        CloseHandle(h);
        ASSERT_TRUE(SmallDrive::FillUp(drive.Root() + L"filler"));
        cases.push_back({"full disk", full, L"磁盘已满", "kept"});
    } else {
        ADD_FAILURE() << "the small drive could not be mounted: the full-disk case did not run";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes_.shown.clear();
        SaveAs(c.path);
        ASSERT_EQ(boxes_.shown.size(), 1u);
        const Shown& box = boxes_.shown[0];
        EXPECT_EQ(box.owner, window_->Hwnd());
        EXPECT_EQ(box.title, L"失败了");
        EXPECT_NE(box.text.find(ui::ShownPath(c.path)), std::wstring::npos) << testing::PrintToString(box.text);
        EXPECT_NE(box.text.find(c.cause), std::wstring::npos) << testing::PrintToString(box.text);
        EXPECT_EQ(ReadFileBytes(c.path), c.oldBytes);
    }
    EXPECT_NE(GetFileAttributesW(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The system's dialog, driven by keys from a second thread as a user types: a name without
// an extension gets ".cfg"; an existing file is only overwritten after a question.
class SystemSaveDialogTest : public testing::Test {
protected:
    // The top-level dialog of this process that is owned by `owner`, once it is there.
    static HWND WaitForDialog(HWND owner) {
        for (int i = 0; i < 500; ++i) {
            HWND found = nullptr;
            struct Search {
                HWND owner, found;
            } search{owner, nullptr};
            EnumThreadWindows(
                mainThread_,
                [](HWND hwnd, LPARAM lp) {
                    auto* s = reinterpret_cast<Search*>(lp);
                    wchar_t cls[16] = {};
                    GetClassNameW(hwnd, cls, 16);
                    if (std::wstring(cls) == L"#32770" && GetWindow(hwnd, GW_OWNER) == s->owner &&
                        IsWindowVisible(hwnd))
                        s->found = hwnd;
                    return TRUE;
                },
                LPARAM(&search));
            found = search.found;
            if (found) return found;
            Sleep(20);
        }
        return nullptr;
    }
    // Types into the control that has the keyboard focus on the dialog's thread.
    static void TypeKeys(const std::wstring& chars) {
        for (wchar_t c : chars) PostMessageW(Focused(), WM_CHAR, c, 1);
    }
    static void PressKey(HWND target, UINT key) {
        PostMessageW(target, WM_KEYDOWN, key, 1);
        PostMessageW(target, WM_KEYUP, key, LPARAM(0xC0000001));
    }
    static HWND Focused() {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        GetGUIThreadInfo(mainThread_, &info);
        return info.hwndFocus;
    }
    void SetUp() override {
        mainThread_ = GetCurrentThreadId();
        owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    void TearDown() override { DestroyWindow(owner_); }

    static inline DWORD mainThread_ = 0;
    HWND owner_ = nullptr;
    TempFolder folder_{L"tw_save_dialog"};
};

TEST_F(SystemSaveDialogTest, ANameGetsCfgAndAnExistingFileIsOverwrittenOnlyAfterAQuestion) {
    const std::wstring existing = folder_.Write(L"old.cfg", "old");
    std::atomic<bool> asked{false};
    // First: a new name typed without an extension, then Enter.
    std::thread user([&] {
        HWND dialog = WaitForDialog(owner_);
        if (!dialog) return;
        Sleep(200);
        SendMessageW(Focused(), EM_SETSEL, 0, -1);
        TypeKeys(L"typed");
        PressKey(Focused(), VK_RETURN);
    });
    std::optional<std::wstring> chosen = ui::SystemSchemeSaveDialog().Choose(owner_, folder_.Path());
    user.join();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, folder_.Path() + L"\\typed.cfg");

    // Then an existing file's name: a question owned by the dialog; No keeps the dialog open,
    // Escape cancels it, and the file is untouched.
    user = std::thread([&] {
        HWND dialog = WaitForDialog(owner_);
        if (!dialog) return;
        Sleep(200);
        SendMessageW(Focused(), EM_SETSEL, 0, -1);
        TypeKeys(L"old.cfg");
        PressKey(Focused(), VK_RETURN);
        if (HWND question = WaitForDialog(dialog)) {
            asked = true;
            Sleep(100);
            HWND no = GetDlgItem(question, IDNO);
            PressKey(no ? no : question, VK_SPACE);
        }
        Sleep(300);
        PressKey(dialog, VK_ESCAPE);
    });
    chosen = ui::SystemSchemeSaveDialog().Choose(owner_, folder_.Path());
    user.join();
    EXPECT_TRUE(asked) << "no question before overwriting";
    EXPECT_FALSE(chosen);
    EXPECT_EQ(ReadFileBytes(existing), "old");
}

}  // namespace
}  // namespace tw::test
