/*
 * Answers ControlReader's questions from the main window's live controls, finding each control by
 * page and field in the shared ControlDirectory.
 */
#include "ui/main_window/live_control_reader.h"

#include "platform/window_text.h"
#include "ui/widgets/colour_picker.h"

namespace tw::ui {

Bytes LiveControlReader::Text(int page, StyleField field) const {
    return WindowTextAnsi(controls_.FieldControl(page, field));
}

bool LiveControlReader::Checked(int page, StyleField field) const {
    HWND box = controls_.FieldControl(page, field);
    // A missing control reads as unchecked, as does any state other than BST_CHECKED.
    return box && SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

Colour LiveControlReader::ColourOf(int page, StyleField field) const {
    HWND picker = controls_.FieldControl(page, field);
    // With no picker for that page and field, the colour is Colour(0).
    return picker ? Colour(GetPickerColour(picker)) : Colour(0);
}

}  // namespace tw::ui
