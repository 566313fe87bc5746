/*
 * Holds the game's official style for every page as one constant row per page, and hands out a
 * row, the outline as an on/off reading, or one field's text. Page numbers are range-checked
 * through Page. A field's text is given only where the page has that field, and every such cell in
 * the table is filled, so an empty cell is never returned.
 */
#include "scheme/official_values.h"

#include <stdexcept>

namespace tw {
namespace {

// Shared colour texts, in the same three-number form as the other colour cells.
constexpr std::string_view kBlack = "0 0 0";
constexpr std::string_view kWhite = "255 255 255";

// Page order 1..21. Columns: font, bold, italic, size, colour, shadow, outline,
// outline colour, priority, decay, scroll speed.
constexpr std::array<OfficialPage, kPageCount> kOfficial = {{
    {"Arial", true, false, "12", kWhite, "", "0", kWhite, "", "2.2", "45"},
    {"Arial", true, false, "9", "200 0 70", kBlack, "0", "50 0 10", "6", "1.4", ""},
    {"Arial", true, false, "12", "0 255 0", kBlack, "0", kWhite, "5", "2.0", ""},
    {"Arial", true, false, "9", "100 150 255", kBlack, "1", "10 20 50", "5", "", ""},
    {"Arial", true, false, "12", "0 0 255", kBlack, "0", kWhite, "6", "", ""},
    {"Arial", true, false, "11", "100 200 255", kBlack, "1", "10 20 50", "3", "", ""},
    {"Arial", true, false, "12", "255 0 30", kBlack, "1", "30 0 0", "3", "", ""},
    {"Arial", true, false, "19", "255 214 0", kBlack, "0", kWhite, "2", "", ""},
    {"Arial", true, false, "19", "255 214 025", kBlack, "0", kWhite, "2", "", ""},
    {"Arial", true, false, "12", kWhite, kBlack, "0", kBlack, "6", "", ""},
    {"Arial", true, false, "12", "255 255 0", kBlack, "0", kWhite, "1", "", ""},
    {"Arial", true, false, "13", "180 0 255", kBlack, "1", "10 0 50", "6", "2.0", ""},
    {"Arial", true, false, "19", "255 230 0", kBlack, "1", "40 20 0", "2", "", ""},
    {"Arial", true, false, "18", "80 250 255", kBlack, "1", "0 0 50", "1", "", ""},
    {"Arial", true, false, "12", "255 214 0", kBlack, "0", kWhite, "6", "", ""},
    {"Arial", true, false, "12", "200 0 255", kBlack, "0", kWhite, "6", "", ""},
    {"Arial", true, false, "12", "255 214 0", kBlack, "1", kWhite, "6", "", ""},
    {"Arial", true, false, "14", "0 174 255", kBlack, "1", "40 20 0", "2", "", ""},
    {"Arial", true, false, "14", "0 255 90", kBlack, "1", "40 20 0", "2", "", ""},
    // Page 20's official outline is a size, 2, which its on/off box shows as ticked.
    {"Arial", true, false, "25", kWhite, "40 40 40", "2", "35 35 35", "0", "", ""},
    {"Arial", true, false, "14", kWhite, kBlack, "1", "40 20 0", "1", "3.5", ""},
}};

// Returns views of string literals, so the views OfficialText hands back stay valid.
constexpr std::string_view Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

// Page is called only for its range check, so a bad number throws std::out_of_range before
// indexing; its result is discarded.
const OfficialPage& OfficialValues(int page) {
    Page(page);  // range check
    return kOfficial[static_cast<std::size_t>(page - 1)];
}

// Compares the text with "0": page 20's "2" reads as on, page 2's "0" as off.
bool OfficialOutlineOn(int page) { return OfficialValues(page).outline != "0"; }

std::string_view OfficialText(int page, StyleField field) {
    // Checked before the table is read, so a field the page lacks, such as page 1's empty
    // shadow-colour cell, throws instead of returning its cell.
    if (!PageHas(page, field)) throw std::logic_error("page has no such field");
    const OfficialPage& o = OfficialValues(page);
    switch (field) {
        case StyleField::FontName: return o.fontName;
        // Flags come back as "1"/"0"; the outline below keeps its table text, so page 20 gives
        // "2".
        case StyleField::Bold: return Flag(o.bold);
        case StyleField::Italic: return Flag(o.italic);
        case StyleField::FontSize: return o.fontSize;
        case StyleField::Color: return o.color;
        case StyleField::ShadowColor: return o.shadowColor;
        case StyleField::Outline: return o.outline;
        case StyleField::OutlineColor: return o.outlineColor;
        case StyleField::Priority: return o.priority;
        case StyleField::Decay: return o.decay;
        case StyleField::ScrollSpeed: return o.scrollSpeed;
    }
    // Reached only by a value outside the enumeration.
    throw std::logic_error("unknown field");
}

}  // namespace tw
