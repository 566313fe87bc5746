// Start-up with the system's fonts: the time from starting the program to its main
// window being shown, against a bare window, and inside one process the steps that run
// before the first show. bench/win/startup.sh runs it once with the prefix's own fonts
// and once in a prefix with 2,000 extra font families.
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
#include "platform/font_enum.h"
#include "platform/text.h"
#include "ui/main_window/font_lists.h"
#include "ui/main_window/game_path_box.h"
#include "ui/main_window/main_window.h"
#include "ui/app/start_up.h"

namespace {

using namespace tw::bench;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 9;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
    double first = -1;
    std::vector<double> times;  // sorted
};

void Print(const char* what, const Figures& f) {
    if (f.times.empty()) {
        std::printf("  %-16s no window shown\n", what);
        return;
    }
    std::printf("  %-16s median %7.1f ms  (min %.1f, max %.1f of %zu; first start %.1f)\n", what,
                f.times[f.times.size() / 2], f.times.front(), f.times.back(), f.times.size(), f.first);
}

// The program and the bare window in turn, after one start of each that may fill caches.
void TimeStartUp() {
    const std::wstring app = L"\"" + ExeFolder() + L"Tintwright.exe\"";
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring bare = L"\"" + std::wstring(self) + L"\" --bare";
    Figures appFigures, bareFigures;
    appFigures.first = TimeToWindow(app);
    bareFigures.first = TimeToWindow(bare);
    for (int i = 0; i < kRuns; ++i) {
        if (const double ms = TimeToWindow(app); ms >= 0) appFigures.times.push_back(ms);
        if (const double ms = TimeToWindow(bare); ms >= 0) bareFigures.times.push_back(ms);
    }
    std::sort(appFigures.times.begin(), appFigures.times.end());
    std::sort(bareFigures.times.begin(), bareFigures.times.end());
    std::printf("process start to window shown:\n");
    Print("Tintwright.exe", appFigures);
    Print("bare window", bareFigures);
}

// The created event's steps one by one, on a real main window in this process.
void TimeCreatedSteps() {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    double restore = 0, enumerate = 0, fill = 0, discover = 0;
    std::size_t listed = 0;
    CreatedHandler handler([&](tw::ui::MainWindow& window) {
        auto start = Clock::now();
        window.RestoreOfficialValues();
        restore = MsSince(start);
        start = Clock::now();
        const std::vector<std::string> fonts = tw::SystemFontList();
        enumerate = MsSince(start);
        listed = fonts.size();
        start = Clock::now();
        window.AddFontNames(fonts);
        fill = MsSince(start);
        start = Clock::now();
        tw::ui::DiscoverGamePath(window.GamePathBox(), window.ApplyButton(), tw::kGameLauncherValue);
        discover = MsSince(start);
    });
    const auto start = Clock::now();
    auto window = tw::ui::MainWindow::Create(GetModuleHandleW(nullptr), handler);
    const double create = MsSince(start);
    if (!window) {
        std::printf("main window could not be created\n");
        return;
    }
    std::printf("created event inside one process (once; %zu names in each of the 21 lists):\n", listed);
    std::printf("  MainWindow::Create, created event included  %7.1f ms\n", create);
    std::printf("    RestoreOfficialValues                     %7.1f ms\n", restore);
    std::printf("    SystemFontList (enumerate, order)         %7.1f ms\n", enumerate);
    std::printf("    fill the 21 lists                         %7.1f ms\n", fill);
    std::printf("    DiscoverGamePath                          %7.1f ms\n", discover);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring argument = argc > 1 ? argv[1] : L"";
    if (argument == L"--bare") return RunBareWindow();
    OleInitialize(nullptr);
    std::printf("-- %s: %zu font families reported by the system\n",
                argument.empty() ? "this prefix" : tw::NarrowUtf8(argument).c_str(),
                tw::EnumerateFontFamilies().size());
    TimeCreatedSteps();
    TimeStartUp();
    std::fflush(stdout);
    OleUninitialize();
    return 0;
}
