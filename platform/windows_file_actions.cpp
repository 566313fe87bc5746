#include "platform/windows_file_actions.h"

#include <windows.h>

#include "platform/message_box.h"

namespace tw {
namespace {

// Closes a file handle when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(HANDLE h) : h_(h) {}
    ~FileHandle() {
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return h_; }
    bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
    // Closes now and reports whether the close itself succeeded.
    bool Close() {
        const bool ok = CloseHandle(h_) != FALSE;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : DWORD(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::wstring WindowsFileActions::ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);  // cut short: try a larger buffer
    }
    const std::size_t cut = path.rfind(L'\\');
    return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut);
}

bool WindowsFileActions::WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    if (path.empty()) return false;
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return false;
    // The bytes must be on disk before the file is swapped in under the real name.
    const bool written = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get());
    return file.Close() && written;
}

// A target held open by another program is refused here: Windows fails with a sharing
// violation, Wine with ERROR_ACCESS_DENIED for any open handle, so both refuse alike.
bool WindowsFileActions::MoveReplacing(const std::wstring& from, const std::wstring& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

void WindowsFileActions::RemoveFile(const std::wstring& path) { DeleteFileW(path.c_str()); }

EntryState WindowsFileActions::Inspect(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return EntryState::Missing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EntryState::Folder;
    if (attributes & FILE_ATTRIBUTE_READONLY) return EntryState::ReadOnlyFile;
    return EntryState::File;
}

void WindowsFileActions::ShowMessage(std::wstring_view text, std::wstring_view title) { ShowMessageBox(text, title); }

FileActionsPlatform& WindowsFileActionsPlatform() {
    static WindowsFileActions platform;
    return platform;
}

}  // namespace tw
