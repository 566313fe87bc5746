// Where start-up time goes. Alternating launches in one run of:
//  - Tintwright.exe, the program as shipped;
//  - Tintwright_timeline.exe, the same program with its start-up phases recorded
//    (bench/win/timeline/record_timeline.cpp): when each phase ended, from process creation;
//  - the first-paint floor, Tintwright_floor.exe (bench/win/launched/first_paint_floor.cpp),
//    which records the same kind of timeline.
// Prints the medians of "window shown" and "first answer to a message sent from another
// process" with their ratios to the floor, and the median of every phase of both timelines.
// Usage: bench_startup_timeline.exe [--runs N] (7 by default).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/win/process_timing.h"

namespace {

using namespace tw::bench;

struct TimedPhase {
    std::string name;
    double ms;
};

// The timeline file's lines: milliseconds, a tab, the phase.
std::vector<TimedPhase> ReadTimeline(const std::wstring& path) {
    std::vector<TimedPhase> phases;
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
        if (tab != std::string::npos) phases.push_back({line.substr(tab + 1), std::atof(line.substr(0, tab).c_str())});
    }
    return phases;
}

// Phases in the order first seen, with every launch's time.
struct PhaseTable {
    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> times;
    void Add(const std::vector<TimedPhase>& phases) {
        for (const TimedPhase& phase : phases) {
            auto& list = times[phase.name];
            if (list.empty()) order.push_back(phase.name);
            list.push_back(phase.ms);
        }
    }
};

std::wstring TempFile() {
    wchar_t folder[MAX_PATH], file[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"twt", 0, file);
    return file;
}

void PrintRow(const char* what, const std::vector<double>& program, const std::vector<double>& recorded,
              const std::vector<double>& floor) {
    std::printf("  %-26s %8.1f %8.1f %8.1f   %5.2f   (program min %.1f max %.1f, floor min %.1f max %.1f)\n", what,
                Median(program), Median(recorded), Median(floor), Median(program) / Median(floor), Min(program),
                Max(program), Min(floor), Max(floor));
}

void PrintPhases(const char* what, PhaseTable& phases) {
    std::printf("%s: when each phase ended (median, min, max)\n", what);
    for (const std::string& name : phases.order) {
        const std::vector<double>& times = phases.times[name];
        std::printf("  %-34s %8.1f %8.1f %8.1f\n", name.c_str(), Median(times), Min(times), Max(times));
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int runs = 7;
    if (argc > 2 && std::wstring(argv[1]) == L"--runs") runs = std::max(1, _wtoi(argv[2]));

    const std::wstring program = Quoted(ExeFolder() + L"Tintwright.exe");
    const std::wstring recording = Quoted(ExeFolder() + L"Tintwright_timeline.exe");
    const std::wstring timelineFile = TempFile();
    const std::wstring floor = Quoted(ExeFolder() + L"Tintwright_floor.exe") + L" " + Quoted(timelineFile);

    Series programRuns, recordedRuns, floorRuns;
    PhaseTable phases, floorPhases;
    // One start of each first, which may fill caches, then alternating starts.
    TimeLaunch(program, true);
    TimeLaunch(recording + L" " + Quoted(timelineFile), true);
    TimeLaunch(floor, false);
    for (int i = 0; i < runs; ++i) {
        programRuns.Add(TimeLaunch(program, true));
        DeleteFileW(timelineFile.c_str());
        recordedRuns.Add(TimeLaunch(recording + L" " + Quoted(timelineFile), true));
        phases.Add(ReadTimeline(timelineFile));
        DeleteFileW(timelineFile.c_str());
        floorRuns.Add(TimeLaunch(floor, false));
        floorPhases.Add(ReadTimeline(timelineFile));
    }
    DeleteFileW(timelineFile.c_str());

    std::printf("%d alternating launches of each; medians in ms from process start\n", runs);
    std::printf("  %-26s %8s %8s %8s   %5s\n", "", "program", "timeline", "floor", "ratio");
    PrintRow("window shown", programRuns.shown, recordedRuns.shown, floorRuns.shown);
    PrintRow("first answer to a message", programRuns.serving, recordedRuns.serving, floorRuns.serving);
    std::printf("  %-26s %8.1f %8.1f\n", "all 21 pages built", Median(programRuns.allPages),
                Median(recordedRuns.allPages));
    PrintPhases("the timeline build", phases);
    PrintPhases("the floor", floorPhases);
    return 0;
}
