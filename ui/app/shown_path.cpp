/*
 * Turns slashes into backslashes and skips a backslash that follows another, so C:\\Game becomes
 * C:\Game; a leading pair stays.
 */
#include "ui/app/shown_path.h"

namespace tw::ui {

std::wstring ShownPath(std::wstring_view path) {
    std::wstring shown;
    shown.reserve(path.size());
    for (wchar_t c : path) {
        if (c == L'/') c = L'\\';
        if (c == L'\\' && shown.size() > 1 && shown.back() == L'\\') continue;
        shown += c;
    }
    return shown;
}

}  // namespace tw::ui
