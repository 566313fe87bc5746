/*
 * Times start-up phases on the performance counter from the process's creation. The constructor
 * places creation on the counter by subtracting the process's age from the current tick, Mark
 * appends tick stamps, and Text turns each into milliseconds since creation. The free functions
 * send marks to whichever timeline RecordStartupPhasesIn installed.
 */
#include "platform/startup_timeline.h"

#include <windows.h>

#include <cstdio>

namespace tw {
namespace {

StartupTimeline* gTimeline = nullptr;

long long Counter() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

long long AsNumber(FILETIME time) { return (long long)time.dwHighDateTime << 32 | time.dwLowDateTime; }

// The system time to the counter's precision where the system has it (Windows 8 on).
FILETIME PreciseSystemTime() {
    using Reader = void(WINAPI*)(FILETIME*);
    // Looked up once; where kernel32 lacks the precise call the pointer is null and
    // GetSystemTimeAsFileTime is used.
    static const auto precise = reinterpret_cast<Reader>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetSystemTimePreciseAsFileTime")));
    FILETIME now{};
    if (precise) precise(&now);
    else
        GetSystemTimeAsFileTime(&now);
    return now;
}

}  // namespace

StartupTimeline::StartupTimeline() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    frequency_ = frequency.QuadPart;
    const long long ticks = Counter();
    FILETIME created{}, exited{}, kernel{}, user{};
    // The creation time is system time in 100 ns units; how long ago it was moves it onto the counter.
    long long age = 0;
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        age = AsNumber(PreciseSystemTime()) - AsNumber(created);
    // Age is in 100 ns units, so it becomes ticks as age * frequency / 10^7: with a 10 MHz counter
    // an age of 5,000,000 (half a second) moves creation 5,000,000 ticks back. A zero or negative
    // age leaves creation at the current tick.
    createdTicks_ = ticks - (age > 0 ? age * frequency_ / 10'000'000 : 0);
    phases_.push_back({"process entry", ticks});
}

void StartupTimeline::Mark(std::string phase) { phases_.push_back({std::move(phase), Counter()}); }

std::string StartupTimeline::Text() const {
    std::string text;
    for (const Phase& phase : phases_) {
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.2f\t", double(phase.ticks - createdTicks_) * 1000.0 / double(frequency_));
        text += ms + phase.name + "\n";
    }
    return text;
}

void RecordStartupPhasesIn(StartupTimeline* timeline) { gTimeline = timeline; }

void MarkStartupPhase(const char* phase) {
    if (gTimeline) gTimeline->Mark(phase);
}

void MarkStartupPhase(const char* phase, int number) {
    if (gTimeline) gTimeline->Mark(std::string(phase) + " " + std::to_string(number));
}

}  // namespace tw
