#pragma once
// Start-up phases timed from the moment the process was created. Only the bench build of the
// program records them (bench/win/startup_timeline.cpp starts it); in the program itself no
// timeline is installed and a mark is one test of a null pointer.

#include <string>
#include <vector>

namespace tw {

class StartupTimeline {
public:
    // Starts the record with the phase "process entry".
    StartupTimeline();

    void Mark(std::string phase);

    // One line per phase in the order marked: milliseconds from process creation, a tab, the phase.
    std::string Text() const;

private:
    struct Phase {
        std::string name;
        long long ticks;  // performance counter
    };
    long long frequency_ = 1;
    long long createdTicks_ = 0;  // the process's creation on the performance counter's scale
    std::vector<Phase> phases_;
};

// Installs the timeline the marks below go into; nullptr ends recording.
void RecordStartupPhasesIn(StartupTimeline* timeline);

// Marks a phase in the installed timeline, if any; with a number, "phase N".
void MarkStartupPhase(const char* phase);
void MarkStartupPhase(const char* phase, int number);

}  // namespace tw
