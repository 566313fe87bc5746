// The game-path box and the apply button: filled from a real registry value at
// start-up, and replaced by browsing.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/window_text.h"
#include "tests/win/registry_key.h"
#include "ui/main_window/game_path_box.h"

namespace tw::ui {
namespace {

// The text the box shows when the registry gives no usable path. The tests compare it exactly.
const std::wstring kNotFound = L"没有找到游戏路径,请点浏览自己获取吧";

// The look-up reads a key of the tests' own: the game's real key is never written or deleted.
const RegistryValuePlace kTestLauncher{HKEY_LOCAL_MACHINE, L"Software\\TintwrightTest\\LOL", L"QQlogin"};
// Parent of kTestLauncher.key. RemoveGameKey deletes it only once it is left empty.
constexpr wchar_t kTestVendorKey[] = L"Software\\TintwrightTest";

// Answers the folder dialog in place of the shell's.
struct ScriptedFolderDialog final : FolderDialog {
    // Set per test through SetFolderDialog and reset in TearDown. A Choose call with no answer set
    // throws std::bad_function_call.
    std::function<std::optional<std::wstring>(HWND, std::wstring_view)> answer;
    std::optional<std::wstring> Choose(HWND owner, std::wstring_view title) override { return answer(owner, title); }
};

// A plain path box and apply button in one top-level window, shared by the suite: under
// Wine without a window manager, destroying an active top-level window is slow.
class GamePathTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        owner_ = CreateWindowExW(0, L"STATIC", L"game path test", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 100, 100,
                                 400, 120, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // The box is created disabled, so its text changes only through the code under test.
        box_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_DISABLED, 8, 8, 200, 25, owner_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
        button_ = CreateWindowExW(0, L"BUTTON", L"apply", WS_CHILD | WS_VISIBLE, 220, 8, 120, 25, owner_, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        // Bringing the owner to the foreground lets SetUp make it the active window for every
        // test.
        SetForegroundWindow(owner_);
    }
    static void TearDownTestSuite() { DestroyWindow(owner_); }

    void SetUp() override {
        ASSERT_NE(box_, nullptr);
        ASSERT_NE(button_, nullptr);
        // If a browse ever left the owner disabled, this check would catch it at the start of the
        // next test.
        ASSERT_TRUE(IsWindowEnabled(owner_));
        SetActiveWindow(owner_);
    }

    void TearDown() override {
        // Clears the key in both views, so a value written by one test is never read by the next.
        RemoveGameKey();
        folder_.answer = {};
    }

    static void SetFolderDialog(std::function<std::optional<std::wstring>(HWND, std::wstring_view)> answer) {
        folder_.answer = std::move(answer);
    }

    // Puts the box and button in a known starting state, so the tests can see whether the call
    // under test changed them.
    static void Start(const std::wstring& text, bool enabled) {
        SetWindowTextW(box_, text.c_str());
        EnableWindow(button_, enabled);
    }

    // view selects the 32-bit or 64-bit registry view. The data is stored raw, with the given type
    // and byte count.
    static void WriteValue(REGSAM view, DWORD type, const void* data, DWORD bytes) {
        const UniqueRegistryKey key = test::CreateRegistryKey(HKEY_LOCAL_MACHINE, kTestLauncher.key, KEY_WRITE | view);
        ASSERT_TRUE(key);
        EXPECT_EQ(RegSetValueExW(key.get(), kTestLauncher.value, 0, type, static_cast<const BYTE*>(data), bytes),
                  ERROR_SUCCESS);
    }

    static void WriteText(REGSAM view, DWORD type, const std::wstring& text) {
        // The byte count includes the terminating zero. For example, L"C:\\" is 3 characters,
        // giving (3+1)*2 = 8 bytes.
        WriteValue(view, type, text.c_str(), DWORD((text.size() + 1) * sizeof(wchar_t)));
    }

    // Removes the game's key in both views, and the vendor key above it when nothing else is in it.
    static void RemoveGameKey() {
        // Both views are cleaned up, since tests write to either one.
        for (REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
            RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kTestLauncher.key, view, 0);
            DWORD subkeys = 0, values = 0;
            if (const UniqueRegistryKey vendor = OpenRegistryKey(HKEY_LOCAL_MACHINE, kTestVendorKey, KEY_READ | view)) {
                RegQueryInfoKeyW(vendor.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                                 nullptr, nullptr, nullptr);
                // The vendor key goes only when it has no subkeys and no values left, so anything
                // else stored under it stays.
                if (subkeys == 0 && values == 0) RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kTestVendorKey, view, 0);
            }
        }
    }

    static inline HWND owner_ = nullptr;
    static inline HWND box_ = nullptr;
    static inline HWND button_ = nullptr;
    static inline ScriptedFolderDialog folder_;
};

// The expected expansion of %SystemDrive% in the REG_EXPAND_SZ case, read from this process's
// environment into a 64-character buffer.
std::wstring SystemDrive() {
    wchar_t drive[64] = {};
    GetEnvironmentVariableW(L"SystemDrive", drive, 64);
    return drive;
}

TEST_F(GamePathTest, DiscoveryShowsTheFolderOfTheRecordedLauncher) {
    struct Case {
        const char* what;
        std::wstring recorded;
        DWORD type;
        std::wstring shown;
    };
    // Each value is cut at the launcher tail regardless of case, starting from its first
    // occurrence ("twice" shows C:\A). Everything after the tail goes too, including a closing
    // quote. A value made of the tail alone leaves an empty box.
    const Case cases[] = {
        {"Chinese folder", L"D:\\游戏\\英雄联盟\\TCLS\\Client.exe", REG_SZ, L"D:\\游戏\\英雄联盟"},
        {"lower-case launcher", L"C:\\LOL\\tcls\\client.exe", REG_SZ, L"C:\\LOL"},
        {"twice", L"C:\\A\\TCLS\\Client.exe\\TCLS\\Client.exe", REG_SZ, L"C:\\A"},
        {"launcher alone", L"\\TCLS\\Client.exe", REG_SZ, L""},
        {"quoted", L"\"C:\\LOL\\TCLS\\Client.exe\"", REG_SZ, L"\"C:\\LOL\""},
        {"no launcher part", L"E:\\Other Folder", REG_SZ, L"E:\\Other Folder"},
        // 籠 ends in byte 0x5C in GBK; the launcher part does not start inside it.
        {"backslash byte inside a character", L"D:\\籠TCLS\\Client.exe", REG_SZ, L"D:\\籠TCLS\\Client.exe"},
        {"expandable", L"%SystemDrive%\\LOL\\TCLS\\Client.exe", REG_EXPAND_SZ, SystemDrive() + L"\\LOL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // TearDown runs only once per test, so each case clears the key itself before writing its
        // own value.
        RemoveGameKey();
        WriteText(KEY_WOW64_32KEY, c.type, c.recorded);
        // Each case starts with other text and a disabled button, so both must be changed by the
        // discovery.
        Start(L"earlier", false);
        DiscoverGamePath(box_, button_, kTestLauncher);
        EXPECT_EQ(WindowText(box_), c.shown);
        // The button ends enabled in every case here, even the one where the box ends empty.
        EXPECT_TRUE(IsWindowEnabled(button_));
    }
}

TEST_F(GamePathTest, DiscoveryShowsTheMessageWhenTheRegistryGivesNothing) {
    const DWORD number = 42;
    const std::string pathBytes = "C:\\LOL\\TCLS\\Client.exe";
    struct Case {
        const char* what;
        std::function<void()> write;
    };
    // The button starts enabled and text is in the box, yet in every case the message replaces the
    // text and the button becomes disabled.
    const Case cases[] = {
        {"no key", [] {}},
        {"no value",
         [] {
             const UniqueRegistryKey key =
                 test::CreateRegistryKey(HKEY_LOCAL_MACHINE, kTestLauncher.key, KEY_WRITE | KEY_WOW64_32KEY);
             // A value under another name, 8 bytes long: L"C:\\" plus its terminator.
             RegSetValueExW(key.get(), L"Other", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"C:\\"), 8);
         }},
        {"empty text", [] { WriteText(KEY_WOW64_32KEY, REG_SZ, L""); }},
        {"number", [&] { WriteValue(KEY_WOW64_32KEY, REG_DWORD, &number, sizeof(number)); }},
        {"binary that reads like a path",
         [&] { WriteValue(KEY_WOW64_32KEY, REG_BINARY, pathBytes.data(), DWORD(pathBytes.size())); }},
        // A value of the wrong type in the 32-bit view is not passed over for the other view.
        {"number in the 32-bit view, text in the native one",
         [&] {
             WriteValue(KEY_WOW64_32KEY, REG_DWORD, &number, sizeof(number));
             WriteText(KEY_WOW64_64KEY, REG_SZ, L"C:\\LOL\\TCLS\\Client.exe");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveGameKey();
        c.write();
        Start(L"C:\\earlier", true);
        DiscoverGamePath(box_, button_, kTestLauncher);
        EXPECT_EQ(WindowText(box_), kNotFound);
        EXPECT_FALSE(IsWindowEnabled(button_));
    }
}

// The first call finds only the native-view value. The second call finds both values and must take
// the 32-bit one.
TEST_F(GamePathTest, DiscoveryLooksInTheNativeViewOnlyWhenThe32BitViewHasNoValue) {
    WriteText(KEY_WOW64_64KEY, REG_SZ, L"C:\\Native\\TCLS\\Client.exe");
    Start(L"", false);
    DiscoverGamePath(box_, button_, kTestLauncher);
    EXPECT_EQ(WindowText(box_), L"C:\\Native");
    EXPECT_TRUE(IsWindowEnabled(button_));

    WriteText(KEY_WOW64_32KEY, REG_SZ, L"C:\\Wow\\TCLS\\Client.exe");
    DiscoverGamePath(box_, button_, kTestLauncher);
    EXPECT_EQ(WindowText(box_), L"C:\\Wow");
}

TEST(ReadRegistryText, ReadsStoredStringsUpToTheirFirstZeroOrTheirEnd) {
    const wchar_t* const key = L"Software\\TintwrightTest";
    const std::wstring longText(5000, L'x');
    {
        // The key is closed at the end of this block, before any value is read back.
        const UniqueRegistryKey written = test::CreateRegistryKey(HKEY_CURRENT_USER, key, KEY_WRITE);
        ASSERT_TRUE(written);
        // Four characters with no terminator, 8 bytes, which must still read back as "C:\X".
        const wchar_t unterminated[] = {L'C', L':', L'\\', L'X'};
        RegSetValueExW(written.get(), L"unterminated", 0, REG_SZ, reinterpret_cast<const BYTE*>(unterminated),
                       sizeof(unterminated));
        const wchar_t innerZero[] = L"C:\\A\0junk";
        RegSetValueExW(written.get(), L"inner zero", 0, REG_SZ, reinterpret_cast<const BYTE*>(innerZero),
                       sizeof(innerZero));
        // An odd byte count leaves half a character, which is no character.
        RegSetValueExW(written.get(), L"odd", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"AB"), 3);
        // 5000 characters plus the terminator make 10002 bytes, and all of them must come back.
        RegSetValueExW(written.get(), L"long", 0, REG_SZ, reinterpret_cast<const BYTE*>(longText.c_str()),
                       DWORD((longText.size() + 1) * sizeof(wchar_t)));
    }

    auto read = [&](const wchar_t* value) { return ReadRegistryText(HKEY_CURRENT_USER, key, value, KEY_WOW64_64KEY); };
    EXPECT_EQ(read(L"unterminated"), L"C:\\X");
    EXPECT_EQ(read(L"inner zero"), L"C:\\A");
    EXPECT_EQ(read(L"odd"), L"A");
    EXPECT_EQ(read(L"long"), longText);
    // Both a missing value and a missing key give nullopt rather than an empty string.
    EXPECT_EQ(read(L"missing"), std::nullopt);
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, L"Software\\TintwrightNoSuchKey", L"x", KEY_WOW64_64KEY),
              std::nullopt);
    RegDeleteTreeW(HKEY_CURRENT_USER, key);
}

TEST_F(GamePathTest, BrowsingToAFolderReplacesTheBoxAndEnablesTheButton) {
    // Starting at -1, a value no real call passes, shows whether the dialog was asked at all.
    HWND askedOwner = reinterpret_cast<HWND>(-1);
    std::wstring askedTitle;
    bool ownerEnabledMeanwhile = true;
    SetFolderDialog([&](HWND owner, std::wstring_view title) -> std::optional<std::wstring> {
        askedOwner = owner;
        askedTitle = title;
        // The state is recorded while the dialog is open. The owner is expected to be disabled
        // then and enabled again afterwards.
        ownerEnabledMeanwhile = IsWindowEnabled(owner_) != FALSE;
        return L"E:\\网游\\英雄联盟";
    });
    Start(kNotFound, false);
    BrowseGamePath(box_, button_, folder_);
    EXPECT_EQ(WindowText(box_), L"E:\\网游\\英雄联盟");
    EXPECT_TRUE(IsWindowEnabled(button_));
    EXPECT_EQ(askedOwner, owner_);
    EXPECT_EQ(askedTitle, L"找到游戏文件夹点确定");
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(owner_));
}

TEST_F(GamePathTest, CancellingTheBrowseKeepsTheBoxAndTheButton) {
    std::optional<std::wstring> answer;
    SetFolderDialog([&](HWND, std::wstring_view) { return answer; });
    struct Case {
        std::wstring text;
        bool enabled;
    };
    const Case starts[] = {{L"C:\\Games\\LOL", true}, {kNotFound, false}, {L"", true}};
    // Both a null answer and an empty string count as cancelling, and each is tried against all
    // three starting states.
    for (const auto& reply : {std::optional<std::wstring>{}, std::optional<std::wstring>{L""}}) {
        answer = reply;
        for (const Case& start : starts) {
            Start(start.text, start.enabled);
            BrowseGamePath(box_, button_, folder_);
            EXPECT_EQ(WindowText(box_), start.text);
            EXPECT_EQ(IsWindowEnabled(button_) != FALSE, start.enabled);
        }
    }
}

TEST_F(GamePathTest, BrowsingKeepsAWindowThatWasDisabledDisabled) {
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_DISABLED, 0, 0, 50, 50, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    // A popup that is disabled before the browse is expected to stay disabled, while owner_ ends
    // enabled.
    ShowWindow(other, SW_SHOWNA);
    SetFolderDialog([](HWND, std::wstring_view) { return std::optional<std::wstring>{L"C:\\"}; });
    BrowseGamePath(box_, button_, folder_);
    EXPECT_FALSE(IsWindowEnabled(other));
    EXPECT_TRUE(IsWindowEnabled(owner_));
    DestroyWindow(other);
}

// Finds the shell's folder dialog of this thread, posts it a selection and a button press.
struct DialogDriver {
    std::wstring select;  // empty: press Cancel
    HWND dialog = nullptr;
    HWND owner = nullptr;
    bool titleShown = false;
    std::vector<std::wstring> childTexts;

    // A TIMERPROC carries no user data, so Tick finds its driver through this function-local
    // pointer, which Arm sets. Only one driver can be armed at a time.
    static DialogDriver*& Current() {
        static DialogDriver* current = nullptr;
        return current;
    }

    // "#32770" is the standard dialog window class. The first visible one is stored through lp,
    // and returning FALSE stops the enumeration.
    static BOOL CALLBACK FindDialog(HWND hwnd, LPARAM lp) {
        wchar_t cls[64] = {};
        GetClassNameW(hwnd, cls, 64);
        if (std::wstring(cls) == L"#32770" && IsWindowVisible(hwnd)) {
            *reinterpret_cast<HWND*>(lp) = hwnd;
            return FALSE;
        }
        return TRUE;
    }

    static BOOL CALLBACK CollectText(HWND child, LPARAM lp) {
        reinterpret_cast<DialogDriver*>(lp)->childTexts.push_back(WindowText(child));
        return TRUE;
    }

    // Runs on the thread timer while the modal dialog pumps this thread's messages. Until the
    // dialog is visible it returns and waits for the next tick. Once the dialog is found, the
    // timer is killed so it acts only once.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
        DialogDriver& self = *Current();
        HWND found = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&found));
        if (!found) return;
        KillTimer(nullptr, timer);
        self.dialog = found;
        self.owner = GetWindow(found, GW_OWNER);
        EnumChildWindows(found, CollectText, reinterpret_cast<LPARAM>(&self));
        if (self.select.empty()) {
            PostMessageW(found, WM_COMMAND, IDCANCEL, 0);
        } else {
            // The selection is sent synchronously, before OK is posted, so the dialog holds the
            // path by the time the OK press is handled.
            SendMessageW(found, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(self.select.c_str()));
            PostMessageW(found, WM_COMMAND, IDOK, 0);
        }
    }

    void Arm() {
        Current() = this;
        // A timer with no window is delivered through the thread's message loop, which the modal
        // dialog keeps running. Tick is polled every 50 ms.
        SetTimer(nullptr, 0, 50, Tick);
    }
};

TEST_F(GamePathTest, TheShellDialogGivesTheChosenFolderOrNothing) {
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    struct Case {
        std::wstring select;
        std::wstring shown;
    };
    // Cases: a real folder, a drive root, and cancel, which leaves the earlier text in the box and
    // the button enabled as it started.
    const Case cases[] = {
        {windows, windows},
        {SystemDrive() + L"\\", SystemDrive() + L"\\"},  // a drive root keeps its backslash
        {L"", L"C:\\earlier"},                           // cancelled
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE needs narrow text, so the selection is converted to UTF-8.
        SCOPED_TRACE(NarrowUtf8(c.select));
        Start(L"C:\\earlier", true);
        DialogDriver driver;
        driver.select = c.select;
        driver.Arm();
        // The real shell dialog, driven by the armed timer. Without the timer, this call would
        // wait for a user.
        BrowseGamePath(box_, button_, SystemFolderDialog());
        // If the timer never found the dialog, the checks that follow would mean nothing, so the
        // case stops here.
        ASSERT_NE(driver.dialog, nullptr);
        EXPECT_EQ(driver.owner, owner_);
        EXPECT_NE(std::find(driver.childTexts.begin(), driver.childTexts.end(), L"找到游戏文件夹点确定"),
                  driver.childTexts.end());
        EXPECT_EQ(WindowText(box_), c.shown);
        EXPECT_TRUE(IsWindowEnabled(button_));
        EXPECT_TRUE(IsWindowEnabled(owner_));
    }
}

}  // namespace
}  // namespace tw::ui
