/*
 * Packs each change into a fixed-size Change record whose two slots hold a flag or colour directly
 * or, for a text, the offset of a length-prefixed copy in texts_. Store and Load are the only code
 * that encodes and decodes slots, and the other methods reach values through them or ValueAt.
 * DiffSchemes builds a step by comparing two schemes field by field on the chosen pages, then
 * trims it with Compact.
 */
#include "editing/scheme_step.h"

#include <cstring>

namespace tw {

std::uint32_t SchemeStep::Store(StyleField field, const FieldValue& value) {
    switch (KindOf(field)) {
        // Flags are stored as 1 or 0 and colours as the 32-bit value itself; only texts fall
        // through to be appended.
        case ValueKind::Flag: return value.on ? 1 : 0;
        case ValueKind::Colour: return value.colour;
        case ValueKind::Text: break;
    }
    // The slot is where the length prefix starts: a first text of 3 bytes lands at offset 0 and
    // fills bytes 0 to 6, so the next text's slot is 7.
    const auto offset = std::uint32_t(texts_.size());
    const auto length = std::uint32_t(value.text.size());
    // The length is written in host byte order and Load copies it back with memcpy, so the
    // unaligned position does not matter.
    texts_.append(reinterpret_cast<const char*>(&length), sizeof length);
    texts_.append(value.text);
    return offset;
}

FieldValue SchemeStep::Load(StyleField field, std::uint32_t slot) const {
    FieldValue value;
    switch (KindOf(field)) {
        case ValueKind::Flag: value.on = slot != 0; break;
        case ValueKind::Colour: value.colour = slot; break;
        case ValueKind::Text: {
            std::uint32_t length = 0;
            std::memcpy(&length, texts_.data() + slot, sizeof length);
            value.text.assign(texts_, slot + sizeof length, length);
            break;
        }
    }
    return value;
}

void SchemeStep::Add(int page, StyleField field, const FieldValue& before, const FieldValue& after) {
    // Dropping unchanged values here means an edit that changes nothing leaves the step empty, and
    // Record then does not keep it.
    if (SameValue(field, before, after)) return;
    Change change{std::uint8_t(page), field, 0, 0};
    change.before = Store(field, before);
    change.after = Store(field, after);
    changes_.push_back(change);
}

FieldValue SchemeStep::ValueAt(std::size_t i, StepSide side) const {
    const Change& change = changes_[i];
    return Load(change.field, side == StepSide::Before ? change.before : change.after);
}

void SchemeStep::SetLastAfter(const FieldValue& after) {
    if (changes_.empty()) return;
    // Rebuilt rather than appended to, so a long run of typing keeps one copy of each text.
    std::vector<std::pair<FieldValue, FieldValue>> values;
    for (std::size_t i = 0; i < changes_.size(); ++i)
        values.emplace_back(ValueAt(i, StepSide::Before), ValueAt(i, StepSide::After));
    values.back().second = after;
    // Every value was decoded above first, since clearing texts_ invalidates every stored text
    // offset; storing again writes each text exactly once.
    texts_.clear();
    for (std::size_t i = 0; i < changes_.size(); ++i) {
        changes_[i].before = Store(changes_[i].field, values[i].first);
        changes_[i].after = Store(changes_[i].field, values[i].second);
    }
}

bool SchemeStep::Unchanged() const {
    for (std::size_t i = 0; i < changes_.size(); ++i)
        if (!SameValue(changes_[i].field, ValueAt(i, StepSide::Before), ValueAt(i, StepSide::After))) return false;
    return true;
}

int SchemeStep::OnlyPage() const {
    if (changes_.empty()) return 0;
    const int page = changes_.front().page;
    for (const Change& change : changes_)
        if (change.page != page) return 0;
    return page;
}

void SchemeStep::Put(StepSide side, FilePageValues& values) const {
    for (std::size_t i = 0; i < changes_.size(); ++i) {
        WriteFieldValue(values, changes_[i].page, changes_[i].field, ValueAt(i, side));
    }
}

void SchemeStep::Compact() {
    changes_.shrink_to_fit();
    texts_.shrink_to_fit();
}

std::size_t SchemeStep::MemoryBytes() const {
    // A short text lives inside the string object itself and owns no storage.
    const std::size_t textStorage = texts_.capacity() > std::string().capacity() ? texts_.capacity() + 1 : 0;
    // The text storage adds one byte for the terminator a heap-held string keeps beyond its
    // capacity.
    return sizeof(*this) + changes_.capacity() * sizeof(Change) + textStorage;
}

SchemeStep DiffSchemes(StepKind kind, const PageValues& before, const PageValues& after, PageSet pages) {
    SchemeStep step(kind);
    for (const FloatTextPage& page : Pages()) {
        // Pages outside the set are skipped whole: with pages equal to PageBit(3), only page 3's
        // fields are compared.
        if (!(pages & PageBit(page.number))) continue;
        for (StyleField field : kAllFields)
            if (page.Has(field))
                step.Add(page.number, field, ReadFieldValue(before, page.number, field),
                         ReadFieldValue(after, page.number, field));
    }
    // Releases the spare growth of changes_ and texts_ before the step is returned.
    step.Compact();
    return step;
}

}  // namespace tw
