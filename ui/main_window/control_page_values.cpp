/*
 * Reads each page value from the control the directory records for that page and field; where no
 * control is recorded, a check reads as unchecked and a colour as 0.
 */
#include "ui/main_window/control_page_values.h"

#include "platform/window_text.h"
#include "ui/widgets/colour_picker.h"

namespace tw::ui {

Bytes ControlPageValues::Text(int page, StyleField field) const {
    return WindowTextAnsi(controls_.FieldControl(page, field));
}

bool ControlPageValues::Checked(int page, StyleField field) const {
    HWND box = controls_.FieldControl(page, field);
    return box && SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

Colour ControlPageValues::ColourOf(int page, StyleField field) const {
    HWND picker = controls_.FieldControl(page, field);
    return picker ? Colour(GetPickerColour(picker)) : Colour(0);
}

}  // namespace tw::ui
