#pragma once
// What each of the 20 kinds (pages 2..21) says in the battle preview, and where it rises.

#include <cstdint>
#include <string>

namespace tw::battle {

enum class Anchor { Champion, Target };

Anchor AnchorOf(int page);  // damage and critical kinds rise from the target
bool IsCritical(int page);

// Where a kind starts beside its anchor, in px at 96 DPI (y down): health loss and score to
// the left of the champion, heals and mana to the right with gold further out, events in the
// middle; damage and spells either side of the target, critical hits above them.
struct Lane {
    double dx, dy;
};
Lane LaneOf(int page);  // starts at 1.5x and shrinks to 1x over 0.15 s

// The text of the n-th spawn of a kind, UTF-8: amounts fill the kind's format taken from the
// template table that builds the file (e.g. "-%d" -> "-128"); events are fixed words.
std::string KindText(int page, std::uint32_t n);

}  // namespace tw::battle
