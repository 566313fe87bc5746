#pragma once
// A control reader that answers with the official values, as the window shows
// them right after a restore: what the restore writes, the harvest reads back.

#include "cfg/control_reader.h"

namespace tw {

class OfficialReader : public ControlReader {
public:
    Bytes Text(int page, StyleField field) const override;
    bool Checked(int page, StyleField field) const override;
    Colour ColourOf(int page, StyleField field) const override;
};

}  // namespace tw
