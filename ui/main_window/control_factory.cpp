#include "ui/main_window/control_factory.h"

#include <commctrl.h>

#include "platform/dpi.h"
#include "platform/text.h"
#include "ui/widgets/colour_picker.h"
#include "ui/main_window/control_directory.h"
#include "ui/main_window/font_lists.h"
#include "ui/widgets/link_label.h"
#include "ui/main_window/page_group_box.h"
#include "ui/widgets/preview_label.h"
#include "ui/main_window/size_box_filter.h"

namespace tw::ui {
namespace {

// Height of a combo box's open list below its edit field, at 96 DPI.
constexpr int kComboListHeight = 260;

struct ClassAndStyle {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

ClassAndStyle ClassFor(ControlKind kind) {
    switch (kind) {
        case ControlKind::Tab:
            return {WC_TABCONTROLW, TCS_MULTILINE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                    WS_EX_CONTROLPARENT};
        case ControlKind::GroupBox:
            return {L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT};
        case ControlKind::Label: return {L"STATIC", SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, 0};
        case ControlKind::CheckBox:
            return {L"BUTTON", BS_AUTOCHECKBOX | BS_LEFTTEXT | BS_LEFT | BS_VCENTER | BS_MULTILINE | WS_TABSTOP, 0};
        case ControlKind::Edit:
        case ControlKind::SizeEdit: return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
        case ControlKind::ComboBox: return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0};
        case ControlKind::ColourPicker: return {kColourPickerClass, WS_TABSTOP, 0};
        case ControlKind::PreviewLabel: return {kPreviewLabelClass, 0, WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME};
        case ControlKind::PushButton: return {L"BUTTON", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP, 0};
        case ControlKind::Link:
            return {L"STATIC", SS_NOTIFY | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX | WS_TABSTOP, 0};
    }
    return {L"STATIC", 0, 0};
}

// A group box has no caption, but takes the labels' font: some systems paint a check box
// over its parent's background and then draw the caption in whatever font that left behind.
bool UsesFieldFont(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::CheckBox || kind == ControlKind::GroupBox;
}

// A drop-down combo box's outer height follows its edit field's item height, not the
// height it was created with; set that so the closed box has the described height. Some
// systems answer the item height with an offset from what was set, so the correction is
// made from the measured outer height, a few times at most. The item height that worked
// is kept for the next box of the same font and height, which then takes one message.
void FitComboHeight(HWND combo, int height, HFONT font) {
    static struct {
        HFONT font = nullptr;
        int height = 0;
        LRESULT item = CB_ERR;
    } fitted;
    if (fitted.item != CB_ERR && fitted.font == font && fitted.height == height) {
        SendMessageW(combo, CB_SETITEMHEIGHT, WPARAM(-1), LPARAM(fitted.item));
        return;
    }
    LRESULT item = SendMessageW(combo, CB_GETITEMHEIGHT, WPARAM(-1), 0);
    if (item == CB_ERR) return;
    for (int attempt = 0; attempt <= 3; ++attempt) {
        RECT r{};
        GetWindowRect(combo, &r);
        const int off = height - (r.bottom - r.top);
        if (off == 0) {
            if (attempt > 0) fitted = {font, height, item};
            return;
        }
        if (attempt == 3 || item + off <= 0) return;
        item += off;
        SendMessageW(combo, CB_SETITEMHEIGHT, WPARAM(-1), LPARAM(item));
    }
}

HFONT FontFor(ControlKind kind, const ControlFonts& fonts) { return UsesFieldFont(kind) ? fonts.field : fonts.gui; }

// The size a control is created or moved with: a drop-down combo box's includes its open list.
SIZE WindowSizeOf(const ControlSpec& def, const RECT& place, int dpi) {
    const int extra = def.kind == ControlKind::ComboBox ? ScaleToDpi(kComboListHeight, dpi) : 0;
    return {place.right - place.left, place.bottom - place.top + extra};
}

void Finish(const ControlSpec& def, HWND hwnd, HWND mainWindow, HFONT font, int dpi) {
    switch (def.kind) {
        case ControlKind::Tab:
            for (const FloatTextPage& page : Pages()) {
                std::wstring caption = WidenUtf8(page.caption);
                TCITEMW item{};
                item.mask = TCIF_TEXT;
                item.pszText = caption.data();
                SendMessageW(hwnd, TCM_INSERTITEMW, WPARAM(page.number - 1), LPARAM(&item));
            }
            break;
        case ControlKind::GroupBox: AttachPageGroupBox(hwnd, mainWindow); break;
        case ControlKind::Edit: SendMessageW(hwnd, EM_SETLIMITTEXT, 0, 0); break;
        case ControlKind::SizeEdit:
            SendMessageW(hwnd, EM_SETLIMITTEXT, 0, 0);
            AttachSizeBoxFilter(hwnd);
            break;
        case ControlKind::ComboBox:
            SendMessageW(hwnd, CB_LIMITTEXT, 0, 0);
            FitComboHeight(hwnd, ScaleToDpi(def.height, dpi), font);
            SetWindowTextW(hwnd, WidenUtf8(def.text).c_str());
            break;
        case ControlKind::Link: AttachLink(hwnd, def.linkColour); break;
        case ControlKind::PreviewLabel: MakePreviewLabelClickable(hwnd, L"点击打开战斗预览 (F5)"); break;
        default: break;
    }
}

}  // namespace

HWND CreateMainWindowControl(const ControlSpec& def, HWND parent, HWND mainWindow, HINSTANCE instance,
                             const ControlFonts& fonts, int dpi) {
    const ClassAndStyle cls = ClassFor(def.kind);
    DWORD style = WS_CHILD | cls.style;
    if (def.visible) style |= WS_VISIBLE;
    if (!def.enabled) style |= WS_DISABLED;
    const RECT place = ControlRectAt(def, dpi);
    const SIZE size = WindowSizeOf(def, place, dpi);
    const std::wstring text = def.kind == ControlKind::ComboBox ? std::wstring() : WidenUtf8(def.text);
    HWND hwnd = CreateWindowExW(cls.exStyle, cls.className, text.c_str(), style, place.left, place.top, size.cx,
                                size.cy, parent, reinterpret_cast<HMENU>(INT_PTR(ControlIdOf(def))), instance, nullptr);
    if (!hwnd) return nullptr;
    HFONT font = FontFor(def.kind, fonts);
    if (def.kind != ControlKind::PreviewLabel) SendMessageW(hwnd, WM_SETFONT, WPARAM(font), FALSE);
    Finish(def, hwnd, mainWindow, font, dpi);
    return hwnd;
}

void FitControlToDpi(const ControlSpec& def, HWND control, const ControlFonts& fonts, int dpi) {
    const RECT place = ControlRectAt(def, dpi);
    const SIZE size = WindowSizeOf(def, place, dpi);
    SetWindowPos(control, nullptr, place.left, place.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    HFONT font = FontFor(def.kind, fonts);
    switch (def.kind) {
        case ControlKind::PreviewLabel: SetPreviewLabelDpi(control, dpi); break;
        case ControlKind::ComboBox:
            SendMessageW(control, WM_SETFONT, WPARAM(font), FALSE);
            FitComboHeight(control, place.bottom - place.top, font);
            FitDroppedWidth(control, dpi);
            break;
        default: SendMessageW(control, WM_SETFONT, WPARAM(font), FALSE); break;
    }
}

}  // namespace tw::ui
