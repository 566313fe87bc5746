#pragma once
// Reads page values from the main window's real controls.

#include "cfg/control_reader.h"
#include "ui/main_window/control_directory.h"

namespace tw::ui {

class LiveControlReader : public ControlReader {
public:
    explicit LiveControlReader(const ControlDirectory& controls) : controls_(controls) {}
    Bytes Text(int page, StyleField field) const override;
    bool Checked(int page, StyleField field) const override;
    Colour ColourOf(int page, StyleField field) const override;

private:
    const ControlDirectory& controls_;
};

}  // namespace tw::ui
