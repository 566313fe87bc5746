#include "platform/file_read.h"

#include <windows.h>

#include "cfg/device_name.h"
#include "platform/file_handle.h"

namespace tw {
namespace {

FileReadFailure FailureOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
        case ERROR_INVALID_DRIVE: return FileReadFailure::Missing;
        case ERROR_ACCESS_DENIED: return FileReadFailure::NoRights;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return FileReadFailure::Locked;
        default: return FileReadFailure::Other;
    }
}

FileRead Failed(DWORD error) { return {FailureOf(error), {}, error}; }

}  // namespace

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

FileRead ReadWholeFile(const std::wstring& path, std::size_t limit) {
    // A device's name opens the device, which may never answer (a console, a port).
    if (IsDeviceName(path)) return {FileReadFailure::Device, {}, ERROR_SUCCESS};
    // Opening a folder fails with "access denied"; asking first names it for what it is.
    if (IsFolder(path)) return {FileReadFailure::Folder, {}, ERROR_SUCCESS};
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.Valid()) return Failed(GetLastError());
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) return {FileReadFailure::Device, {}, ERROR_SUCCESS};  // a pipe, say
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) return Failed(GetLastError());
    if (std::uint64_t(size.QuadPart) > limit) return {FileReadFailure::TooBig, {}, ERROR_SUCCESS};
    FileRead out;
    out.bytes.resize(std::size_t(size.QuadPart));
    std::size_t done = 0;
    while (done < out.bytes.size()) {
        DWORD read = 0;
        if (!ReadFile(file.Get(), out.bytes.data() + done, DWORD(out.bytes.size() - done), &read, nullptr))
            return Failed(GetLastError());
        if (read == 0) break;  // shorter than it said: keep what is there
        done += read;
    }
    out.bytes.resize(done);
    return out;
}

}  // namespace tw
