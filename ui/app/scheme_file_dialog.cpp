#include "ui/app/scheme_file_dialog.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <string>

#include "platform/wine.h"

namespace tw::ui {
namespace {

// Pairs of caption and pattern, each ended by NUL, the list by a second NUL.
constexpr wchar_t kFilters[] = L"配置文件 (*.cfg)\0*.cfg\0所有文件 (*.*)\0*.*\0";

// What the guard below says when it refuses a path, for each of the two dialogs.
struct OverlongPathWords {
    const wchar_t* text;
    const wchar_t* title;
};
constexpr OverlongPathWords kOpenWords{
    L"这个路径太长了,超过了 259 个字符,无法打开。\n请把方案文件放到路径短一些的文件夹里再打开。", L"无法打开方案"};
constexpr OverlongPathWords kSaveWords{
    L"这个路径太长了,超过了 259 个字符,无法保存。\n请换一个路径短一些的文件夹或短一些的文件名。", L"无法保存方案"};

// Wine 8's open dialog (and its save dialog, which shares the code) crashes the program when the path typed into it, joined with
// the folder shown, is longer than MAX_PATH (measured: 260 characters open, 268
// crash), whatever the size of the buffer handed in; its item dialog
// (IFileOpenDialog) crashes the same way. Under Wine only, Open or Save is therefore
// refused for such a path before the dialog sees it. Windows' dialog takes long
// paths, and there the dialog is shown without a hook, as the system's own.
LRESULT CALLBACK RefuseOverlongPaths(HWND dialog, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR words) {
    if (msg == WM_COMMAND && LOWORD(wp) == IDOK) {
        std::wstring typed(32768, L'\0'), folder(32768, L'\0');
        typed.resize(std::size_t(GetDlgItemTextW(dialog, cmb13, typed.data(), int(typed.size()))));
        const LRESULT folderLength =
            SendMessageW(dialog, CDM_GETFOLDERPATH, WPARAM(folder.size()), LPARAM(folder.data()));
        folder.resize(folderLength > 0 ? std::size_t(folderLength) : 0);
        const bool absolute = typed.size() >= 2 && (typed[1] == L':' || (typed[0] == L'\\' && typed[1] == L'\\'));
        const std::size_t length = absolute ? typed.size() : folder.size() + 1 + typed.size();
        if (length >= MAX_PATH) {
            const auto* say = reinterpret_cast<const OverlongPathWords*>(words);
            MessageBoxW(dialog, say->text, say->title, MB_OK | MB_ICONWARNING);
            return 0;
        }
    }
    if (msg == WM_NCDESTROY) RemoveWindowSubclass(dialog, RefuseOverlongPaths, 1);
    return DefSubclassProc(dialog, msg, wp, lp);
}

// The hook's own dialog is a child of the open dialog; the guard goes on its parent.
UINT_PTR CALLBACK GuardHook(HWND child, UINT msg, WPARAM, LPARAM lp) {
    if (msg == WM_INITDIALOG)
        SetWindowSubclass(GetParent(child), RefuseOverlongPaths, 1,
                          reinterpret_cast<const OPENFILENAMEW*>(lp)->lCustData);
    return 0;
}

// Runs one of the two dialogs with what they share; `file` holds the name offered first.
template <class Show>
std::optional<std::wstring> RunDialog(HWND owner, const std::wstring& startFolder, std::wstring file, DWORD flags,
                                      const wchar_t* defaultExtension, const OverlongPathWords& words, Show show) {
    file.resize(32768, L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = kFilters;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = DWORD(file.size());
    ofn.lpstrInitialDir = startFolder.c_str();
    ofn.lpstrDefExt = defaultExtension;
    // The current folder stays the program's: the save button writes there.
    ofn.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | flags;
    if (RunningUnderWine()) {
        ofn.Flags |= OFN_ENABLEHOOK | OFN_ENABLESIZING;
        ofn.lpfnHook = GuardHook;
        ofn.lCustData = reinterpret_cast<LPARAM>(&words);
    }
    if (!show(&ofn)) return std::nullopt;
    file.resize(wcslen(file.c_str()));
    return file;
}

class SystemDialog final : public SchemeFileDialog {
public:
    std::optional<std::wstring> Choose(HWND owner, const std::wstring& startFolder) override {
        return RunDialog(owner, startFolder, L"", OFN_FILEMUSTEXIST, nullptr, kOpenWords, GetOpenFileNameW);
    }
};

class SystemSaveDialog final : public SchemeSaveDialog {
public:
    std::optional<std::wstring> Choose(HWND owner, const std::wstring& startFolder) override {
        return RunDialog(owner, startFolder, L"GamePermanent.cfg", OFN_OVERWRITEPROMPT, L"cfg", kSaveWords,
                         GetSaveFileNameW);
    }
};

}  // namespace

SchemeFileDialog& SystemSchemeFileDialog() {
    static SystemDialog dialog;
    return dialog;
}

SchemeSaveDialog& SystemSchemeSaveDialog() {
    static SystemSaveDialog dialog;
    return dialog;
}

}  // namespace tw::ui
