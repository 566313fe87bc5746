#pragma once
// The 21 floating-text pages: what each page is, which values it has, and the
// names of the controls that hold those values. The one place these facts live.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// Texts of the scheme are byte strings in the system's ANSI code page (GBK).
using Bytes = std::string;

enum class StyleField : std::uint8_t {
    FontName,
    Bold,
    Italic,
    FontSize,
    Color,
    ShadowColor,
    Outline,
    OutlineColor,
    Priority,
    Decay,
    ScrollSpeed,
};

inline constexpr int kStyleFieldCount = 11;
inline constexpr int kPageCount = 21;
inline constexpr int kNoEvent = -1;

// How the value of a field is held by its control.
enum class ValueKind : std::uint8_t { Text, Flag, Colour };

ValueKind KindOf(StyleField field);

// Set of fields, one bit per StyleField.
using FieldSet = std::uint16_t;
constexpr FieldSet Bit(StyleField f) { return FieldSet(1u << static_cast<unsigned>(f)); }

struct FloatTextPage {
    int number;                  // 1..21, the tab order
    std::string_view caption;    // tab caption (UTF-8 source text)
    std::string_view keyPrefix;  // prefix of the page's keys in GamePermanent.cfg
    int event;                   // the game's floating-text event, kNoEvent for page 1
    FieldSet fields;             // the values the page has
    std::string_view sample;     // preview sample text (UTF-8 source text)

    bool Has(StyleField f) const { return (fields & Bit(f)) != 0; }
    int FieldCount() const;
};

// The 21 pages in page order.
const std::array<FloatTextPage, kPageCount>& Pages();

// Page N (1..21); throws std::out_of_range for any other number.
const FloatTextPage& Page(int number);

bool PageHas(int page, StyleField field);

// Total number of values over all pages (193). The file holds 192 of them: page 5's
// italic flag has no key there, though its page shows and harvests it.
int TotalValueCount();

// Name of the control that holds `field` on `page` (UTF-8), e.g. "组合框_字体名称_7".
// Defined for any field and page the window creates a control for, including the
// two value-less controls of page 1 (shadow-colour picker, hidden priority box).
std::string ControlName(StyleField field, int page);

// The key that carries `field` of `page` in GamePermanent.cfg: the page's key prefix,
// an underscore (none on page 1) and the field's key suffix, except for the few keys
// the game spells its own way ("decayTime", "HealLoss_Priority", ...). Which values
// the file holds at all is the configuration text's concern. Throws
// std::logic_error for a field the page lacks.
std::string KeyOf(int page, StyleField field);

// Name of the preview label of a page, "标签_预览_" + N.
std::string PreviewLabelName(int page);

// Name of the group box of a page, "分组框" + N.
std::string GroupBoxName(int page);

// All fields in declaration order, for table-driven loops.
inline constexpr std::array<StyleField, kStyleFieldCount> kAllFields = {
    StyleField::FontName, StyleField::Bold,        StyleField::Italic,      StyleField::FontSize,
    StyleField::Color,    StyleField::ShadowColor, StyleField::Outline,     StyleField::OutlineColor,
    StyleField::Priority, StyleField::Decay,       StyleField::ScrollSpeed,
};

}  // namespace tw
