#pragma once
// The file actions' platform on Windows: Win32 files and MessageBoxW.

#include "cfg/file_actions.h"

namespace tw {

class WindowsFileActions : public FileActionsPlatform {
public:
    std::wstring ProgramFolder() override;
    bool WriteWholeFile(const std::wstring& path, std::string_view bytes) override;
    bool MoveReplacing(const std::wstring& from, const std::wstring& to) override;
    void RemoveFile(const std::wstring& path) override;
    EntryState Inspect(const std::wstring& path) override;
    // Goes through ShowMessageBox, so a test's redirect sees it.
    void ShowMessage(std::wstring_view text, std::wstring_view title) override;
};

// The one instance the window's buttons use.
FileActionsPlatform& WindowsFileActionsPlatform();

}  // namespace tw
