#include "ui/font_lists.h"

#include "platform/text.h"

namespace tw::ui {

void AddFontNames(std::span<const HWND> boxes, const std::vector<std::string>& names) {
    std::vector<std::wstring> items;
    items.reserve(names.size());
    std::size_t storage = 0;
    for (const std::string& name : names) {
        items.push_back(WidenAnsi(name));
        storage += (items.back().size() + 1) * sizeof(wchar_t);
    }

    std::vector<bool> paused(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        HWND box = boxes[i];
        if (!box) continue;
        // Room for every item at once and no painting per item: thousands of fonts stay quick.
        SendMessageW(box, CB_INITSTORAGE, items.size(), storage);
        // Turning painting back on also makes a window visible, so leave hidden boxes alone.
        if (GetWindowLongW(box, GWL_STYLE) & WS_VISIBLE) {
            SendMessageW(box, WM_SETREDRAW, FALSE, 0);
            paused[i] = true;
        }
    }
    for (const std::wstring& item : items) {
        for (HWND box : boxes) {
            if (box) SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!paused[i]) continue;
        HWND box = boxes[i];
        SendMessageW(box, WM_SETREDRAW, TRUE, 0);
        if (IsWindowVisible(box)) {
            RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
        }
    }
}


}  // namespace tw::ui
