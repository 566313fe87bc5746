#pragma once
// The file actions' platform on Windows: Win32 files.

#include "cfg/file_actions.h"

namespace tw {

class WindowsFileActions : public FileActionsPlatform {
public:
    std::wstring ProgramFolder() override;
    FileFault WriteNewFile(const std::wstring& path, std::string_view bytes) override;
    FileFault ReadWholeFile(const std::wstring& path, Bytes& bytes) override;
    FileFault MoveReplacing(const std::wstring& from, const std::wstring& to) override;
    FileFault MoveToFreeName(const std::wstring& from, const std::wstring& to) override;
    bool RemoveFile(const std::wstring& path) override;
    EntryState Inspect(const std::wstring& path) override;
};

// The one instance the window's buttons use.
FileActionsPlatform& WindowsFileActionsPlatform();

}  // namespace tw
