/*
 * Moves single page values between a scheme and a FieldValue according to the field's kind, and
 * builds whole-scheme copies and comparisons from that. ReadFieldValue and WriteFieldValue switch
 * on KindOf and touch only the member of that kind. CopyScheme and SameScheme walk every page of
 * Pages() and every field of kAllFields, skipping fields the page lacks, so they visit just the
 * values a page has.
 */
#include "editing/field_value.h"

namespace tw {

FieldValue ReadFieldValue(const PageValues& values, int page, StyleField field) {
    FieldValue value;
    switch (KindOf(field)) {
        case ValueKind::Text: value.text = values.Text(page, field); break;
        case ValueKind::Flag: value.on = values.Checked(page, field); break;
        case ValueKind::Colour: value.colour = values.ColourOf(page, field); break;
    }
    return value;
}

bool SameValue(StyleField field, const FieldValue& a, const FieldValue& b) {
    switch (KindOf(field)) {
        case ValueKind::Text: return a.text == b.text;
        case ValueKind::Flag: return a.on == b.on;
        case ValueKind::Colour: return a.colour == b.colour;
    }
    // Reached only when KindOf returns a kind none of the cases names, and such values then count
    // as different.
    return false;
}

void WriteFieldValue(FilePageValues& values, int page, StyleField field, const FieldValue& value) {
    switch (KindOf(field)) {
        case ValueKind::Text: values.SetText(page, field, value.text); break;
        case ValueKind::Flag: values.SetChecked(page, field, value.on); break;
        case ValueKind::Colour: values.SetColour(page, field, value.colour); break;
    }
}

// The copy starts empty and receives only the fields its page has, each one written through
// WriteFieldValue.
FilePageValues CopyScheme(const PageValues& values) {
    FilePageValues copy;
    for (const FloatTextPage& page : Pages())
        for (StyleField field : kAllFields)
            if (page.Has(field)) WriteFieldValue(copy, page.number, field, ReadFieldValue(values, page.number, field));
    return copy;
}

// Returns at the first value that differs, so a mismatch on an early page ends the walk.
bool SameScheme(const PageValues& a, const PageValues& b) {
    for (const FloatTextPage& page : Pages())
        for (StyleField field : kAllFields)
            if (page.Has(field) &&
                !SameValue(field, ReadFieldValue(a, page.number, field), ReadFieldValue(b, page.number, field)))
                return false;
    return true;
}

}  // namespace tw
