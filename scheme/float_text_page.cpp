/*
 * Holds the 21 page descriptions as one constant table and derives from it, on demand, each page's
 * field count, control names and configuration keys. Every lookup by page number goes through a
 * range check that throws std::out_of_range, and key lookup also refuses a field the page lacks.
 * Keys follow a prefix-and-suffix rule unless the exception table names that page and field.
 */
#include "scheme/float_text_page.h"

#include <stdexcept>

namespace tw {
namespace {

using F = StyleField;

// Values every page has.
constexpr FieldSet kCommon = Bit(F::FontName) | Bit(F::Bold) | Bit(F::Italic) | Bit(F::FontSize) | Bit(F::Color) |
                             Bit(F::Outline) | Bit(F::OutlineColor);
// Page 1 adds decay and scroll speed to the seven common values, nine in all.
constexpr FieldSet kBase = kCommon | Bit(F::Decay) | Bit(F::ScrollSpeed);
// Event pages add shadow colour and priority, nine values; the decay form below has ten.
constexpr FieldSet kEvent = kCommon | Bit(F::ShadowColor) | Bit(F::Priority);
constexpr FieldSet kEventDecay = kEvent | Bit(F::Decay);

// Pages 1 and 11 preview the long sample, pages 20 and 21 the short one.
constexpr std::string_view kLongSample = "大致预览处:+1234567890abcd 暴击 免疫";
constexpr std::string_view kShortSample = "大致预览处:+1234567890abcd暴击";

// Entries are in page order, so page N sits at index N-1, which Page relies on; the event numbers
// are the game's own and are not consecutive.
constexpr std::array<FloatTextPage, kPageCount> kPages = {{
    {1, "浮动文字", "BaseFont", kNoEvent, kBase, kLongSample},
    {2, "普通伤害", "Damage", 0, kEventDecay, "1234567890"},
    {3, "治疗", "Heal", 1, kEventDecay, "+1234567890"},
    {4, "法力回复", "ManaHeal", 2, kEvent, "+1234567890"},
    {5, "法术伤害", "ManaDamage", 3, kEvent, "1234567890"},
    {6, "闪避", "Dodge", 4, kEvent, "闪避"},
    {7, "暴击伤害", "Critical", 5, kEvent, "暴击1234567890！"},
    {8, "杀敌金钱", "GoldKill", 6, kEvent, "+1234567890g"},
    {9, "其他金钱", "GoldOther", 7, kEvent, "+1234567890g"},
    {10, "掉血", "HealthLoss", 8, kEvent, "1234567890"},
    {11, "特殊文本", "Special", 9, kEvent, kLongSample},
    {12, "经验", "Experience", 10, kEventDecay, "经验值 +1234567890"},
    {13, "金币", "Gold", 11, kEvent, "+1234567890g"},
    {14, "升级", "Level", 12, kEvent, "升级"},
    {15, "无敌", "Invulnerable", 13, kEvent, "大致预览处"},
    {16, "法术免疫", "SpellImmune", 14, kEvent, "法术免疫 无尽的愤怒"},
    {17, "物理免疫", "PhysicalImmune", 15, kEvent, "物理免疫"},
    {18, "任务接受", "QuestReceived", 22, kEvent, "任务接受"},
    {19, "任务完成", "QuestComplete", 23, kEvent, "任务完成"},
    {20, "禁用", "Disable", 28, kEvent, kShortSample},
    {21, "分数", "Score", 24, kEventDecay, kShortSample},
}};

// Control-name prefixes, indexed by StyleField; the page number follows.
constexpr std::array<std::string_view, kStyleFieldCount> kControlPrefix = {
    "组合框_字体名称_",      // FontName
    "选择框_粗体_",          // Bold
    "选择框_斜体_",          // Italic
    "编辑框_字体大小_",      // FontSize
    "颜色选择器_字体颜色_",  // Color
    "颜色选择器_阴影颜色_",  // ShadowColor
    "选择框_字体轮廓_",      // Outline
    "颜色选择器_轮廓颜色_",  // OutlineColor
    "编辑框_优先级_",        // Priority
    "编辑框_衰减时间_",      // Decay
    "编辑框_滚动速度",       // ScrollSpeed: one box, no page number
};

// Key suffixes in GamePermanent.cfg, indexed by StyleField.
constexpr std::array<std::string_view, kStyleFieldCount> kKeySuffix = {
    "FontName",    "Bold",         "Italic",   "FontSize", "Color",       "ShadowColor",
    "OutlineSize", "OutlineColor", "Priority", "Decay",    "scrollSpeed",
};

// Keys the game's file spells otherwise than the rule, misspellings included.
struct KeyException {
    int page;
    StyleField field;
    std::string_view key;
};
// Searched before the rule, so an entry here wins outright; by the rule alone, page 10's priority
// would come out as "HealthLoss_Priority".
constexpr KeyException kKeyExceptions[] = {
    {1, F::FontName, "BaseFontName"},
    {1, F::FontSize, "BaseFontSize"},
    {1, F::Decay, "decayTime"},
    {1, F::ScrollSpeed, "scrollSpeed"},
    {5, F::OutlineColor, "ManaDamage_OutlineColory"},
    {10, F::Priority, "HealLoss_Priority"},
    {18, F::Priority, "QuestRecieved_Priority"},
};

// Shared by every lookup that takes a page number; 0, 22 and negative numbers all throw.
void CheckPage(int page) {
    if (page < 1 || page > kPageCount) throw std::out_of_range("page number out of range");
}

}  // namespace

// Only the three on/off fields are flags and the three colour fields colours; font size, priority,
// decay and scroll speed are text, like the font name.
ValueKind KindOf(StyleField field) {
    switch (field) {
        case F::Bold:
        case F::Italic:
        case F::Outline: return ValueKind::Flag;
        case F::Color:
        case F::ShadowColor:
        case F::OutlineColor: return ValueKind::Colour;
        default: return ValueKind::Text;
    }
}

// Tests each field's bit in turn: page 1 gives 7+2 = 9, a decay event page 10.
int FloatTextPage::FieldCount() const {
    int n = 0;
    for (StyleField f : kAllFields) n += Has(f) ? 1 : 0;
    return n;
}

const std::array<FloatTextPage, kPageCount>& Pages() { return kPages; }

const FloatTextPage& Page(int number) {
    CheckPage(number);
    return kPages[static_cast<std::size_t>(number - 1)];
}

bool PageHas(int page, StyleField field) { return Page(page).Has(field); }

// Page 1's 9, four decay pages at 10 and sixteen plain event pages at 9 give 9+40+144 = 193.
int TotalValueCount() {
    int n = 0;
    for (const auto& p : kPages) n += p.FieldCount();
    return n;
}

// Checks the page only, not whether the page has the field, so page 1's shadow-colour picker still
// gets a name. Example: FontSize on page 3 gives "编辑框_字体大小_3".
std::string ControlName(StyleField field, int page) {
    CheckPage(page);
    std::string name(kControlPrefix[static_cast<std::size_t>(field)]);
    if (field != F::ScrollSpeed) name += std::to_string(page);
    return name;
}

std::string KeyOf(int page, StyleField field) {
    // PageHas range-checks first, so a bad page number throws std::out_of_range before this
    // std::logic_error can.
    if (!PageHas(page, field)) throw std::logic_error("page has no such field");
    for (const KeyException& e : kKeyExceptions)
        if (e.page == page && e.field == field) return std::string(e.key);
    const FloatTextPage& p = Page(page);
    // Example: Decay on page 2 gives "Damage_Decay"; Color on page 1 gives "BaseFontColor", with
    // no underscore.
    std::string key(p.keyPrefix);
    if (page != 1) key += '_';
    key += kKeySuffix[static_cast<std::size_t>(field)];
    return key;
}

// Like the other name builders, throws for page numbers outside 1..21.
std::string PreviewLabelName(int page) {
    CheckPage(page);
    return "标签_预览_" + std::to_string(page);
}

std::string GroupBoxName(int page) {
    CheckPage(page);
    return "分组框" + std::to_string(page);
}

}  // namespace tw
