#pragma once
// Writes a start-up timeline to the file a benchmark named, for it to read back.

#include <windows.h>

#include <string>

#include "platform/startup_timeline.h"

namespace tw::bench {

inline void WriteTimelineFile(const wchar_t* path, const StartupTimeline& timeline) {
    const std::string text = timeline.Text();
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
}

}  // namespace tw::bench
