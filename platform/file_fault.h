#pragma once
// The one place where a Win32 error code becomes the reason a file step failed.

#include "cfg/file_actions.h"

namespace tw {

// The steps of the file actions whose errors are told apart.
enum class FileStep {
    CreateNew,   // CreateFileW with CREATE_NEW
    Write,       // WriteFile, FlushFileBuffers, CloseHandle on a file of our own
    Read,        // opening and reading a file whole
    Replace,     // MoveFileExW onto an existing file
    MoveToFree,  // MoveFileExW onto a name that should be free
};

FileFault FaultOfError(FileStep step, unsigned long error);

}  // namespace tw
