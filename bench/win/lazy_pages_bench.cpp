// Start-up with pages built when first needed. In one run of alternating launches:
//  - the first-paint time of Tintwright.exe, of the first-paint floor (Tintwright_floor.exe,
//    bench/win/launched/first_paint_floor.cpp) and their ratio;
//  - the time until all 21 pages exist in Tintwright.exe;
//  - when a build of the program from before (all pages built before the first show) lies at
//    before\Tintwright.exe beside this program, or is named with --before PATH, its first
//    paint too, side by side.
// Then inside this process: how long selecting a page takes when it is not built yet and when
// it is, and how long a message waits while the idle pages are being built.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/win/created_handler.h"
#include "bench/win/process_timing.h"
#include "scheme/float_text_page.h"
#include "ui/main_window/main_window.h"
#include "ui/app/start_up.h"

namespace {

using namespace tw::bench;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 11;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void PrintRow(const char* what, const std::vector<double>& values) {
    std::printf("  %-38s median %7.1f ms   min %7.1f ms\n", what, Median(values), Min(values));
}

void TimeLaunches(const std::wstring& before) {
    const std::wstring app = Quoted(ExeFolder() + L"Tintwright.exe");
    const std::wstring floor = Quoted(ExeFolder() + L"Tintwright_floor.exe");
    const bool withBefore = !before.empty() && Exists(before);

    Series appRuns, floorRuns, beforeRuns;
    // One start of each first, which may fill caches, then alternating starts.
    TimeLaunch(app, true);
    TimeLaunch(floor, false);
    if (withBefore) TimeLaunch(Quoted(before), true);
    for (int i = 0; i < kRuns; ++i) {
        appRuns.Add(TimeLaunch(app, true));
        floorRuns.Add(TimeLaunch(floor, false));
        if (withBefore) beforeRuns.Add(TimeLaunch(Quoted(before), true));
    }
    std::printf("%d alternating launches of each; times from process start\n", kRuns);
    std::printf("window shown (painted right after):\n");
    PrintRow("Tintwright.exe, pages when needed", appRuns.shown);
    PrintRow("first-paint floor", floorRuns.shown);
    if (withBefore) PrintRow("before: every page before showing", beforeRuns.shown);
    std::printf("  ratio program / floor: median %.2f, min %.2f (goal at most 1.30)\n",
                Median(appRuns.shown) / Median(floorRuns.shown), Min(appRuns.shown) / Min(floorRuns.shown));
    std::printf("window answering a sent message:\n");
    PrintRow("Tintwright.exe, pages when needed", appRuns.serving);
    PrintRow("first-paint floor", floorRuns.serving);
    if (withBefore) PrintRow("before: every page before showing", beforeRuns.serving);
    std::printf("all 21 pages built:\n");
    PrintRow("Tintwright.exe, idle building", appRuns.allPages);
    if (withBefore) PrintRow("before", beforeRuns.allPages);
}

// ---- Inside this process.

void PumpUntil(const std::function<bool()>& done) {
    MSG msg;
    while (!done()) {
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        } else {
            Sleep(0);
        }
    }
}

int BuiltPages(const tw::ui::MainWindow& window) {
    int built = 0;
    for (int page = 1; page <= tw::kPageCount; ++page) built += window.PageBuilt(page);
    return built;
}

void TimeInProcess() {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    CreatedHandler handler([](tw::ui::MainWindow& w) { tw::ui::OnMainWindowCreated(w); });

    auto start = Clock::now();
    auto window = tw::ui::MainWindow::Create(GetModuleHandleW(nullptr), handler);
    const double create = MsSince(start);
    if (!window) {
        std::printf("main window could not be created\n");
        return;
    }
    ShowWindow(window->Hwnd(), SW_SHOW);
    UpdateWindow(window->Hwnd());
    HWND tab = window->Control("选择夹1");
    // Selecting builds the page (if needed) and shows it; painting it follows.
    std::vector<double> unbuilt, built, paint;
    for (int pass = 0; pass < 2; ++pass) {
        for (int page = 2; page <= 11; ++page) {
            start = Clock::now();
            SendMessageW(tab, TCM_SETCURFOCUS, WPARAM(page - 1), 0);
            (pass == 0 ? unbuilt : built).push_back(MsSince(start));
            start = Clock::now();
            UpdateWindow(window->Hwnd());
            paint.push_back(MsSince(start));
        }
    }
    // The other pages while idle. Another thread keeps sending the window a message, as input
    // would arrive; each waits until the window's thread looks at its queue between two pages.
    std::vector<double> waits;
    std::atomic<bool> done{false}, finished{false};
    HWND target = window->Hwnd();
    std::thread sender([&] {
        while (!done) {
            const auto asked = Clock::now();
            DWORD_PTR ignored = 0;
            SendMessageTimeoutW(target, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
            waits.push_back(MsSince(asked));
            Sleep(1);
        }
        finished = true;
    });
    start = Clock::now();
    window->BuildPagesWhenIdle();
    PumpUntil([&] { return BuiltPages(*window) == tw::kPageCount; });
    const double idle = MsSince(start);
    done = true;
    // The sender's last call may wait for this thread: keep serving until it has ended.
    PumpUntil([&] { return finished.load(); });
    sender.join();
    std::printf("inside one process:\n");
    std::printf("  MainWindow::Create, created event included  %7.1f ms\n", create);
    std::printf("  selecting a page not built yet              %7.1f ms (median of 10; painting not included)\n",
                Median(unbuilt));
    std::printf("  selecting a page already built              %7.1f ms (median of 10)\n", Median(built));
    std::printf("  painting the selected page                  %7.1f ms (median of 20)\n", Median(paint));
    std::printf("  idle building of the other 10 pages         %7.1f ms\n", idle);
    std::printf("  a message from another thread waits         %7.2f ms median, %.2f ms longest (%zu sent)\n",
                Median(waits), waits.empty() ? 0.0 : *std::max_element(waits.begin(), waits.end()), waits.size());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring before = ExeFolder() + L"before\\Tintwright.exe";
    if (argc > 2 && std::wstring(argv[1]) == L"--before") before = argv[2];
    TimeLaunches(before);
    // The program sets OLE up once it has answered its first messages; the floor never does.
    const auto start = Clock::now();
    OleInitialize(nullptr);
    const double ole = MsSince(start);
    TimeInProcess();
    std::printf("  OleInitialize, after the first answer       %7.1f ms\n", ole);
    OleUninitialize();
    return 0;
}
