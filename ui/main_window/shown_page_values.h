#pragma once
// The values every page shows now, or will show once it is built, without building any:
// a built page answers from its controls; a page not built yet answers with what building it
// would put in, the official values once a restore has run, else the controls' first state.

#include "cfg/page_values.h"
#include "ui/main_window/lazy_pages.h"

namespace tw::ui {

class ShownPageValues : public PageValues {
public:
    // The pages are asked at every call, so the reader follows the window.
    ShownPageValues(const PageValues& controls, const LazyPages& pages) : controls_(controls), pages_(pages) {}
    Bytes Text(int page, StyleField field) const override;
    bool Checked(int page, StyleField field) const override;
    Colour ColourOf(int page, StyleField field) const override;

private:
    const PageValues& Source(int page) const;

    const PageValues& controls_;
    const LazyPages& pages_;
};

}  // namespace tw::ui
