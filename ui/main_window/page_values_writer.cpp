/*
 * Writes page values into a page's controls in a fixed order. Page 1 uses kBaseOrder, and every
 * other page uses kEventOrder. A field is skipped when the page lacks it, when `only` excludes it,
 * or when it has no control. Write picks the call by the field's value kind: widened ANSI text, a
 * check state, or a picker colour.
 */
#include "ui/main_window/page_values_writer.h"

#include <array>
#include <span>

#include "platform/text.h"
#include "ui/widgets/colour_picker.h"

namespace tw::ui {
namespace {

using F = StyleField;

// Page 1's order has no shadow colour or priority, so page 1's hidden priority box is never
// written here.
constexpr std::array kBaseOrder = {F::FontName, F::Bold,         F::Italic, F::FontSize,   F::Outline,
                                   F::Color,    F::OutlineColor, F::Decay,  F::ScrollSpeed};
constexpr std::array kEventOrder = {F::FontName,    F::Bold,    F::Italic,       F::FontSize, F::Color,
                                    F::ShadowColor, F::Outline, F::OutlineColor, F::Priority, F::Decay};

void Write(HWND control, int page, StyleField field, const PageValues& values) {
    switch (KindOf(field)) {
        case ValueKind::Text: SetWindowTextW(control, WidenAnsi(values.Text(page, field)).c_str()); break;
        case ValueKind::Flag:
            SendMessageW(control, BM_SETCHECK, values.Checked(page, field) ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ValueKind::Colour: SetPickerColour(control, values.ColourOf(page, field)); break;
    }
}

}  // namespace

void WritePageValues(const ControlDirectory& controls, int page, const PageValues& values, FieldSet only) {
    const std::span<const F> order = page == 1 ? std::span<const F>(kBaseOrder) : std::span<const F>(kEventOrder);
    for (F field : order) {
        // The default `only` has every bit set, so without it each field the page has is written.
        if (!PageHas(page, field) || !(only & Bit(field))) continue;
        if (HWND control = controls.FieldControl(page, field)) Write(control, page, field, values);
    }
}

}  // namespace tw::ui
