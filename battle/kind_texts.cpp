#include "battle/kind_texts.h"

#include <array>
#include <charconv>
#include <string_view>

#include "cfg/cfg_text.h"

namespace tw::battle {
namespace {

// One row per kind: where it rises, its lane beside the anchor so that kinds popping up
// together stay apart (amounts about the player either side, events in the middle above
// them, damage and spells either side of the target with critical hits above), and either its fixed words or the range its amounts take (lowest
// amount and how many values above it), filled into the template's format.
struct KindRow {
    int page;
    Anchor anchor;
    Lane lane;
    std::string_view words;  // empty for an amount
    int lowest, spread;
};

using A = Anchor;
constexpr std::array<KindRow, 20> kKinds = {{
    {2, A::Target, {-34, 0}, "", 62, 90},       // damage
    {3, A::Champion, {48, 0}, "", 40, 90},      // heal
    {4, A::Champion, {48, 0}, "", 18, 40},      // mana
    {5, A::Target, {36, 0}, "", 140, 160},      // spell damage
    {6, A::Champion, {0, -14}, "闪避", 0, 0},   // dodge
    {7, A::Target, {0, -24}, "", 220, 200},     // critical
    {8, A::Champion, {72, -22}, "", 300, 120},  // gold for a kill
    {9, A::Champion, {72, -22}, "", 19, 25},    // other gold
    {10, A::Champion, {-48, 0}, "", 30, 80},    // health loss
    {11, A::Champion, {0, -14}, "暴击 免疫", 0, 0}, {12, A::Champion, {0, -14}, "经验值 +48", 0, 0},
    {13, A::Champion, {72, -22}, "", 1, 30},  // gold
    {14, A::Champion, {0, -14}, "升级", 0, 0},      {15, A::Champion, {0, -14}, "无敌", 0, 0},
    {16, A::Champion, {0, -14}, "法术免疫", 0, 0},  {17, A::Champion, {0, -14}, "物理免疫", 0, 0},
    {18, A::Champion, {0, -14}, "任务接受", 0, 0},  {19, A::Champion, {0, -14}, "任务完成", 0, 0},
    {20, A::Champion, {0, -14}, "沉默", 0, 0},  // disable
    {21, A::Champion, {-48, 0}, "", 1, 3},      // score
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

Lane LaneOf(int page) { return RowOf(page).lane; }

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
