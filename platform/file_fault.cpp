#include "platform/file_fault.h"

#include <windows.h>

namespace tw {
namespace {

struct ErrorRow {
    DWORD error;
    FileFault fault;
};

// Errors that mean the same whatever the step.
constexpr ErrorRow kErrors[] = {
    // Another handle without the sharing we need: the game holds its file like this
    // while it runs.
    {ERROR_SHARING_VIOLATION, FileFault::Held},
    {ERROR_LOCK_VIOLATION, FileFault::Held},
    {ERROR_USER_MAPPED_FILE, FileFault::Held},  // Windows: a mapped view of the file is open
    // A folder on the way is not there: Windows and Wine both give PATH_NOT_FOUND for
    // a missing sub-folder; the others come from a missing drive or share or a name
    // that cannot be a path.
    {ERROR_PATH_NOT_FOUND, FileFault::FolderMissing},
    {ERROR_INVALID_DRIVE, FileFault::FolderMissing},
    {ERROR_NOT_READY, FileFault::FolderMissing},
    {ERROR_BAD_NETPATH, FileFault::FolderMissing},
    {ERROR_BAD_NET_NAME, FileFault::FolderMissing},
    {ERROR_INVALID_NAME, FileFault::FolderMissing},
    {ERROR_DIRECTORY, FileFault::FolderMissing},
    // Windows gives DISK_FULL from WriteFile, HANDLE_DISK_FULL from some file systems;
    // Wine turns the host's ENOSPC into DISK_FULL. A quota counts as full too.
    {ERROR_DISK_FULL, FileFault::DiskFull},
    {ERROR_HANDLE_DISK_FULL, FileFault::DiskFull},
    {ERROR_NOT_ENOUGH_QUOTA, FileFault::DiskFull},
    // A write-protected medium, or (Wine) a folder on a read-only mount: no rights to write.
    {ERROR_WRITE_PROTECT, FileFault::AccessDenied},
    {ERROR_FILE_EXISTS, FileFault::NameTaken},     // CreateFileW with CREATE_NEW
    {ERROR_ALREADY_EXISTS, FileFault::NameTaken},  // MoveFileExW without REPLACE_EXISTING
};

}  // namespace

FileFault FaultOfError(FileStep step, unsigned long error) {
    // ACCESS_DENIED depends on the step. Replacing an existing file: Windows refuses the
    // rename with it (or with SHARING_VIOLATION) while another program has the target
    // open, and Wine with it for any open handle on the target, so the file is held.
    // A read-only target also gives it on Windows, but the actions look for read-only
    // files before they replace. Creating, moving to a free name or reading: no rights.
    if (error == ERROR_ACCESS_DENIED) return step == FileStep::Replace ? FileFault::Held : FileFault::AccessDenied;
    for (const ErrorRow& row : kErrors)
        if (row.error == error) return row.fault;
    return FileFault::Other;
}

}  // namespace tw
