// Times opening a scheme inside the program: reading a written file of about 10 KB
// through the system code page, and writing its values into the 21 pages with their
// previews, beside a restore of the official values.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/win/created_handler.h"
#include "cfg/cfg_reader.h"
#include "cfg/cfg_text.h"
#include "cfg/harvest.h"
#include "platform/system_code_page.h"
#include "ui/main_window/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Takes its vector by value, so the sort never reorders the caller's timings. For an even count it
// returns the upper of the two middle values: 30 timings give index 15, the 16th smallest.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs fn `runs` times in a row and returns each run's wall-clock time in microseconds, in run
// order and unsorted; Median sorts later.
template <class Fn>
std::vector<double> Time(int runs, Fn fn) {
    std::vector<double> us;
    for (int i = 0; i < runs; ++i) {
        const auto t = Clock::now();
        fn();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t).count());
    }
    return us;
}

}  // namespace

int wmain() {
    InitWindowing();
    // The handler restores the official values while the window is created, so every timing below
    // starts from a window already holding them.
    CreatedHandler handler([](tw::ui::MainWindow& w) { w.RestoreOfficialValues(); });
    auto window = CreateBenchWindow(handler);
    // Returns 1 without printing anything when no window was made.
    if (!window) return 1;

    tw::FilePageValues scheme = tw::FilePageValues::Official();
    // Every page gets the same font name bytes, a font size of 10 + page (11 on page 1, 12 on page
    // 2, and so on) and Italic checked.
    for (int page = 1; page <= tw::kPageCount; ++page) {
        scheme.SetText(page, tw::StyleField::FontName, "\xCB\xCE\xCC\xE5");  // 宋体
        scheme.SetText(page, tw::StyleField::FontSize, std::to_string(10 + page));
        scheme.SetChecked(page, tw::StyleField::Italic, true);
    }
    tw::SchemeTexts texts;
    tw::HarvestScheme(scheme, texts);
    // The file is built once; only reading and loading are timed.
    const tw::Bytes file = tw::BuildCfgText(texts);
    const tw::SystemCodePage codePage;

    tw::CfgReading reading;
    // Each run overwrites reading. The last run's values feed LoadScheme, and its understood count
    // is printed.
    const auto parse = Time(2000, [&] { reading = tw::ReadCfgText(file, codePage); });
    const auto load = Time(30, [&] { window->LoadScheme(reading.values); });
    // The 30 restores run only after all 30 loads, not interleaved with them.
    const auto restore = Time(30, [&] { window->RestoreOfficialValues(); });

    std::printf("file %zu bytes, %d of 192 values read\n", file.size(), reading.understood);
    std::printf("  ReadCfgText (system code page)   %8.1f us (median of 2000)\n", Median(parse));
    // The timings are in microseconds, so dividing by 1000 prints milliseconds.
    std::printf("  LoadScheme into the 21 pages     %8.2f ms (median of 30)\n", Median(load) / 1000);
    std::printf("  RestoreOfficialValues            %8.2f ms (median of 30)\n", Median(restore) / 1000);
    window.reset();
    OleUninitialize();
    return 0;
}
