/*
 * Answers a page's values without building the page. A built page reads its controls. An unbuilt
 * page answers with official values once restore-flagged, otherwise with the values it would be
 * created with. Each call picks its source again.
 */
#include "ui/main_window/shown_page_values.h"

#include "cfg/official_page_values.h"
#include "platform/text.h"
#include "ui/main_window/main_window_layout.h"

namespace tw::ui {
namespace {

// A control as the window creates it: its layout text, unticked, black.
class CreatedPageValues final : public PageValues {
public:
    // Returns the text of the first layout control on this page holding this field, converted from
    // UTF-8 to ANSI, or empty when none matches.
    Bytes Text(int page, StyleField field) const override {
        for (const ControlSpec& def : MainWindowLayout())
            if (def.page == page && def.field == field) return NarrowAnsi(WidenUtf8(def.text));
        return {};
    }
    bool Checked(int, StyleField) const override { return false; }
    Colour ColourOf(int, StyleField) const override { return 0; }
};

}  // namespace

// Both statics are constructed on the first call. A built page is checked first, so its controls
// win even after a restore.
const PageValues& ShownPageValues::Source(int page) const {
    static const OfficialPageValues official;
    static const CreatedPageValues created;
    if (pages_.Built(page)) return controls_;
    return pages_.UnbuiltPagesOfficial() ? static_cast<const PageValues&>(official) : created;
}

Bytes ShownPageValues::Text(int page, StyleField field) const { return Source(page).Text(page, field); }
bool ShownPageValues::Checked(int page, StyleField field) const { return Source(page).Checked(page, field); }
Colour ShownPageValues::ColourOf(int page, StyleField field) const { return Source(page).ColourOf(page, field); }

}  // namespace tw::ui
