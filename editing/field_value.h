#pragma once
// One page value in the form its control holds it, whatever its kind: the text of a box,
// the tick of a check box or the colour of a picker. Only the member of the field's kind
// is meaningful.

#include "cfg/file_page_values.h"

namespace tw {

struct FieldValue {
    Bytes text;
    bool on = false;
    Colour colour = 0;
};

// The value of `field` on `page` as `values` holds it.
FieldValue ReadFieldValue(const PageValues& values, int page, StyleField field);

// Whether two values of `field` are the same value: texts byte for byte, flags, colours.
bool SameValue(StyleField field, const FieldValue& a, const FieldValue& b);

// Sets `field` of `page` in `values`.
void WriteFieldValue(FilePageValues& values, int page, StyleField field, const FieldValue& value);

// Every value of `values`, held apart from where it came from.
FilePageValues CopyScheme(const PageValues& values);

// Whether two schemes hold the same value for every field of every page.
bool SameScheme(const PageValues& a, const PageValues& b);

}  // namespace tw
