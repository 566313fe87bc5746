/*
 * Shows the usage window modally. ShowUsageWindow registers the class and creates the window, with
 * a UsageWindow held on its stack as the window's state. It adds two owner-drawn static labels and
 * runs its own message loop until WM_CLOSE sets closeAsked or the window no longer exists. Each
 * label draws itself through WM_DRAWITEM, taking its colour from kLabels; the statement label also
 * gets the bold font.
 */
#include "ui/usage_window.h"

#include <algorithm>
#include <string>

#include "platform/modal_scope.h"
#include "platform/text.h"
#include "platform/window_text.h"
#include "platform/dc_scope.h"
#include "ui/base_window.h"
#include "ui/gb_font.h"
#include "ui/gdi_object.h"

namespace tw::ui {

// Widened from UTF-8 into the instructions label; the CR LF pairs keep paragraph breaks when
// DrawTextW wraps the text.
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

// The window's state lives on the stack of ShowUsageWindow, which outlasts the window.
struct UsageWindow : BaseWindow<UsageWindow, StateOwner::Caller> {
    static constexpr const wchar_t* kClassName = kUsageWindowClass;
    static void DescribeClass(WNDCLASSEXW& wc) { wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1); }

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);

    UniqueFont statementFont;
    // Set by WM_CLOSE and polled by the loop in ShowUsageWindow; WM_CLOSE itself never destroys
    // the window.
    bool closeAsked = false;
};

struct LabelLook {
    int id;
    RECT place;  // left, top, width, height in the client area
    COLORREF colour;
};

// The ids match the child control ids, so WM_DRAWITEM finds a look by CtlID. The first label ends
// at 121 and the second starts at 123, leaving a two-pixel gap.
constexpr LabelLook kLabels[] = {
    {kInstructionsLabelId, {1, 1, 408, 120}, RGB(144, 0, 255)},
    {kStatementLabelId, {1, 123, 408, 77}, RGB(255, 0, 0)},
};

// Returns null for an id not in kLabels; WM_DRAWITEM then leaves that item to default handling.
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
    constexpr UINT kFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;
    RECT measured = box;
    // DT_CALCRECT only measures, setting measured's bottom to the wrapped text's height. E.g. a
    // 77-pixel box holding 60 pixels of text has spare 17 and starts 8 pixels lower. Text taller
    // than the box gives a negative spare and starts at the top.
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
                // Reached only when the window itself gets the key; the loop catches Esc aimed at
                // the labels before dispatch.
                SendMessageW(Hwnd(), WM_CLOSE, 0, 0);
                return 0;
            }
            break;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            const LabelLook* look = LookOf(int(item->CtlID));
            if (!look) break;
            // Only the statement label uses the bold font made in ShowUsageWindow; the
            // instructions use the stock GUI font.
            HFONT font = look->id == kStatementLabelId ? statementFont.get()
                                                       : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
            DrawLabel(*item, font, look->colour);
            return TRUE;
        }
        default:
            break;
    }
    return Default(msg, wp, lp);
}

void AddLabels(HWND hwnd, HINSTANCE instance) {
    for (const LabelLook& look : kLabels) {
        const std::wstring text = WidenUtf8(look.id == kStatementLabelId ? kUsageStatement : kUsageInstructions);
        // `place` holds width and height in right and bottom, so they pass straight in as the size
        // arguments. SS_OWNERDRAW makes each paint send WM_DRAWITEM to this window.
        CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | SS_OWNERDRAW,
                        int(look.place.left), int(look.place.top), int(look.place.right), int(look.place.bottom),
                        hwnd, reinterpret_cast<HMENU>(INT_PTR(look.id)), instance, nullptr);
    }
}

}  // namespace

void ShowUsageWindow() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!UsageWindow::Register(instance)) return;

    // Created before the window and destroyed after it, so the state pointer passed as the
    // creation parameter stays valid for every message.
    UsageWindow state;
    state.statementFont = CreateBoldGbFont(L"微软雅黑", 12);
    // The active window becomes the owner, so the usage window stays above it.
    HWND owner = GetActiveWindow();
    ModalScope modal;
    // E.g. a 1920-pixel-wide screen gives x = (1920 - 419) / 2 = 750.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - kUsageWidth) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - kUsageHeight) / 2;
    HWND hwnd = CreateWindowExW(0, kUsageWindowClass, WidenUtf8(kUsageTitle).c_str(),
                                WS_POPUP | WS_CAPTION | WS_SYSMENU, x, y, kUsageWidth, kUsageHeight, owner,
                                nullptr, instance, &state);
    if (!hwnd) return;
    AddLabels(hwnd, instance);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);

    MSG msg;
    // IsWindow ends the loop if the window was destroyed some other way.
    while (!state.closeAsked && IsWindow(hwnd)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // GetMessageW returns 0 for WM_QUIT, which this loop has now taken off the queue, and -1
        // on failure.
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
    // The modal scope ends before DestroyWindow, so the other windows are enabled again while this
    // one still exists.
    modal.End();
    DestroyWindow(hwnd);
}

}  // namespace tw::ui
