#pragma once
// The fight the battle preview plays: one loop of a skirmish, as the spawns of each kind
// at their times within the loop.

#include <cstdint>
#include <vector>

namespace tw::battle {

inline constexpr double kLoopSeconds = 12.0;
inline constexpr int kFocusWeight = 3;    // the current page's kind spawns this many times as often
inline constexpr int kStressCopies = 16;  // stress mode plays the loop this many times over at once

struct Spawn {
    double at;           // seconds into the loop, 0 <= at < kLoopSeconds
    int page;            // 2..21: the kind
    std::uint32_t slot;  // its index among the loop's spawns, for per-spawn randomness
};

// How the loop is played.
struct ScriptMode {
    int currentPage = 1;       // 2..21 weights that kind; 1 weights none
    bool onlyCurrent = false;  // every spawn is the current page's kind (page 1: unchanged)
    bool stress = false;       // kStressCopies copies of every spawn, spread over the loop
};

// The spawns of one loop in this mode, sorted by time. Built once per mode and kept.
const std::vector<Spawn>& LoopSpawns(const ScriptMode& mode);

}  // namespace tw::battle
