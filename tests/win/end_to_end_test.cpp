// The real program from start to end: the game folder found in the registry, the
// font lists filled, the scheme applied into the game folder through the apply button.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/font_enum.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "platform/window_text.h"
#include "platform/windows_file_actions.h"
#include "tests/win/file_bytes.h"
#include "tests/win/registry_key.h"
#include "ui/main_window/system_menu.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

// The text of another process's control: GetWindowText would give only a caption.
std::wstring ControlText(HWND hwnd) {
    std::wstring text(std::size_t(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(std::size_t(SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// Waits for a condition while the program runs, polling.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        Sleep(20);
    }
    return false;
}

// The first shown top-level window of a process whose class is `cls`.
HWND ShownWindowOf(DWORD pid, const wchar_t* cls) {
    struct Search {
        DWORD pid;
        const wchar_t* cls;
        HWND found;
    } search{pid, cls, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            DWORD owner = 0;
            GetWindowThreadProcessId(hwnd, &owner);
            wchar_t name[64] = {};
            GetClassNameW(hwnd, name, 64);
            if (owner == s->pid && IsWindowVisible(hwnd) && std::wstring(name) == s->cls) {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Every descendant window of `parent` with class `cls` (and text `text` when given), in creation order.
std::vector<HWND> Descendants(HWND parent, const wchar_t* cls, const wchar_t* text = nullptr) {
    struct Search {
        const wchar_t* cls;
        const wchar_t* text;
        std::vector<HWND> found;
    } search{cls, text, {}};
    EnumChildWindows(
        parent,
        [](HWND hwnd, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lp);
            wchar_t name[64] = {};
            GetClassNameW(hwnd, name, 64);
            if (_wcsicmp(name, s->cls) == 0 && (!s->text || ControlText(hwnd) == s->text)) s->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Presses the keys in order and lets them go in reverse, as the user's keyboard would send them.
void PressKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
        inputs.push_back(down);
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        INPUT up{};
        up.type = INPUT_KEYBOARD;
        up.ki.wVk = *key;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(up);
    }
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::vector<std::string> ComboItems(HWND combo) {
    std::vector<std::string> items;
    const int count = int(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t item[64] = {};
        if (SendMessageW(combo, CB_GETLBTEXTLEN, i, 0) < 64) SendMessageW(combo, CB_GETLBTEXT, i, LPARAM(item));
        items.push_back(NarrowAnsi(item));
    }
    return items;
}

// Wine answers for its own loader's version; Windows has no such function.
bool RunningUnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Whether this runs in a Wine prefix that tools/wine-run made: it marks a prefix it has set up
// with `.tw-ready`. A player's own prefix, where the game may be installed, has no such file.
bool InTheScriptsWinePrefix() {
    if (!RunningUnderWine()) return false;
    wchar_t prefix[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || prefix[0] != L'/') return false;
    // The prefix is a host path; Wine's Z: drive is the host's root.
    const std::wstring marker = L"Z:" + std::wstring(prefix) + L"/.tw-ready";
    const DWORD attributes = GetFileAttributesW(marker.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// What the registry held at the game's key before the test wrote there, put back afterwards:
// its values and subkeys are copied aside under the current user's key and copied back, and
// the keys the test created are removed.
class SavedGameKey {
public:
    SavedGameKey()
        : parentExisted_(bool(OpenRegistryKey(HKEY_LOCAL_MACHINE, kParent, KEY_READ | KEY_WOW64_32KEY))),
          keyExisted_(bool(OpenRegistryKey(HKEY_LOCAL_MACHINE, kGameLauncherValue.key, KEY_READ | KEY_WOW64_32KEY))) {
        if (!keyExisted_) return;
        RegDeleteTreeW(HKEY_CURRENT_USER, kCopy);
        const UniqueRegistryKey key =
            OpenRegistryKey(HKEY_LOCAL_MACHINE, kGameLauncherValue.key, KEY_READ | KEY_WOW64_32KEY);
        const UniqueRegistryKey copy = test::CreateRegistryKey(HKEY_CURRENT_USER, kCopy, KEY_ALL_ACCESS);
        saved_ = key && copy && RegCopyTreeW(key.get(), nullptr, copy.get()) == ERROR_SUCCESS;
    }
    ~SavedGameKey() {
        if (!keyExisted_) {
            RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kGameLauncherValue.key, KEY_WOW64_32KEY, 0);
            if (!parentExisted_) RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kParent, KEY_WOW64_32KEY, 0);
            return;
        }
        if (!saved_) return;  // nothing to put back: leave what is there
        const UniqueRegistryKey key =
            OpenRegistryKey(HKEY_LOCAL_MACHINE, kGameLauncherValue.key, KEY_ALL_ACCESS | KEY_WOW64_32KEY);
        const UniqueRegistryKey copy = OpenRegistryKey(HKEY_CURRENT_USER, kCopy, KEY_READ);
        if (!key || !copy) return;
        RegDeleteTreeW(key.get(), nullptr);
        if (RegCopyTreeW(copy.get(), nullptr, key.get()) == ERROR_SUCCESS) RegDeleteTreeW(HKEY_CURRENT_USER, kCopy);
    }
    SavedGameKey(const SavedGameKey&) = delete;
    SavedGameKey& operator=(const SavedGameKey&) = delete;

    // False when a key that was there could not be copied aside: then the test must not write.
    bool Safe() const { return !keyExisted_ || saved_; }

private:
    static constexpr const wchar_t* kParent = L"Software\\Tencent";
    static constexpr const wchar_t* kCopy = L"Software\\TintwrightTestSavedGameKey";
    const bool parentExisted_;
    const bool keyExisted_;
    bool saved_ = false;
};

class EndToEndTest : public testing::Test {
protected:
    void SetUp() override {
        // The program reads the game's own registry key, which this test has to write. It does
        // so only in the scripts' Wine prefix, never on a Windows machine or in a player's own
        // prefix that may hold the game, and it puts back what the key held.
        if (!InTheScriptsWinePrefix())
            GTEST_SKIP() << "writes the game's registry key: only in the Wine prefix tools/wine-run makes";
        savedKey_.emplace();
        ASSERT_TRUE(savedKey_->Safe()) << "the game's registry key could not be saved";
        owner_ = true;
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        root_ = std::wstring(temp) + L"tw_end_to_end";
        game_ = root_ + L"\\英雄联盟";
        defaults_ = game_ + L"\\Game\\DATA\\CFG\\defaults";
        for (const std::wstring& folder : {root_, game_, game_ + L"\\Game", game_ + L"\\Game\\DATA",
                                           game_ + L"\\Game\\DATA\\CFG", defaults_, game_ + L"\\TCLS"}) {
            CreateDirectoryW(folder.c_str(), nullptr);
        }
        HANDLE old = CreateFileW((defaults_ + L"\\GamePermanent.cfg").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 0, nullptr);
        ASSERT_NE(old, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(old, "old", 3, &written, nullptr);
        CloseHandle(old);

        const UniqueRegistryKey key =
            test::CreateRegistryKey(HKEY_LOCAL_MACHINE, kGameLauncherValue.key, KEY_WRITE | KEY_WOW64_32KEY);
        ASSERT_TRUE(key);
        const std::wstring launcher = game_ + L"\\TCLS\\Client.exe";
        RegSetValueExW(key.get(), kGameLauncherValue.value, 0, REG_SZ, reinterpret_cast<const BYTE*>(launcher.c_str()),
                       DWORD((launcher.size() + 1) * sizeof(wchar_t)));
    }

    void TearDown() override {
        if (!owner_) return;
        if (process_.hProcess) {
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        savedKey_.reset();
        DeleteFileW((defaults_ + L"\\GamePermanent.cfg").c_str());
        DeleteFileW((defaults_ + L"\\GamePermanent.cfg.bak").c_str());  // the apply kept the old file
        for (const std::wstring& folder : {defaults_, game_ + L"\\Game\\DATA\\CFG", game_ + L"\\Game\\DATA",
                                           game_ + L"\\Game", game_ + L"\\TCLS", game_, root_}) {
            RemoveDirectoryW(folder.c_str());
        }
    }

    // Starts the program from another folder, so it has to find its own.
    bool Start() {
        std::wstring line = L"\"" + WindowsFileActionsPlatform().ProgramFolder() + L"\\Tintwright.exe\"";
        STARTUPINFOW si{};
        si.cb = sizeof(si);
        return CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, root_.c_str(), &si,
                              &process_) != FALSE;
    }

    std::optional<SavedGameKey> savedKey_;
    bool owner_ = false;  // SetUp ran to the point of writing the key and the folders
    std::wstring root_, game_, defaults_;
    PROCESS_INFORMATION process_{};
};

TEST_F(EndToEndTest, StartsWithTheGameFolderAndAppliesTheOfficialScheme) {
    ASSERT_TRUE(Start());
    HWND main = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (main = ShownWindowOf(process_.dwProcessId, L"TintwrightMainWindow")); }))
        << "the main window was not shown";

    // Before the first show: the game folder and the enabled apply button.
    const std::vector<HWND> edits = Descendants(main, L"Edit");
    HWND pathBox = nullptr;
    for (HWND edit : edits) {
        if (GetParent(edit) == main) pathBox = edit;
    }
    ASSERT_NE(pathBox, nullptr);
    EXPECT_EQ(ControlText(pathBox), game_);
    const std::vector<HWND> apply = Descendants(main, L"Button", L"直接应用颜色方案到游戏");
    ASSERT_EQ(apply.size(), 1u);
    EXPECT_TRUE(IsWindowEnabled(apply[0]));

    // Apply, then close the success box the way a user would.
    PostMessageW(apply[0], BM_CLICK, 0, 0);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = ShownWindowOf(process_.dwProcessId, L"#32770")); }))
        << "no message box after applying";
    EXPECT_EQ(WindowText(box), L"Oh ye 成功了");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));

    // The box has no owner; once it is gone the keyboard reaches the main window again, with
    // no click: Ctrl+Tab turns to the next page.
    HWND tab = Descendants(main, WC_TABCONTROLW).at(0);
    const LRESULT pageBefore = SendMessageW(tab, TCM_GETCURSEL, 0, 0);
    PressKeys({VK_CONTROL, VK_TAB});
    EXPECT_TRUE(WaitFor([&] { return SendMessageW(tab, TCM_GETCURSEL, 0, 0) == pageBefore + 1; }, 5s))
        << "a key pressed after the box did not reach the main window";

    const auto official = test::ReadFileBytes(WidenUtf8(TW_TEST_DATA_DIR "/official.cfg"));
    ASSERT_TRUE(official);
    EXPECT_TRUE(test::ReadFileBytes(defaults_ + L"\\GamePermanent.cfg") == official)
        << "the applied file differs from the official scheme";
    EXPECT_EQ(test::ReadFileBytes(defaults_ + L"\\GamePermanent.cfg.bak"), "old") << "the game's old file was not kept";

    // Every page exists once the scheme has been applied, each with the system's fonts.
    const std::vector<std::string> fonts = SystemFontList();
    const std::vector<HWND> combos = Descendants(main, L"ComboBox");
    ASSERT_EQ(combos.size(), 21u);
    for (HWND combo : combos) {
        EXPECT_EQ(ComboItems(combo), fonts);
        EXPECT_EQ(ControlText(combo), L"Arial");
    }

    PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process_.hProcess, 30000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(process_.hProcess, &code);
    EXPECT_EQ(code, 0u);
}

TEST_F(EndToEndTest, ReadsTheGamesSchemeFromTheSystemMenuAndAppliesItBack) {
    const auto official = test::ReadFileBytes(WidenUtf8(TW_TEST_DATA_DIR "/official.cfg"));
    ASSERT_TRUE(official);
    auto edit = [](std::string text, std::string_view from, std::string_view to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    std::string scheme = edit(*official, "Damage_FontSize = 9", "Damage_FontSize = 33");
    scheme = edit(scheme, "Heal_FontName = Arial", "Heal_FontName = \xCB\xCE\xCC\xE5");
    scheme = edit(scheme, "Damage_ShadowColor = 0 0 0", "Damage_ShadowColor = 1 2 3");
    scheme = edit(scheme, "Damage_Priority=6", "Damage_Priority=9");
    const std::string partial = edit(scheme, "\r\nScore_Decay=3.5", "");
    const std::wstring target = defaults_ + L"\\GamePermanent.cfg";
    auto write = [&](const std::string& bytes) {
        HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
        CloseHandle(file);
    };

    ASSERT_TRUE(Start());
    HWND main = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (main = ShownWindowOf(process_.dwProcessId, L"TintwrightMainWindow")); }));
    const WPARAM load = ui::SystemCommandId(ui::SystemCommand::LoadGameScheme);

    // A partly read file: one box, owned by the main window, counting the values.
    write(partial);
    PostMessageW(main, WM_SYSCOMMAND, load, 0);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (box = ShownWindowOf(process_.dwProcessId, L"#32770")); }));
    EXPECT_EQ(WindowText(box), L"方案未读全");
    EXPECT_EQ(GetWindow(box, GW_OWNER), main);
    const std::vector<HWND> texts = Descendants(box, L"Static");
    bool counted = false;
    for (HWND text : texts) counted = counted || ControlText(text).find(L"191") != std::wstring::npos;
    EXPECT_TRUE(counted) << "the box does not say 191 of the values were read";
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));

    // A complete file loads silently; applying writes back the very same bytes.
    write(scheme);
    SendMessageW(main, WM_SYSCOMMAND, load, 0);
    EXPECT_EQ(ShownWindowOf(process_.dwProcessId, L"#32770"), nullptr);
    const std::vector<HWND> apply = Descendants(main, L"Button", L"直接应用颜色方案到游戏");
    ASSERT_EQ(apply.size(), 1u);
    PostMessageW(apply[0], BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return (box = ShownWindowOf(process_.dwProcessId, L"#32770")); }));
    EXPECT_EQ(WindowText(box), L"Oh ye 成功了");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
    EXPECT_TRUE(test::ReadFileBytes(target) == scheme) << "the applied file differs from the loaded one";

    PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process_.hProcess, 30000), WAIT_OBJECT_0);
}

}  // namespace
}  // namespace tw
