#include "battle/kind_texts.h"

#include <array>
#include <charconv>
#include <string_view>

#include "cfg/cfg_text.h"

namespace tw::battle {
namespace {

// One row per kind: where it rises, and either its fixed words or the range its amounts
// take (lowest amount and how many values above it), filled into the template's format.
struct KindRow {
    int page;
    Anchor anchor;
    std::string_view words;  // empty for an amount
    int lowest, spread;
};

constexpr std::array<KindRow, 20> kKinds = {{
    {2, Anchor::Target, "", 62, 90},          // damage
    {3, Anchor::Champion, "", 40, 90},        // heal
    {4, Anchor::Champion, "", 18, 40},        // mana
    {5, Anchor::Target, "", 140, 160},        // spell damage
    {6, Anchor::Champion, "闪避", 0, 0},      // dodge
    {7, Anchor::Target, "", 220, 200},        // critical
    {8, Anchor::Champion, "", 300, 120},      // gold for a kill
    {9, Anchor::Champion, "", 19, 25},        // other gold
    {10, Anchor::Champion, "", 30, 80},       // health loss
    {11, Anchor::Champion, "暴击 免疫", 0, 0},
    {12, Anchor::Champion, "经验值 +48", 0, 0},
    {13, Anchor::Champion, "", 1, 30},        // gold
    {14, Anchor::Champion, "升级", 0, 0},
    {15, Anchor::Champion, "无敌", 0, 0},
    {16, Anchor::Champion, "法术免疫", 0, 0},
    {17, Anchor::Champion, "物理免疫", 0, 0},
    {18, Anchor::Champion, "任务接受", 0, 0},
    {19, Anchor::Champion, "任务完成", 0, 0},
    {20, Anchor::Champion, "沉默", 0, 0},     // disable
    {21, Anchor::Champion, "", 1, 3},         // score
}};

constexpr int kCriticalPage = 7;

const KindRow& RowOf(int page) {
    if (page < 2 || page > 21) return kKinds[0];
    return kKinds[static_cast<std::size_t>(page - 2)];
}

// Spreads consecutive n over the amount range without visible steps.
std::uint32_t Mix(std::uint32_t n) {
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    return n ^ (n >> 16);
}

// The template's formats, looked up once.
const std::array<std::string_view, 22>& Formats() {
    static const std::array<std::string_view, 22> formats = [] {
        std::array<std::string_view, 22> f{};
        for (int page = 2; page <= 21; ++page) f[static_cast<std::size_t>(page)] = TextFormatOf(page);
        return f;
    }();
    return formats;
}

}  // namespace

Anchor AnchorOf(int page) { return RowOf(page).anchor; }

bool IsCritical(int page) { return page == kCriticalPage; }

std::string KindText(int page, std::uint32_t n) {
    const KindRow& row = RowOf(page);
    if (!row.words.empty()) return std::string(row.words);
    char digits[12];
    const int amount = row.lowest + static_cast<int>(Mix(n) % static_cast<std::uint32_t>(row.spread));
    const auto end = std::to_chars(digits, digits + sizeof digits, amount).ptr;
    const std::string_view number(digits, static_cast<std::size_t>(end - digits));
    const std::string_view format = Formats()[static_cast<std::size_t>(row.page)];
    const std::size_t slot = format.find("%d");
    if (slot == std::string_view::npos) return std::string(number);
    std::string text;
    text.reserve(format.size() + number.size());
    text.append(format.substr(0, slot)).append(number).append(format.substr(slot + 2));
    return text;
}

}  // namespace tw::battle
