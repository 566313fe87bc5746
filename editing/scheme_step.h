#pragma once
// One undoable step of editing a scheme: what kind of edit it was and, for every value it
// changed, the value before and after. Only changed values are kept, packed: a page number,
// a field and two 32-bit slots per change, the texts in one byte string beside them, so a
// step that changes all 193 values takes a few kilobytes.

#include <cstdint>
#include <string>
#include <vector>

#include "cfg/file_page_values.h"
#include "editing/field_value.h"

namespace tw {

enum class StepKind : std::uint8_t {
    Typing,           // typing into one box
    Tick,             // one check box ticked or cleared
    Colour,           // one colour chosen in a picker
    FontChoice,       // one font chosen from a list
    Restore,          // every page back to the official values
    Load,             // a scheme file read into the pages
    SpreadFontName,   // a page's font name set on every page
    SpreadFontStyle,  // a page's font name, bold, italic and outline set on every page
    SpreadAll,        // a page's font and colour settings set on every page
};

enum class StepSide { Before, After };

class SchemeStep {
public:
    explicit SchemeStep(StepKind kind) : kind_(kind) {}

    StepKind Kind() const { return kind_; }

    // Adds a change of `field` on `page`; a value that did not change is not added.
    void Add(int page, StyleField field, const FieldValue& before, const FieldValue& after);

    std::size_t Size() const { return changes_.size(); }
    bool Empty() const { return changes_.empty(); }
    int PageAt(std::size_t i) const { return changes_[i].page; }
    StyleField FieldAt(std::size_t i) const { return changes_[i].field; }
    FieldValue ValueAt(std::size_t i, StepSide side) const;

    // Replaces the after value of the last change, as typing goes on in one box.
    void SetLastAfter(const FieldValue& after);
    // Whether every change ends where it began, as after typing a character and deleting it.
    bool Unchanged() const;

    // The page every change is on, or 0 when the changes span several pages (or none).
    int OnlyPage() const;

    // Writes one side of every change into `values`.
    void Put(StepSide side, FilePageValues& values) const;

    // Gives back spare capacity once the step is complete.
    void Compact();
    // The bytes the step occupies, itself and what it owns.
    std::size_t MemoryBytes() const;

private:
    struct Change {
        std::uint8_t page;
        StyleField field;
        std::uint32_t before, after;  // a flag or colour itself; for a text, its offset in texts_
    };
    std::uint32_t Store(StyleField field, const FieldValue& value);
    FieldValue Load(StyleField field, std::uint32_t slot) const;

    StepKind kind_;
    std::vector<Change> changes_;
    std::string texts_;  // each text as a 4-byte length followed by its bytes
};

// The step of kind `kind` that takes `before` to `after` on the given pages (bit N - 1 for
// page N): one change per value of those pages that differs.
using PageSet = std::uint32_t;
inline constexpr PageSet kAllPages = (PageSet(1) << kPageCount) - 1;
constexpr PageSet PageBit(int page) { return PageSet(1) << (page - 1); }
SchemeStep DiffSchemes(StepKind kind, const PageValues& before, const PageValues& after, PageSet pages = kAllPages);

}  // namespace tw
