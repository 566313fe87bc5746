#include "platform/windows_file_actions.h"

#include <windows.h>

#include "platform/file_fault.h"
#include "platform/file_handle.h"
#include "platform/final_path.h"
#include "platform/file_read.h"

namespace tw {
namespace {

// Writes every byte; false with the error left in GetLastError.
bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : DWORD(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);  // nothing taken and no error: no room left
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// A kept original larger than this is not the game's settings file; it is not read
// into memory whole.
constexpr std::size_t kLargestRead = std::size_t(64) << 20;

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

FileFault WindowsFileActions::WriteNewFile(const std::wstring& path, std::string_view bytes) {
    // CREATE_NEW: an entry already at the name, file or folder, is never opened or truncated.
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return FaultOfError(FileStep::CreateNew, GetLastError());
    // The bytes must be on disk before the file is swapped in under the real name.
    DWORD error = ERROR_SUCCESS;
    if (!WriteAll(file.Get(), bytes) || !FlushFileBuffers(file.Get())) error = GetLastError();
    if (!file.Close() && error == ERROR_SUCCESS) error = GetLastError();
    if (error == ERROR_SUCCESS) return FileFault::None;
    DeleteFileW(path.c_str());  // ours: created just now
    return FaultOfError(FileStep::Write, error);
}

FileFault WindowsFileActions::ReadWholeFile(const std::wstring& path, Bytes& bytes) {
    FileRead read = tw::ReadWholeFile(path, kLargestRead);
    if (read.failure == FileReadFailure::None) {
        bytes = std::move(read.bytes);
        return FileFault::None;
    }
    // A system error says why in the file actions' terms; too big or a folder is neither held nor missing.
    return read.error != ERROR_SUCCESS ? FaultOfError(FileStep::Read, read.error) : FileFault::Other;
}

FileFault WindowsFileActions::MoveReplacing(const std::wstring& from, const std::wstring& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return FileFault::None;
    return FaultOfError(FileStep::Replace, GetLastError());
}

// Without REPLACE_EXISTING an entry at `to` refuses the move. Windows decides that in
// the rename itself; Wine's server tests for the name and then renames, which is not
// one step, but no other writer of these names exists.
FileFault WindowsFileActions::MoveToFreeName(const std::wstring& from, const std::wstring& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return FileFault::None;
    return FaultOfError(FileStep::MoveToFree, GetLastError());
}

bool WindowsFileActions::RemoveFile(const std::wstring& path) { return DeleteFileW(path.c_str()) != FALSE; }

// A file counts only when it stands at exactly that name. The attributes show a link on
// Windows, but under Wine a symbolic link looks like the plain file it points at, and
// removing it removes that file; opening the name and asking where it led shows both.
// Where the file system cannot say (some network redirectors give no final path), the
// attributes decide, which on Windows still show a link for what it is.
EntryState WindowsFileActions::Inspect(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return EntryState::Missing;
    if (attributes & (FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)) return EntryState::Other;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EntryState::Folder;
    if (CheckOwnName(path) == NameCheck::Elsewhere) return EntryState::Other;
    if (attributes & FILE_ATTRIBUTE_READONLY) return EntryState::ReadOnlyFile;
    return EntryState::File;
}

FileActionsPlatform& WindowsFileActionsPlatform() {
    static WindowsFileActions platform;
    return platform;
}

}  // namespace tw
