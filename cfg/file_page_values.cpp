/*
 * Holds one value per page and field for a scheme read back from a file, starting from a copy of
 * the official values. Every getter and setter goes through At, which checks that the page has the
 * field and throws std::logic_error otherwise, so a value can only be read or set where the page
 * defines that field.
 */
#include "cfg/file_page_values.h"

#include <stdexcept>

#include "cfg/official_page_values.h"

namespace tw {

namespace {

FilePageValues MakeOfficial() {
    const OfficialPageValues official;
    FilePageValues values;
    for (const FloatTextPage& page : Pages())
        for (StyleField field : kAllFields) {
            if (!page.Has(field)) continue;
            // Only the fields each page has are filled, with the setter chosen by the field's
            // kind, so every slot At accepts starts with its official value.
            switch (KindOf(field)) {
                case ValueKind::Text: values.SetText(page.number, field, official.Text(page.number, field)); break;
                case ValueKind::Flag:
                    values.SetChecked(page.number, field, official.Checked(page.number, field));
                    break;
                case ValueKind::Colour:
                    values.SetColour(page.number, field, official.ColourOf(page.number, field));
                    break;
            }
        }
    return values;
}

}  // namespace

FilePageValues FilePageValues::Official() {
    // Built once: every file read starts from it.
    static const FilePageValues official = MakeOfficial();
    return official;
}

const FilePageValues::Value& FilePageValues::At(int page, StyleField field) const {
    if (!PageHas(page, field)) throw std::logic_error("page has no such field");
    // Pages are numbered from 1, so page 1 is row 0; the field's enum value is its column.
    return values_[static_cast<std::size_t>(page - 1)][static_cast<std::size_t>(field)];
}

FilePageValues::Value& FilePageValues::At(int page, StyleField field) {
    return const_cast<Value&>(static_cast<const FilePageValues&>(*this).At(page, field));
}

Bytes FilePageValues::Text(int page, StyleField field) const { return At(page, field).text; }
bool FilePageValues::Checked(int page, StyleField field) const { return At(page, field).on; }
Colour FilePageValues::ColourOf(int page, StyleField field) const { return At(page, field).colour; }

void FilePageValues::SetText(int page, StyleField field, Bytes text) { At(page, field).text = std::move(text); }
void FilePageValues::SetChecked(int page, StyleField field, bool on) { At(page, field).on = on; }
void FilePageValues::SetColour(int page, StyleField field, Colour colour) { At(page, field).colour = colour; }

}  // namespace tw
