/*
 * Gives a test its own folder under the temp folder, named with the process id so parallel test
 * processes stay apart. The constructor clears anything left at that path before creating the
 * folder, and the destructor removes it again through RemoveTree. RemoveTree walks depth first, so
 * each subfolder is emptied before RemoveDirectoryW, which needs an empty folder, is called on it.
 */
#pragma once
// A folder of the test's own under the temp folder, removed with everything in it.

#include <windows.h>

#include <string>
#include <string_view>

namespace tw::test {

inline void RemoveTree(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring child = path + L"\\" + name;
            // Clearing the attributes first lets read-only files and folders be deleted too.
            SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(child);
            else
                DeleteFileW(child.c_str());
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
    RemoveDirectoryW(path.c_str());
}

class TempFolder {
public:
    explicit TempFolder(std::wstring_view name) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // GetTempPathW ends with a backslash, so name "cfg" in process 42 gives "<temp>cfg_42".
        path_ = std::wstring(temp) + std::wstring(name) + L"_" + std::to_wstring(GetCurrentProcessId());
        RemoveTree(path_);
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~TempFolder() { RemoveTree(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& Path() const { return path_; }

    // Writes `bytes` as the file `name` in the folder (folders on the way created) and returns its path.
    std::wstring Write(std::wstring_view name, std::string_view bytes) const {
        const std::wstring path = path_ + L"\\" + std::wstring(name);
        // The search starts past path_ and its separator, so "a\b\c.txt" creates "<path_>\a" and
        // then "<path_>\a\b".
        for (std::size_t at = path.find(L'\\', path_.size() + 1); at != std::wstring::npos;
             at = path.find(L'\\', at + 1))
            CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
        HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        if (h != INVALID_HANDLE_VALUE) {
            WriteFile(h, bytes.data(), DWORD(bytes.size()), &written, nullptr);
            CloseHandle(h);
        }
        return path;
    }

private:
    std::wstring path_;
};

}  // namespace tw::test
