/*
 * Reads a window's whole text into a buffer sized from its reported length; the ANSI form narrows
 * that wide text.
 */
#include "platform/window_text.h"

#include "platform/text.h"

namespace tw {

std::wstring WindowText(HWND hwnd) {
    if (!hwnd) return {};
    std::wstring text(std::size_t(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    // Trimmed to the count actually copied.
    text.resize(std::size_t(GetWindowTextW(hwnd, text.data(), int(text.size()))));
    return text;
}

std::string WindowTextAnsi(HWND hwnd) { return NarrowAnsi(WindowText(hwnd)); }

}  // namespace tw
