#pragma once
// The whole battle scene at time t, a pure function of its inputs: the window asks for the
// frame at its clock's time, tests and tools for the frame at any time they like.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/fight_script.h"
#include "battle/kind_texts.h"
#include "battle/motion_settings.h"
#include "battle/scene_layout.h"

namespace tw::battle {

struct SceneInput {
    double t = 0;                             // seconds of scene time (the window scales real time by the speed)
    int width = 960, height = 540, dpi = 96;  // client area
    int currentPage = 1;                      // the main window's page; 2..21 weights that kind x3
    bool onlyCurrent = false;                 // show only the current page's kind (page 1: all kinds)
    bool stress = false;                      // benchmark mode: ~200 alive, cap lifted
};

struct LiveText {
    int page;          // 2..21: whose style draws it
    std::string text;  // UTF-8
    double x, y;       // client px of the text's bottom centre at this moment
    double opacity;    // 0..1: 1 for the first 60 % of life, then linear to 0
    double scale;      // 1, or 1.5 -> 1 for critical texts in their first 0.15 s
    double age, life;  // seconds
    std::uint64_t id;  // the same for one text in every frame of its life
};

// The texts alive at `in.t`, in drawing order: largest priority number first, so the smaller
// numbers are drawn last, on top. At most settings.maxItems unless in.stress.
std::vector<LiveText> SceneAt(const MotionSettings& settings, const SceneInput& in, int pictureWidth,
                              int pictureHeight);

}  // namespace tw::battle
