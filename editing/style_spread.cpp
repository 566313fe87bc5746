/*
 * Maps each spread to its field set and step kind, and builds the result by copying the whole
 * scheme and then overwriting the chosen fields on every page except the source. The field sets
 * nest: the font name is inside the font style, which is inside all settings, which adds the font
 * size and colour.
 */
#include "editing/style_spread.h"

namespace tw {
namespace {

using F = StyleField;

constexpr FieldSet kFontName = Bit(F::FontName);
constexpr FieldSet kFontStyle = kFontName | Bit(F::Bold) | Bit(F::Italic) | Bit(F::Outline) | Bit(F::OutlineColor);
constexpr FieldSet kAllSettings = kFontStyle | Bit(F::FontSize) | Bit(F::Color);

}  // namespace

FieldSet SpreadFields(StyleSpread spread) {
    switch (spread) {
        case StyleSpread::FontName: return kFontName;
        case StyleSpread::FontStyle: return kFontStyle;
        case StyleSpread::AllSettings: return kAllSettings;
    }
    return 0;
}

StepKind SpreadStepKind(StyleSpread spread) {
    switch (spread) {
        case StyleSpread::FontName: return StepKind::SpreadFontName;
        case StyleSpread::FontStyle: return StepKind::SpreadFontStyle;
        case StyleSpread::AllSettings: return StepKind::SpreadAll;
    }
    return StepKind::SpreadAll;
}

FilePageValues SpreadStyle(const PageValues& now, int sourcePage, StyleSpread spread) {
    FilePageValues result = CopyScheme(now);
    const FieldSet fields = SpreadFields(spread);
    for (const FloatTextPage& page : Pages()) {
        if (page.number == sourcePage) continue;
        // A field is written only when both the target page and the source page have it, so only
        // fields present on both pages are read and written.
        for (StyleField field : kAllFields)
            if ((fields & Bit(field)) && page.Has(field) && PageHas(sourcePage, field))
                WriteFieldValue(result, page.number, field, ReadFieldValue(now, sourcePage, field));
    }
    return result;
}

}  // namespace tw
