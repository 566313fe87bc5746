/*
 * Builds a PreviewStyle from the page's bold, italic, colour, font-name and size controls through
 * ControlPageValues. Applies it to the page's preview label, or does nothing when the page has no
 * label.
 */
#include "ui/main_window/page_preview.h"

#include "platform/window_text.h"
#include "ui/main_window/control_page_values.h"

namespace tw::ui {

PreviewStyle ReadPreviewStyle(const ControlDirectory& controls, int page) {
    const ControlPageValues reader(controls);
    PreviewStyle style;
    style.bold = reader.Checked(page, StyleField::Bold);
    style.italic = reader.Checked(page, StyleField::Italic);
    style.colour = reader.ColourOf(page, StyleField::Color);
    style.faceName = reader.Text(page, StyleField::FontName);
    style.sizeText = reader.Text(page, StyleField::FontSize);
    return style;
}

void UpdatePagePreview(const ControlDirectory& controls, int page) {
    HWND label = controls.Preview(page);
    if (label) ApplyPreviewStyle(label, ReadPreviewStyle(controls, page));
}

}  // namespace tw::ui
