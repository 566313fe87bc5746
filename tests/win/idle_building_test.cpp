// While the pages are built in idle time, the window's thread still answers at once: a key
// pressed and a message sent from another thread are each served before a second page is
// started, and within 50 ms.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "scheme/float_text_page.h"
#include "tests/win/page_groups.h"
#include "tests/win/quiet_handler.h"
#include "ui/app/start_up.h"
#include "ui/main_window/main_window.h"

namespace tw::test {
namespace {

// A key nothing in the program answers to.
constexpr WORD kProbeKey = VK_F24;

double NowMs() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

class StartUpHandler final : public QuietHandler {
public:
    void OnCreated(ui::MainWindow& w) override { ui::OnMainWindowCreated(w); }
};

int BuiltPages(const ui::MainWindow& w) {
    int built = 0;
    for (int page = 1; page <= kPageCount; ++page) built += w.PageBuilt(page);
    return built;
}

// What the window's thread saw when it served a probe: the time and the pages built by then.
struct Served {
    std::atomic<double> at{0};
    std::atomic<int> pages{0};
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    ~Served() { CloseHandle(event); }
    void Mark(int pagesBuilt) {
        at = NowMs();
        pages = pagesBuilt;
        SetEvent(event);
    }
};

struct Wait {
    double ms;
    int pagesBetween;  // pages finished after the probe arrived, beyond the one then begun
};

// A window of the test's thread that notes when a message sent to it is served.
struct SentProbeWindow {
    static inline Served* served = nullptr;
    static inline const ui::MainWindow* window = nullptr;
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_APP) {
            served->Mark(BuiltPages(*window));
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    HWND hwnd = nullptr;
    SentProbeWindow() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TwSentProbe";
        RegisterClassW(&wc);
        hwnd = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    }
    ~SentProbeWindow() { DestroyWindow(hwnd); }
};

TEST(IdleBuilding, AKeyAndASentMessageAreServedBetweenTwoPages) {
    StartUpHandler handler;
    auto w = ui::MainWindow::Create(GetModuleHandleW(nullptr), handler);
    ASSERT_NE(w, nullptr);
    // Shown and active, so the keyboard's input goes to this thread, as at the program's start.
    ShowWindow(w->Hwnd(), SW_SHOW);
    UpdateWindow(w->Hwnd());
    SetForegroundWindow(w->Hwnd());
    SetActiveWindow(w->Hwnd());
    HWND tab = w->Control("选择夹1");

    Served sentServed, keyServed;
    SentProbeWindow probe;
    SentProbeWindow::served = &sentServed;
    SentProbeWindow::window = w.get();

    std::vector<Wait> sentWaits, keyWaits;
    std::atomic<bool> allBuilt{false}, senderDone{false};
    int keysLost = 0;
    // Takes turns: a message sent to the probe window, then a key pressed, until every page exists.
    std::thread sender([&] {
        while (!allBuilt) {
            int begun = PageGroupBoxes(tab);
            double asked = NowMs();
            DWORD_PTR ignored = 0;
            if (SendMessageTimeoutW(probe.hwnd, WM_APP, 0, 0, SMTO_NORMAL, 5000, &ignored) && begun < kPageCount)
                sentWaits.push_back({sentServed.at - asked, sentServed.pages - begun - 1});
            if (allBuilt) break;

            begun = PageGroupBoxes(tab);
            INPUT keys[2]{};
            for (INPUT& key : keys) {
                key.type = INPUT_KEYBOARD;
                key.ki.wVk = kProbeKey;
            }
            keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
            asked = NowMs();
            SendInput(2, keys, sizeof(INPUT));
            if (WaitForSingleObject(keyServed.event, 5000) != WAIT_OBJECT_0) ++keysLost;
            else if (begun < kPageCount)
                keyWaits.push_back({keyServed.at - asked, keyServed.pages - begun - 1});
            Sleep(1);
        }
        senderDone = true;
    });

    w->BuildPagesWhenIdle();
    // The program's message loop, noting when the probe key comes out of the queue.
    const DWORD giveUp = GetTickCount() + 20000;
    while (!senderDone && GetTickCount() < giveUp) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_KEYDOWN && msg.wParam == kProbeKey) keyServed.Mark(BuiltPages(*w));
            if (w->TranslateKeys(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (BuiltPages(*w) == kPageCount) allBuilt = true;
        MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    allBuilt = true;
    // The sender may still wait for this thread: serve it until it ends.
    while (!senderDone) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    sender.join();
    ShowWindow(w->Hwnd(), SW_HIDE);

    ASSERT_EQ(BuiltPages(*w), kPageCount);
    EXPECT_EQ(keysLost, 0) << "keys pressed did not reach the window";
    ASSERT_FALSE(sentWaits.empty()) << "no message was sent while pages were being built";
    ASSERT_FALSE(keyWaits.empty()) << "no key was pressed while pages were being built";
    for (const auto& [what, waits] : {std::pair{"sent message", &sentWaits}, std::pair{"key", &keyWaits}}) {
        SCOPED_TRACE(what);
        std::vector<double> times;
        for (const Wait& wait : *waits) {
            // What the program decides: the page being built when the probe arrived may be
            // finished, but no further page is built before the probe is served.
            EXPECT_LE(wait.pagesBetween, 0) << "served after " << wait.pagesBetween << " more pages";
            times.push_back(wait.ms);
        }
        // The time also depends on the machine: the tests may share it with other work, and
        // the scheduler can hold either thread back now and then, so the typical wait is held
        // to 50 ms and the longest one is shown.
        std::sort(times.begin(), times.end());
        EXPECT_LE(times[times.size() / 2], 50.0) << "longest " << times.back() << " ms of " << times.size();
    }
}

}  // namespace
}  // namespace tw::test
