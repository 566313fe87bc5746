#include "ui/app/scheme_file_dialog.h"

#include <commdlg.h>

namespace tw::ui {
namespace {

// Pairs of caption and pattern, each ended by NUL, the list by a second NUL.
constexpr wchar_t kFilters[] = L"配置文件 (*.cfg)\0*.cfg\0所有文件 (*.*)\0*.*\0";

class SystemDialog final : public SchemeFileDialog {
public:
    std::optional<std::wstring> Choose(HWND owner, const std::wstring& startFolder) override {
        std::wstring file(32768, L'\0');
        OPENFILENAMEW ofn{};
        ofn.lStructSize = sizeof(ofn);
        ofn.hwndOwner = owner;
        ofn.lpstrFilter = kFilters;
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = file.data();
        ofn.nMaxFile = DWORD(file.size());
        ofn.lpstrInitialDir = startFolder.c_str();
        // The current folder stays the program's: the save button writes there.
        ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        if (!GetOpenFileNameW(&ofn)) return std::nullopt;
        file.resize(wcslen(file.c_str()));
        return file;
    }
};

}  // namespace

SchemeFileDialog& SystemSchemeFileDialog() {
    static SystemDialog dialog;
    return dialog;
}

}  // namespace tw::ui
