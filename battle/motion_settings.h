#pragma once
// The page values the battle preview's motion reads, parsed with their fall-backs. Decay,
// scroll speed and priority are free texts in their boxes; what cannot be used as typed is
// replaced by the official value (or a cap) and listed, so the window can say so.

#include <array>
#include <vector>

#include "cfg/page_values.h"

namespace tw::battle {

inline constexpr double kDecayCap = 10.0;         // seconds
inline constexpr double kScrollSpeedCap = 400.0;  // px/s at 96 DPI

struct Replacement {       // one value the preview could not use as typed
    int page;              // 1..21
    tw::StyleField field;  // Decay, ScrollSpeed or Priority
    tw::Bytes typed;       // the text as the box holds it (ANSI bytes)
    double used;           // the number previewed instead
    enum class Why { Empty, NotANumber, Negative, Capped } why;
};

struct MotionSettings {
    double scrollSpeed = 45;            // px/s at 96 DPI, from page 1, capped at 400
    std::array<double, 22> decay{};     // [page] seconds of life, 2..21 (page's own or page 1's), capped at 10;
                                        // [1] is page 1's own
    std::array<int, 22> priority{};     // [page] 2..21; smaller = more important
    int maxItems = 20;                  // from the file's template
    std::vector<Replacement> replaced;  // for the status strip; ui/ chooses the words
};

// Reads decay, scroll speed and priority through the same PageValues interface as the harvest.
MotionSettings ReadMotionSettings(const tw::PageValues& values);

// The settings of the official scheme, for tests and tools.
MotionSettings OfficialMotionSettings();

}  // namespace tw::battle
