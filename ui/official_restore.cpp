/*
 * Resets a page's controls to the official values. It walks a field order chosen by page and skips
 * fields the page lacks or that have no control. Each value is written by its kind: text as window
 * text, flags as check state, colours through the picker.
 */
#include "ui/official_restore.h"

#include <array>
#include <span>

#include "cfg/rgb_text.h"
#include "platform/text.h"
#include "scheme/official_values.h"
#include "ui/colour_picker.h"

namespace tw::ui {
namespace {

using F = StyleField;

// Page 1 uses this order, which has no shadow colour or priority; every other page uses
// kEventOrder.
constexpr std::array kBaseOrder = {F::FontName, F::Bold,         F::Italic, F::FontSize,   F::Outline,
                                   F::Color,    F::OutlineColor, F::Decay,  F::ScrollSpeed};
constexpr std::array kEventOrder = {F::FontName, F::Bold,    F::Italic,       F::FontSize, F::Color,
                                    F::ShadowColor, F::Outline, F::OutlineColor, F::Priority, F::Decay};

void Write(HWND control, int page, StyleField field) {
    const std::string_view text = OfficialText(page, field);
    switch (KindOf(field)) {
        case ValueKind::Text:
            // The official text is ANSI, so it is widened before the control shows it.
            SetWindowTextW(control, WidenAnsi(text).c_str());
            break;
        case ValueKind::Flag: {
            // Page 20's outline is a size; any size ticks the box.
            const bool on = field == F::Outline ? OfficialOutlineOn(page) : text == "1";
            SendMessageW(control, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        }
        case ValueKind::Colour:
            SetPickerColour(control, RgbTextToColor(text));
            break;
    }
}

}  // namespace

void WriteOfficialValues(const ControlDirectory& controls, int page) {
    const std::span<const F> order = page == 1 ? std::span<const F>(kBaseOrder) : std::span<const F>(kEventOrder);
    for (F field : order) {
        if (!PageHas(page, field)) continue;
        if (HWND control = controls.FieldControl(page, field)) Write(control, page, field);
    }
}

}  // namespace tw::ui
