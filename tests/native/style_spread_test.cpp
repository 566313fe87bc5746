// A page's style set on every page: the three sets of fields, from page 7 and from page 1,
// and the values a spread never touches.
#include <gtest/gtest.h>

#include "editing/style_spread.h"

namespace tw {
namespace {

using F = StyleField;

// Page `page` given values that differ from every official one of the fields a spread may copy.
FilePageValues WithDistinctSource(int page) {
    // Starting from the official values means every other page, and every field the helper leaves
    // alone, holds a known value. Only the source page is changed below.
    FilePageValues values = FilePageValues::Official();
    values.SetText(page, F::FontName, "SimHei");
    values.SetChecked(page, F::Bold, false);
    values.SetChecked(page, F::Italic, true);
    values.SetText(page, F::FontSize, "31");
    values.SetColour(page, F::Color, MakeColour(1, 2, 3));
    // Outline is flipped rather than set, so it differs from the official value whatever that
    // value is.
    values.SetChecked(page, F::Outline, !values.Checked(page, F::Outline));
    values.SetColour(page, F::OutlineColor, MakeColour(4, 5, 6));
    return values;
}

TEST(StyleSpread, EachItemCopiesItsFieldsToEveryOtherPageAndNothingElse) {
    // Fields outside every spread's set. The loop checks that no spread's field set contains them,
    // and the per-field check expects them unchanged on every page.
    const F kNeverCopied[] = {F::ShadowColor, F::Priority, F::Decay, F::ScrollSpeed};
    // Page 7 and page 1 are both tried as the source, so the expectations do not depend on which
    // page is copied from.
    for (int source : {7, 1})
        for (StyleSpread spread : {StyleSpread::FontName, StyleSpread::FontStyle, StyleSpread::AllSettings}) {
            SCOPED_TRACE("page " + std::to_string(source) + ", spread " + std::to_string(int(spread)));
            const FilePageValues before = WithDistinctSource(source);
            const FilePageValues after = SpreadStyle(before, source, spread);
            const FieldSet copied = SpreadFields(spread);
            for (const FloatTextPage& page : Pages())
                for (F field : kAllFields) {
                    // A page only takes part for the fields it has; other fields are skipped
                    // rather than read.
                    if (!page.Has(field)) continue;
                    // A value comes from the source only on another page and only for a field in
                    // the spread's set. The source page and unlisted fields keep their own earlier
                    // values. Example: a FontName spread from page 7 expects page 3's font name to
                    // read "SimHei", while page 3's Bold stays as it was.
                    const bool fromSource = page.number != source && (copied & Bit(field));
                    const FieldValue expected = ReadFieldValue(before, fromSource ? source : page.number, field);
                    EXPECT_TRUE(SameValue(field, ReadFieldValue(after, page.number, field), expected))
                        << "page " << page.number << " field " << int(field);
                }
            for (F field : kNeverCopied) EXPECT_FALSE(copied & Bit(field));
        }
    // The sets nest: FontName alone, then FontStyle adds bold, italic and the outline pair, and
    // AllSettings adds size and colour on top of FontStyle.
    EXPECT_EQ(SpreadFields(StyleSpread::FontName), Bit(F::FontName));
    EXPECT_EQ(SpreadFields(StyleSpread::FontStyle),
              Bit(F::FontName) | Bit(F::Bold) | Bit(F::Italic) | Bit(F::Outline) | Bit(F::OutlineColor));
    EXPECT_EQ(SpreadFields(StyleSpread::AllSettings),
              SpreadFields(StyleSpread::FontStyle) | Bit(F::FontSize) | Bit(F::Color));
}

TEST(StyleSpread, ASpreadIsOneStepThatUndoesExactly) {
    const FilePageValues before = WithDistinctSource(7);
    const FilePageValues after = SpreadStyle(before, 7, StyleSpread::AllSettings);
    // The step is built by diffing the values before and after the spread, under the kind tied to
    // AllSettings.
    const SchemeStep step = DiffSchemes(SpreadStepKind(StyleSpread::AllSettings), before, after);
    EXPECT_EQ(step.OnlyPage(), 0);
    // Every page recorded in the step must differ from 7, because the spread leaves its source
    // untouched.
    for (std::size_t i = 0; i < step.Size(); ++i) EXPECT_NE(step.PageAt(i), 7) << "the source page stays as it is";
    // Undo is checked by putting the step's Before side onto a copy of the spread result. That
    // copy must then match the original scheme exactly.
    FilePageValues values = CopyScheme(after);
    step.Put(StepSide::Before, values);
    EXPECT_TRUE(SameScheme(values, before));
}

}  // namespace
}  // namespace tw
