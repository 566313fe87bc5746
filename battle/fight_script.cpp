#include "battle/fight_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace tw::battle {
namespace {

// A run of spawns of one kind: at `from`, then every `every` seconds before `to`. A run
// with no period spawns once.
struct Run {
    int page;
    double from, to, every;
};

enum Kind : int {
    Damage = 2,
    Heal,
    Mana,
    SpellDamage,
    Dodge,
    Critical,
    GoldKill,
    GoldOther,
    HealthLoss,
    Special,
    Experience,
    Gold,
    LevelUp,
    Invulnerable,
    SpellImmune,
    PhysicalImmune,
    QuestReceived,
    QuestComplete,
    Disable,
    Score,
};

// A skirmish in four beats. Poke: the champion trades basic attacks with the target. All-in:
// spells, critical hits, a silence and the immunities that answer it. The kill: gold,
// experience, a level and the quest. Regroup: heals and mana tick while minions are farmed.
// Spawns that share a lane (kind_texts.cpp) come at least 0.4 s apart, so that at the official
// scroll speed one has risen clear of the next; only the all-in's basic attacks come faster.
constexpr Run kScript[] = {
    // Poke, 0 to 3.2 s.
    {Damage, 0.20, 3.2, 0.55},
    {HealthLoss, 0.60, 3.2, 0.90},
    {Mana, 0.30, 3.0, 1.00},
    {QuestReceived, 0.90, 0, 0},
    {Dodge, 1.90, 0, 0},
    {Critical, 2.70, 0, 0},
    // All-in, 3.2 to 6.4 s.
    {Damage, 3.30, 6.3, 0.30},
    {SpellDamage, 3.50, 6.1, 0.50},
    {HealthLoss, 3.40, 6.3, 0.45},
    {Critical, 4.10, 6.3, 1.00},
    {Disable, 3.90, 0, 0},
    {SpellImmune, 4.50, 0, 0},
    {PhysicalImmune, 5.10, 0, 0},
    {Special, 5.70, 0, 0},
    {Invulnerable, 6.30, 0, 0},
    {Heal, 4.60, 6.3, 1.20},
    // The kill, 6.4 to 8.4 s.
    {Damage, 6.45, 0, 0},
    {GoldKill, 6.50, 0, 0},
    {Experience, 6.90, 0, 0},
    {Score, 7.00, 0, 0},
    {Gold, 7.10, 0, 0},
    {LevelUp, 7.50, 0, 0},
    {QuestComplete, 8.10, 0, 0},
    {GoldOther, 8.30, 0, 0},
    // Regroup, 8.4 to 12 s.
    {Heal, 8.50, 11.7, 0.80},
    {Mana, 8.90, 11.9, 0.80},
    {Damage, 9.00, 12.0, 0.70},
    {GoldOther, 10.10, 11.9, 1.60},
    {Experience, 9.75, 11.9, 1.60},
    {HealthLoss, 10.10, 11.0, 0.80},
    {Critical, 10.50, 0, 0},
};

std::vector<Spawn> Expand(const ScriptMode& mode) {
    std::vector<Spawn> base;
    for (const Run& run : kScript) {
        if (run.every <= 0) {
            base.push_back({run.from, run.page, 0});
            continue;
        }
        for (int i = 0;; ++i) {
            const double at = run.from + i * run.every;
            if (at >= run.to) break;
            base.push_back({at, run.page, 0});
        }
    }
    const bool focused = mode.currentPage >= 2 && mode.currentPage <= 21;
    if (focused && mode.onlyCurrent)
        for (Spawn& s : base) s.page = mode.currentPage;
    // Extra spawns of a kind go a third and two thirds of the loop later, so the kind
    // comes three times as often without bunching up.
    std::vector<Spawn> spawns;
    const auto copy = [&](const Spawn& s, double shift) {
        spawns.push_back({std::fmod(s.at + shift, kLoopSeconds), s.page, 0});
    };
    for (const Spawn& s : base) {
        spawns.push_back(s);
        if (focused && !mode.onlyCurrent && s.page == mode.currentPage)
            for (int k = 1; k < kFocusWeight; ++k) copy(s, k * kLoopSeconds / kFocusWeight);
    }
    if (mode.stress) {
        const std::size_t single = spawns.size();
        for (int c = 1; c < kStressCopies; ++c)
            for (std::size_t i = 0; i < single; ++i) copy(spawns[i], c * kLoopSeconds / kStressCopies);
    }
    std::stable_sort(spawns.begin(), spawns.end(), [](const Spawn& a, const Spawn& b) { return a.at < b.at; });
    for (std::size_t i = 0; i < spawns.size(); ++i) spawns[i].slot = static_cast<std::uint32_t>(i);
    return spawns;
}

}  // namespace

const std::vector<Spawn>& LoopSpawns(const ScriptMode& mode) {
    // Pages 1..21, only-current on or off, stress on or off.
    constexpr std::size_t kModes = 22 * 2 * 2;
    static std::array<std::once_flag, kModes> built;
    static std::array<std::vector<Spawn>, kModes> tables;
    const int page = mode.currentPage >= 2 && mode.currentPage <= 21 ? mode.currentPage : 1;
    const std::size_t index = static_cast<std::size_t>(page) * 4 + (mode.onlyCurrent ? 2 : 0) + (mode.stress ? 1 : 0);
    std::call_once(built[index], [&] { tables[index] = Expand(mode); });
    return tables[index];
}

}  // namespace tw::battle
