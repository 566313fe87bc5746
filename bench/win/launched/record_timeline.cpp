// Linked into the program's bench build, Tintwright_timeline.exe, beside the program's own entry
// point: records the start-up timeline from before wWinMain runs and, when the program ends,
// writes it to the file named by its first argument. bench/win/startup_timeline.cpp starts it.
#include <windows.h>
#include <shellapi.h>

#include "bench/win/timeline_file.h"
#include "platform/startup_timeline.h"

namespace {

struct RecordedRun {
    tw::StartupTimeline timeline;

    RecordedRun() { tw::RecordStartupPhasesIn(&timeline); }

    ~RecordedRun() {
        tw::RecordStartupPhasesIn(nullptr);
        int count = 0;
        LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
        if (args && count > 1) tw::bench::WriteTimelineFile(args[1], timeline);
        if (args) LocalFree(args);
    }
};

RecordedRun gRun;

}  // namespace
