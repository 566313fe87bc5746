#include "ui/app/scheme_file_dialog.h"

#include <commdlg.h>

namespace tw::ui {
namespace {

// Pairs of caption and pattern, each ended by NUL, the list by a second NUL.
constexpr wchar_t kFilters[] = L"配置文件 (*.cfg)\0*.cfg\0所有文件 (*.*)\0*.*\0";

// Runs one of the two dialogs with what they share; `file` holds the name offered first.
template <class Show>
std::optional<std::wstring> RunDialog(HWND owner, const std::wstring& startFolder, std::wstring file, DWORD flags,
                                      Show show) {
    file.resize(32768, L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = kFilters;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = DWORD(file.size());
    ofn.lpstrInitialDir = startFolder.c_str();
    ofn.lpstrDefExt = L"cfg";
    // The current folder stays the program's: the save button writes there.
    ofn.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | flags;
    if (!show(&ofn)) return std::nullopt;
    file.resize(wcslen(file.c_str()));
    return file;
}

class SystemDialog final : public SchemeFileDialog {
public:
    std::optional<std::wstring> Choose(HWND owner, const std::wstring& startFolder) override {
        return RunDialog(owner, startFolder, L"", OFN_FILEMUSTEXIST, GetOpenFileNameW);
    }
};

class SystemSaveDialog final : public SchemeSaveDialog {
public:
    std::optional<std::wstring> Choose(HWND owner, const std::wstring& startFolder) override {
        return RunDialog(owner, startFolder, L"GamePermanent.cfg", OFN_OVERWRITEPROMPT, GetSaveFileNameW);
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
