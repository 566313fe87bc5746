#pragma once
// Reads a whole file, with the reason in a word when it cannot.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tw {

enum class FileReadFailure : std::uint8_t {
    None,
    Missing,   // no such file or folder on the way
    Folder,    // the path names a folder
    NoRights,  // access denied
    Locked,    // another program holds it without sharing, or locked a part of it
    TooBig,    // larger than the limit; nothing is read
    Device,    // a device's name (nul.cfg, con.cfg) or a device, not a file
    Other,
};

struct FileRead {
    FileReadFailure failure = FileReadFailure::None;
    std::string bytes;
    unsigned long error = 0;  // the system's error code behind a failure, where a call failed
};

// The one whole-file read of the program: opened for reading with others allowed to read
// too, refused unread when larger than `limit`.
FileRead ReadWholeFile(const std::wstring& path, std::size_t limit);

// True when the path names an existing folder.
bool IsFolder(const std::wstring& path);

}  // namespace tw
