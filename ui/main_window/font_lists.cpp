#include "ui/main_window/font_lists.h"

#include <algorithm>
#include <utility>

#include "platform/dc_scope.h"
#include "platform/dpi.h"
#include "platform/text.h"
#include "ui/widgets/layout_dpi.h"

namespace tw::ui {
namespace {

// Room beside the widest item: the list's own margins at 96 DPI.
constexpr int kItemMargin = 8;

std::vector<std::wstring> ItemsOf(HWND combo) {
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(i), 0);
        if (length <= 0) continue;
        std::wstring item(std::size_t(length) + 1, L'\0');
        const LRESULT got = SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(item.data()));
        item.resize(got > 0 ? std::size_t(got) : 0);
        items.push_back(std::move(item));
    }
    return items;
}

// The widest of the texts in the box's font.
int WidestText(HWND combo, const std::vector<std::wstring>& texts) {
    if (texts.empty()) return 0;
    const WindowDc dc(combo);
    if (!dc) return 0;
    const SelectedObject font(dc.get(), HFONT(SendMessageW(combo, WM_GETFONT, 0, 0)));
    int widest = 0;
    for (const std::wstring& text : texts) {
        SIZE extent{};
        if (GetTextExtentPoint32W(dc.get(), text.c_str(), int(text.size()), &extent))
            widest = std::max(widest, int(extent.cx));
    }
    return widest;
}

int ScreenWidthAt(HWND hwnd) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info))
        return info.rcMonitor.right - info.rcMonitor.left;
    return GetSystemMetrics(SM_CXSCREEN);
}

// Wine keeps a new width only when it is at least the list's present width, so a list that
// must narrow (a move to a lower DPI) is first let go back to the box's own width. On Windows
// the first message does no harm: a list is never narrower than its box.
void SetDroppedWidth(HWND combo, int width) {
    SendMessageW(combo, CB_SETDROPPEDWIDTH, 1, 0);
    SendMessageW(combo, CB_SETDROPPEDWIDTH, WPARAM(width), 0);
}

// The open list's width for items whose widest is `widest` pixels; 0 for none.
int DroppedWidth(HWND combo, int widest, int dpi) {
    if (widest == 0) return 0;
    const int wanted = widest + ScaleToDpi(kItemMargin, dpi) + SystemMetricForDpi(SM_CXVSCROLL, dpi) +
                       2 * SystemMetricForDpi(SM_CXBORDER, dpi);
    return std::min(wanted, ScreenWidthAt(combo));
}

}  // namespace

void FitDroppedWidth(HWND combo, int dpi) {
    if (const int width = DroppedWidth(combo, WidestText(combo, ItemsOf(combo)), dpi)) SetDroppedWidth(combo, width);
}

void AddFontNames(std::span<const HWND> boxes, const std::vector<std::string>& names) {
    std::vector<std::wstring> items;
    items.reserve(names.size());
    std::size_t storage = 0;
    for (const std::string& name : names) {
        items.push_back(WidenAnsi(name));
        storage += (items.back().size() + 1) * sizeof(wchar_t);
    }

    // What the boxes held before counts too; usually they held nothing.
    std::vector<int> widestBefore(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]) widestBefore[i] = WidestText(boxes[i], ItemsOf(boxes[i]));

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
    // The boxes show the names in the same font: measure them once, in the first box.
    const auto first = std::find_if(boxes.begin(), boxes.end(), [](HWND box) { return box != nullptr; });
    const int widestName = first == boxes.end() ? 0 : WidestText(*first, items);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        HWND box = boxes[i];
        if (!box) continue;
        const int width = DroppedWidth(box, std::max(widestName, widestBefore[i]), LayoutDpi(box));
        if (width) SetDroppedWidth(box, width);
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
