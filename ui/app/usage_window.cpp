#include "ui/app/usage_window.h"

#include <algorithm>
#include <string>

#include "platform/modal_scope.h"
#include "platform/text.h"
#include "platform/window_text.h"
#include "platform/dc_scope.h"
#include "platform/dpi.h"
#include "ui/main_window/app_icon.h"
#include "ui/widgets/base_window.h"
#include "ui/main_window/dpi_fonts.h"
#include "ui/widgets/gdi_object.h"
#include "ui/widgets/layout_dpi.h"

namespace tw::ui {

const std::string_view kUsageInstructions =
    "软件使用说明:\r\n"
    "\r\n"
    "如果你设置了游戏路径\r\n"
    "调好游戏方案直接点击【直接应用颜色方案到游戏】按钮即可\r\n"
    "\r\n"
    "如果你没有设置游戏路径\r\n"
    "打开软件,调你要修改的颜色字体等数值,然后点击 生成颜色方案 按钮,会在软件所在文件夹生成一个名字为"
    "GamePermanent.cfg的文件,复制此文件到x:\\英雄联盟\\Game\\DATA\\CFG\\defaults替换原文件即可.\r\n"
    " ";

const std::string_view kUsageStatement =
    "声明\r\n"
    "①:本版本为第一测试版本,肯定要有若干BUG,欢迎大家提出,交流群见发布页\r\n"
    "②:仅供测试、娱乐和交流使用,未经许可禁止出售或转载\r\n"
    "③:本软件免费,使用中出现的一切问题由用户自负,作者概不负责\r\n"
    "\r\n"
    " ";

namespace {

constexpr DWORD kUsageStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
// A label's thin border, one pixel at every DPI.
constexpr int kLabelBorder = 1;

// The window's state lives on the stack of ShowUsageWindow, which outlasts the window.
struct UsageWindow : BaseWindow<UsageWindow, StateOwner::Caller> {
    static constexpr const wchar_t* kClassName = kUsageWindowClass;
    static void DescribeClass(WNDCLASSEXW& wc) {
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.hIcon = LoadAppIcon(wc.hInstance, false);
        wc.hIconSm = LoadAppIcon(wc.hInstance, true);
    }

    // The fonts at the DPI of the window it opens over.
    explicit UsageWindow(int dpi) : instructionsFont(dpi), statementFont(CreateStatementFont(dpi)) {}

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

    GuiFont instructionsFont;
    UniqueFont statementFont;
    bool closeAsked = false;
};

struct LabelLook {
    int id;
    RECT place;  // left, top, width, height in the client area
    COLORREF colour;
};

constexpr LabelLook kLabels[] = {
    {kInstructionsLabelId, {1, 1, 408, 120}, RGB(144, 0, 255)},
    {kStatementLabelId, {1, 123, 408, 77}, RGB(255, 0, 0)},
};

const LabelLook* LookOf(int id) {
    for (const LabelLook& look : kLabels) {
        if (look.id == id) return &look;
    }
    return nullptr;
}

// Left-aligned and wrapped; centred vertically when it fits, from the top when it does not.
void DrawLabel(const DRAWITEMSTRUCT& item, HFONT font, COLORREF colour) {
    HDC dc = item.hDC;
    RECT box = item.rcItem;
    FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring text = WindowText(item.hwndItem);
    const SelectedObject selected(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    constexpr UINT kFormat = kUsageTextFormat;
    RECT measured = box;
    DrawTextW(dc, text.c_str(), int(text.size()), &measured, kFormat | DT_CALCRECT);
    const int spare = (box.bottom - box.top) - (measured.bottom - measured.top);
    box.top += std::max(0, spare / 2);
    DrawTextW(dc, text.c_str(), int(text.size()), &box, kFormat);
}

LRESULT UsageWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CLOSE:
            // The modal loop destroys the window once the other windows are enabled again.
            closeAsked = true;
            return 0;
        case WM_KEYDOWN:
            if (wp == VK_ESCAPE) {
                SendMessageW(Hwnd(), WM_CLOSE, 0, 0);
                return 0;
            }
            break;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            const LabelLook* look = LookOf(int(item->CtlID));
            if (!look) break;
            HFONT font = look->id == kStatementLabelId ? statementFont.get() : instructionsFont.get();
            DrawLabel(*item, font, look->colour);
            return TRUE;
        }
        default: break;
    }
    return Default(msg, wp, lp);
}

void AddLabels(HWND hwnd, HINSTANCE instance, const UsageLayout& layout) {
    for (const LabelLook& look : kLabels) {
        const std::wstring text = WidenUtf8(look.id == kStatementLabelId ? kUsageStatement : kUsageInstructions);
        const RECT& r = look.id == kStatementLabelId ? layout.statement : layout.instructions;
        CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | SS_OWNERDRAW, int(r.left),
                        int(r.top), int(r.right - r.left), int(r.bottom - r.top), hwnd,
                        reinterpret_cast<HMENU>(INT_PTR(look.id)), instance, nullptr);
    }
}

// The height a label needs for its text at `width` outer pixels, borders included.
int NeededHeight(HDC dc, HFONT font, std::string_view utf8, int width) {
    const std::wstring text = WidenUtf8(utf8);
    const SelectedObject selected(dc, font);
    RECT box{0, 0, width - 2 * kLabelBorder, 0};
    DrawTextW(dc, text.c_str(), int(text.size()), &box, kUsageTextFormat | DT_CALCRECT);
    return int(box.bottom - box.top) + 2 * kLabelBorder;
}

RECT Scaled(const RECT& place, int dpi) {
    return {ScaleToDpi(place.left, dpi), ScaleToDpi(place.top, dpi), ScaleToDpi(place.left + place.right, dpi),
            ScaleToDpi(place.top + place.bottom, dpi)};
}

// The window stands in the middle of the screen, as it always has.
POINT CentredOnScreen(int width, int height) {
    return {(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
}

}  // namespace

UsageLayout LayOutUsageWindow(int dpi, HFONT instructionsFont, HFONT statementFont) {
    const LabelLook& first = kLabels[0];
    const LabelLook& second = kLabels[1];
    const SIZE base = BaseClientSize({kUsageWidth, kUsageHeight}, kUsageStyle);
    UsageLayout layout{
        Scaled(first.place, dpi), Scaled(second.place, dpi), {ScaleToDpi(base.cx, dpi), ScaleToDpi(base.cy, dpi)}};
    // The gaps of the 96-DPI layout: between the labels and below the second one.
    const int gap = layout.statement.top - layout.instructions.bottom;
    const int below = layout.client.cy - layout.statement.bottom;

    const WindowDc screen;
    if (!screen) return layout;
    const int instructionsHeight = NeededHeight(screen.get(), instructionsFont, kUsageInstructions,
                                                layout.instructions.right - layout.instructions.left);
    const int statementHeight =
        NeededHeight(screen.get(), statementFont, kUsageStatement, layout.statement.right - layout.statement.left);

    layout.instructions.bottom =
        std::max<LONG>(layout.instructions.bottom, layout.instructions.top + instructionsHeight);
    const LONG statementHeightNow = std::max<LONG>(layout.statement.bottom - layout.statement.top, statementHeight);
    layout.statement.top = layout.instructions.bottom + gap;
    layout.statement.bottom = layout.statement.top + statementHeightNow;
    layout.client.cy = std::max<LONG>(layout.client.cy, layout.statement.bottom + below);
    return layout;
}

void ShowUsageWindow() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!UsageWindow::Register(instance)) return;

    HWND owner = GetActiveWindow();
    const int dpi = LayoutDpi(owner);
    UsageWindow state(dpi);
    const UsageLayout layout = LayOutUsageWindow(dpi, state.instructionsFont.get(), state.statementFont.get());
    RECT outer{0, 0, layout.client.cx, layout.client.cy};
    AdjustWindowRectForDpi(outer, kUsageStyle, 0, dpi);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    ModalScope modal;
    const POINT at = CentredOnScreen(width, height);
    HWND hwnd = CreateWindowExW(0, kUsageWindowClass, WidenUtf8(kUsageTitle).c_str(), kUsageStyle, at.x, at.y, width,
                                height, owner, nullptr, instance, &state);
    if (!hwnd) return;
    // Wine draws every frame at the system's DPI, whatever the window's; keep the client area
    // the layout needs there too. On Windows the frame is the DPI's and nothing moves.
    RECT client{};
    GetClientRect(hwnd, &client);
    if (client.right != layout.client.cx || client.bottom != layout.client.cy) {
        const int fixedWidth = width + layout.client.cx - client.right;
        const int fixedHeight = height + layout.client.cy - client.bottom;
        const POINT fixedAt = CentredOnScreen(fixedWidth, fixedHeight);
        SetWindowPos(hwnd, nullptr, fixedAt.x, fixedAt.y, fixedWidth, fixedHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetLayoutDpi(hwnd, dpi);
    AddLabels(hwnd, instance, layout);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);

    MSG msg;
    while (!state.closeAsked && IsWindow(hwnd)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(int(msg.wParam));  // the outer loop must see the quit request too
            break;
        }
        if (got < 0) break;
        // The labels take no focus, so Esc reaches the window or one of its labels.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE && (msg.hwnd == hwnd || IsChild(hwnd, msg.hwnd))) {
            SendMessageW(hwnd, WM_CLOSE, 0, 0);
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    modal.End();
    ClearLayoutDpi(hwnd);
    DestroyWindow(hwnd);
}

}  // namespace tw::ui
