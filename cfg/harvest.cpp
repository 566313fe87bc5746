/*
 * Turns control values into scheme texts page by page, skipping the fields a page lacks and
 * converting each value by its kind.
 */
#include "cfg/harvest.h"

namespace tw {

void HarvestPage(const PageValues& controls, int page, SchemeTexts& texts) {
    for (StyleField field : kAllFields) {
        if (!PageHas(page, field)) continue;
        switch (KindOf(field)) {
            case ValueKind::Text: texts.Set(page, field, controls.Text(page, field)); break;
            case ValueKind::Flag: texts.Set(page, field, controls.Checked(page, field) ? "1" : "0"); break;
            case ValueKind::Colour: texts.Set(page, field, ColorToRgbText(controls.ColourOf(page, field))); break;
        }
    }
}

void HarvestScheme(const PageValues& controls, SchemeTexts& texts) {
    // Pages are visited in the order Pages() lists them; each call overwrites only its own page's
    // fields in texts.
    for (const FloatTextPage& page : Pages()) HarvestPage(controls, page.number, texts);
}

}  // namespace tw
