/*
 * Implements the folder dialog and the shell's open with the shell API, each as a function-local
 * static returned by reference. BrowseForFolder wraps any FolderDialog in a ModalScope and ends it
 * before returning, so the program's windows are enabled and reactivated.
 */
#include "platform/shell.h"

#include <shellapi.h>
#include <shlobj.h>

#include "platform/modal_scope.h"

namespace tw {
namespace {

class ShellFolderDialog final : public FolderDialog {
public:
    std::optional<std::wstring> Choose(HWND owner, std::wstring_view title) override {
        const std::wstring titleZ(title);
        BROWSEINFOW info{};
        info.hwndOwner = owner;
        info.lpszTitle = titleZ.c_str();
        info.ulFlags = BIF_EDITBOX;
        // The shell allocates the returned item list; it is freed with CoTaskMemFree once the path
        // has been copied out.
        PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
        if (!item) return std::nullopt;
        wchar_t path[MAX_PATH] = {};
        const bool hasPath = SHGetPathFromIDListW(item, path) != FALSE;
        CoTaskMemFree(item);
        // An item without a file-system path, such as a virtual folder, gives no path and reads as
        // a cancel.
        if (!hasPath || path[0] == L'\0') return std::nullopt;
        return std::wstring(path);
    }
};

class ShellExecuteOpen final : public ShellOpen {
public:
    void Open(std::wstring_view address) override {
        const std::wstring addressZ(address);
        ShellExecuteW(nullptr, L"open", addressZ.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
};

}  // namespace

FolderDialog& SystemFolderDialog() {
    static ShellFolderDialog dialog;
    return dialog;
}

std::optional<std::wstring> BrowseForFolder(FolderDialog& dialog, HWND owner, std::wstring_view title) {
    ModalScope modal;
    auto folder = dialog.Choose(owner, title);
    modal.End();
    return folder;
}

ShellOpen& SystemShellOpen() {
    static ShellExecuteOpen open;
    return open;
}

}  // namespace tw
