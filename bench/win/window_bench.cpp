// Times the main window: from process start to the window shown, for Tintwright.exe and
// for a bare window that creates nothing (this program started with --bare), launched in
// turn; and one page's preview update inside this process.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/win/created_handler.h"
#include "bench/win/process_timing.h"
#include "ui/main_window/main_window.h"

namespace {

using namespace tw::bench;
using Clock = std::chrono::steady_clock;

// Copies its vector, so sorting leaves the caller's order alone. It returns the upper middle value
// for even counts: 7 runs give index 3, the 4th smallest, and 2000 give index 1000.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Launches Tintwright.exe and the bare window alternately, `runs` times each. There is no warm-up
// launch, so the first launch of each counts in its median.
void TimeStartUp(int runs) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // Quoting keeps a path with spaces as one argument on the command line.
    const std::wstring app = L"\"" + ExeFolder() + L"Tintwright.exe\"";
    // Starts this same executable with --bare, which wmain sends straight to RunBareWindow.
    const std::wstring bare = L"\"" + std::wstring(self) + L"\" --bare";
    std::vector<double> appTimes, bareTimes;
    for (int i = 0; i < runs; ++i) {
        appTimes.push_back(TimeToWindow(app));
        bareTimes.push_back(TimeToWindow(bare));
    }
    std::printf("process start to window shown, median of %d:\n", runs);
    std::printf("  Tintwright.exe  %8.1f ms\n", Median(appTimes));
    std::printf("  bare window     %8.1f ms\n", Median(bareTimes));
}

void TimeInProcess() {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    // The handler restores the official values inside Create, so createMs includes that restore,
    // as its printed label says.
    CreatedHandler handler([](tw::ui::MainWindow& w) { w.RestoreOfficialValues(); });
    const auto start = Clock::now();
    auto window = tw::ui::MainWindow::Create(GetModuleHandleW(nullptr), handler);
    const double createMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!window) {
        std::printf("main window could not be created\n");
        return;
    }
    // Pages are built when first needed; the figures below are for built pages.
    const auto buildStart = Clock::now();
    // Building every page is timed on its own, after Create. The update and restore loops below
    // then run against built pages only.
    window->BuildAllPages();
    const double buildMs = std::chrono::duration<double, std::milli>(Clock::now() - buildStart).count();
    std::vector<double> update, restore;
    for (int i = 0; i < 2000; ++i) {
        const auto t = Clock::now();
        // Always page 7, 2000 times, timed in microseconds; the restores below are timed in
        // milliseconds.
        window->UpdatePreview(7);
        update.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t).count());
    }
    for (int i = 0; i < 50; ++i) {
        const auto t = Clock::now();
        window->RestoreOfficialValues();
        restore.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    }
    std::printf("in process:\n");
    std::printf("  MainWindow::Create with restore  %8.1f ms (once)\n", createMs);
    std::printf("  building pages 2 to 21           %8.1f ms (once)\n", buildMs);
    std::printf("  UpdatePreview, one page          %8.1f us (median of 2000)\n", Median(update));
    std::printf("  RestoreOfficialValues            %8.2f ms (median of 50)\n", Median(restore));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // The --bare check comes before OleInitialize, so the bare child only runs RunBareWindow and
    // prints nothing.
    if (argc > 1 && std::wstring(argv[1]) == L"--bare") return RunBareWindow();
    OleInitialize(nullptr);
    // The in-process figures are taken before any child process is launched.
    TimeInProcess();
    TimeStartUp(7);
    OleUninitialize();
    return 0;
}
