// Where start-up time goes. Alternating launches in one run of:
//  - Tintwright.exe, the program as shipped;
//  - Tintwright_timeline.exe, the same program with its start-up phases recorded
//    (bench/win/launched/record_timeline.cpp): when each phase ended, from process creation;
//  - the first-paint floor, Tintwright_floor.exe (bench/win/launched/first_paint_floor.cpp),
//    which records the same kind of timeline;
//  - with --before DIR, the first two as built from an earlier version into DIR.
// Alternating means each round in a rotated order, so none always follows the same one.
// Prints the medians of "window shown" and "first answer to a message sent from another
// process" with their ratios to the floor, and the median of every phase of the timelines.
// Usage: bench_startup_timeline.exe [--runs N] [--before DIR] [--each]; 7 runs by default;
// --each prints every launch as it ends.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/win/process_timing.h"

namespace {

using namespace tw::bench;

using Timeline = std::map<std::string, double>;

// The timeline file's lines: milliseconds, a tab, the phase; `order` collects the phases in
// the order first seen.
Timeline ReadTimeline(const std::wstring& path, std::vector<std::string>& order) {
    Timeline phases;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return phases;
    std::string text(1 << 16, '\0');
    DWORD read = 0;
    ReadFile(file, text.data(), DWORD(text.size()), &read, nullptr);
    CloseHandle(file);
    text.resize(read);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string name = line.substr(tab + 1);
        phases[name] = std::atof(line.substr(0, tab).c_str());
        if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
    }
    return phases;
}

std::wstring TempFile() {
    wchar_t folder[MAX_PATH], file[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"twt", 0, file);
    return file;
}

// One program launched in turn with the others.
struct Contender {
    const char* label;
    std::wstring path;
    bool writesTimeline;  // takes the timeline file as its argument
    bool hasPages;        // a main window whose 21 pages are waited for
    Series runs;
    std::map<std::string, std::vector<double>> phases;

    void Launch(const std::wstring& timelineFile, std::vector<std::string>& order, bool print) {
        DeleteFileW(timelineFile.c_str());
        const tw::bench::Launch launch =
            TimeLaunch(Quoted(path) + (writesTimeline ? L" " + Quoted(timelineFile) : L""), hasPages);
        runs.Add(launch);
        if (print)
            std::printf("  %-24s shown %6.0f  answer %6.0f  all pages %6.0f\n", label, launch.shown, launch.serving,
                        launch.allPages);
        if (!writesTimeline) return;
        for (const auto& [name, ms] : ReadTimeline(timelineFile, order)) phases[name].push_back(ms);
    }
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int runs = 7;
    std::wstring before;
    bool each = false;
    for (int i = 1; i < argc; ++i) {
        const std::wstring option = argv[i];
        if (option == L"--each") each = true;
        if (i + 1 == argc) break;
        if (option == L"--runs") runs = std::max(1, _wtoi(argv[++i]));
        else if (option == L"--before")
            before = argv[++i];
    }
    if (!before.empty() && before.back() != L'\\' && before.back() != L'/') before += L'\\';

    const std::wstring here = ExeFolder();
    std::vector<Contender> contenders = {
        {"Tintwright.exe", here + L"Tintwright.exe", false, true, {}, {}},
        {"timeline build", here + L"Tintwright_timeline.exe", true, true, {}, {}},
        {"first-paint floor", here + L"Tintwright_floor.exe", true, false, {}, {}},
    };
    if (!before.empty()) {
        contenders.push_back({"before: Tintwright.exe", before + L"Tintwright.exe", false, true, {}, {}});
        contenders.push_back({"before: timeline build", before + L"Tintwright_timeline.exe", true, true, {}, {}});
    }
    const std::wstring timelineFile = TempFile();
    std::vector<std::string> order;
    // One start of each first, which may fill caches, then alternating starts.
    for (Contender& c : contenders) {
        Contender warmUp = c;
        warmUp.Launch(timelineFile, order, false);
    }
    // Each round starts with the next contender, so none always follows the same one, and each
    // launch waits a moment for the last one's exit to settle in the window system.
    for (int i = 0; i < runs; ++i)
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            Sleep(500);
            contenders[(std::size_t(i) + k) % contenders.size()].Launch(timelineFile, order, each);
        }
    DeleteFileW(timelineFile.c_str());

    const Series& floor = contenders[2].runs;
    std::printf("%d alternating launches of each; ms from process start, median (lower quartile, min-max)\n", runs);
    std::printf("  %-24s %-24s %-24s %-24s %s\n", "", "window shown", "first answer", "all 21 pages", "ratio to floor");
    for (const Contender& c : contenders) {
        const auto cell = [](const std::vector<double>& v) {
            char text[64] = "-";
            if (!v.empty())
                std::snprintf(text, sizeof text, "%.0f (%.0f, %.0f-%.0f)", Median(v), LowerQuartile(v), Min(v), Max(v));
            return std::string(text);
        };
        std::printf("  %-24s %-24s %-24s %-24s %.2f / %.2f\n", c.label, cell(c.runs.shown).c_str(),
                    cell(c.runs.serving).c_str(), cell(c.runs.allPages).c_str(),
                    Median(c.runs.shown) / Median(floor.shown), Median(c.runs.serving) / Median(floor.serving));
    }
    std::printf("when each phase ended, median ms from process creation:\n  %-30s", "");
    for (const Contender& c : contenders)
        if (c.writesTimeline) std::printf(" %24s", c.label);
    std::printf("\n");
    for (const std::string& name : order) {
        std::printf("  %-30s", name.c_str());
        for (const Contender& c : contenders) {
            if (!c.writesTimeline) continue;
            const auto found = c.phases.find(name);
            if (found == c.phases.end()) std::printf(" %24s", "");
            else
                std::printf(" %24.1f", Median(found->second));
        }
        std::printf("\n");
    }
    return 0;
}
