#pragma once
// The page values that answer with the official values, as the window shows
// them right after a restore: what the restore writes, the harvest reads back.

#include "cfg/page_values.h"

namespace tw {

class OfficialPageValues : public PageValues {
public:
    Bytes Text(int page, StyleField field) const override;
    bool Checked(int page, StyleField field) const override;
    Colour ColourOf(int page, StyleField field) const override;
};

}  // namespace tw
