#include "platform/shell.h"

#include <shellapi.h>
#include <shlobj.h>

#include <utility>

#include "platform/modal_scope.h"

namespace tw {
namespace {

FolderDialog& DialogSeam() {
    static FolderDialog dialog;
    return dialog;
}

ShellOpen& OpenSeam() {
    static ShellOpen open;
    return open;
}

std::optional<std::wstring> ShowShellFolderDialog(HWND owner, std::wstring_view title) {
    const std::wstring titleZ(title);
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = titleZ.c_str();
    info.ulFlags = BIF_EDITBOX;
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    if (!item) return std::nullopt;
    wchar_t path[MAX_PATH] = {};
    const bool hasPath = SHGetPathFromIDListW(item, path) != FALSE;
    CoTaskMemFree(item);
    if (!hasPath || path[0] == L'\0') return std::nullopt;
    return std::wstring(path);
}

}  // namespace

std::optional<std::wstring> BrowseForFolder(HWND owner, std::wstring_view title) {
    ModalScope modal;
    auto folder = DialogSeam() ? DialogSeam()(owner, title) : ShowShellFolderDialog(owner, title);
    modal.End();
    return folder;
}

void SetFolderDialog(FolderDialog dialog) { DialogSeam() = std::move(dialog); }

void OpenWithShell(std::wstring_view address) {
    if (OpenSeam()) {
        OpenSeam()(address);
        return;
    }
    const std::wstring addressZ(address);
    ShellExecuteW(nullptr, L"open", addressZ.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void SetShellOpen(ShellOpen open) { OpenSeam() = std::move(open); }

}  // namespace tw
