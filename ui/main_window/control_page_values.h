#pragma once
// Reads page values from the main window's real controls.

#include "cfg/page_values.h"
#include "ui/main_window/control_directory.h"

namespace tw::ui {

class ControlPageValues : public PageValues {
public:
    explicit ControlPageValues(const ControlDirectory& controls) : controls_(controls) {}
    Bytes Text(int page, StyleField field) const override;
    bool Checked(int page, StyleField field) const override;
    Colour ColourOf(int page, StyleField field) const override;

private:
    const ControlDirectory& controls_;
};

}  // namespace tw::ui
