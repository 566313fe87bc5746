#pragma once
// The values every page shows now, or will show once it is built, without building any:
// a built page answers from its controls; a page not built yet answers with what building it
// would put in, the official values once a restore has run, else the controls' first state.

#include <array>

#include "cfg/page_values.h"

namespace tw::ui {

class ShownPageValues : public PageValues {
public:
    // `built` and `unbuiltOfficial` are read at every call, so the reader follows the window.
    ShownPageValues(const PageValues& controls, const std::array<bool, kPageCount + 1>& built,
                    const bool& unbuiltOfficial)
        : controls_(controls), built_(built), unbuiltOfficial_(unbuiltOfficial) {}
    Bytes Text(int page, StyleField field) const override;
    bool Checked(int page, StyleField field) const override;
    Colour ColourOf(int page, StyleField field) const override;

private:
    const PageValues& Source(int page) const;

    const PageValues& controls_;
    const std::array<bool, kPageCount + 1>& built_;
    const bool& unbuiltOfficial_;
};

}  // namespace tw::ui
