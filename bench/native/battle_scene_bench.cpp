// Times the battle preview's motion model: SceneAt frame after frame at 60 per second, with
// the fight at its cap (20 alive) and in stress mode (about 200 alive), and prints the median
// and 99th percentile per frame in microseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "battle/battle_scene.h"

namespace {

struct Figures {
    double median, p99, alive;
};

Figures Run(const tw::battle::MotionSettings& settings, tw::battle::SceneInput in, int frames) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    double alive = 0;
    for (int i = 0; i < frames; ++i) {
        in.t = 100 + i / 60.0;
        const auto start = Clock::now();
        const auto scene = tw::battle::SceneAt(settings, in, 1534, 336);
        const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        times.push_back(spent.count());
        alive += double(scene.size());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 99 / 100], alive / frames};
}

}  // namespace

int main() {
    const tw::battle::MotionSettings settings = tw::battle::OfficialMotionSettings();
    constexpr int kFrames = 60 * 60;  // one minute of frames
    // First frames build the script's tables; they are not what a running window pays.
    Run(settings, {.stress = true}, 60);
    Run(settings, {}, 60);
    const struct {
        const char* name;
        tw::battle::SceneInput in;
    } cases[] = {
        {"capped fight, page 1", {}},
        {"capped fight, page 2 focused", {.currentPage = 2}},
        {"stress, page 1", {.stress = true}},
        {"stress, 1920x1080 at 144 DPI", {.width = 1920, .height = 1080, .dpi = 144, .stress = true}},
    };
    for (const auto& c : cases) {
        const Figures f = Run(settings, c.in, kFrames);
        std::printf("%-30s %6.1f alive: median %6.2f us, p99 %6.2f us per frame\n", c.name, f.alive, f.median, f.p99);
    }
}
