#include "battle/battle_scene.h"

#include <algorithm>
#include <cmath>

#include "battle/text_motion.h"

namespace tw::battle {
namespace {

// Texts start a little apart around their lane, as hits from slightly different angles do.
constexpr double kJitterX = 10;  // px at 96 DPI, either side
constexpr double kJitterY = 3;
constexpr std::uint64_t kSeed = 0x7467a3c51d2b9e01ULL;

// A text of the scene while the model works out who lives.
struct Born {
    double at;  // scene time of its spawn
    int page;
    std::int64_t loop;
    std::uint32_t slot;
};

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Two numbers in [-1, 1) from a spawn's identity: the same spawn always jitters the same way.
std::pair<double, double> Jitter(std::uint64_t id) {
    const std::uint64_t h = SplitMix(kSeed ^ SplitMix(id));
    const auto unit = [](std::uint64_t bits) { return double(bits & 0xffffffffULL) / 2147483648.0 - 1.0; };
    return {unit(h), unit(h >> 32)};
}

double LifeOf(const MotionSettings& s, int page) { return std::max(0.0, s.decay[static_cast<std::size_t>(page)]); }
int PriorityOf(const MotionSettings& s, int page) { return s.priority[static_cast<std::size_t>(page)]; }

// One test of life for every path, so a text is alive for exactly its decay time.
bool AliveAt(const MotionSettings& s, const Born& b, double now) { return now - b.at < LifeOf(s, b.page); }

double LongestLife(const MotionSettings& s) {
    double longest = 0;
    for (int page = 2; page <= 21; ++page) longest = std::max(longest, LifeOf(s, page));
    return longest;
}

// Calls `visit` for every spawn with `from <= at <= to`, in time order.
template <class Visit>
void ForSpawns(const std::vector<Spawn>& loop, double from, double to, Visit visit) {
    const auto first = static_cast<std::int64_t>(std::floor(from / kLoopSeconds));
    const auto last = static_cast<std::int64_t>(std::floor(to / kLoopSeconds));
    for (std::int64_t k = first; k <= last; ++k) {
        const double start = double(k) * kLoopSeconds;
        auto it = std::lower_bound(loop.begin(), loop.end(), from - start,
                                   [](const Spawn& s, double at) { return s.at < at; });
        for (; it != loop.end() && start + it->at <= to; ++it) visit(Born{start + it->at, it->page, k, it->slot});
    }
}

// Without a cap every spawn younger than its life is alive.
std::vector<Born> AliveUncapped(const MotionSettings& s, const std::vector<Spawn>& loop, double t) {
    std::vector<Born> alive;
    ForSpawns(loop, t - LongestLife(s), t, [&](const Born& b) {
        if (AliveAt(s, b, t)) alive.push_back(b);
    });
    return alive;
}

// With a cap the model plays the fight from the start of the previous loop (further back
// if a life were longer than a loop), so every frame of a loop starts from the same point
// and agrees on who was dropped. A spawn that would exceed
// the cap drops the living text with the largest priority number, the oldest among those;
// that may be the newcomer itself, so a crowd of damage never pushes out a level-up.
std::vector<Born> AliveCapped(const MotionSettings& s, const std::vector<Spawn>& loop, double t) {
    const std::size_t cap = static_cast<std::size_t>(std::max(1, s.maxItems));
    std::vector<Born> alive;
    alive.reserve(std::min<std::size_t>(cap + 1, 256));
    const double loopsBack = 1 + std::floor(LongestLife(s) / kLoopSeconds);
    const double from = (std::floor(t / kLoopSeconds) - loopsBack) * kLoopSeconds;
    const auto expired = [&](double now) { return [&s, now](const Born& b) { return !AliveAt(s, b, now); }; };
    ForSpawns(loop, from, t, [&](const Born& b) {
        std::erase_if(alive, expired(b.at));
        if (!AliveAt(s, b, b.at)) return;  // a decay of 0 never shows
        alive.push_back(b);
        if (alive.size() <= cap) return;
        auto victim = alive.begin();
        for (auto it = alive.begin(); it != alive.end(); ++it) {
            const int p = PriorityOf(s, it->page), vp = PriorityOf(s, victim->page);
            if (p > vp || (p == vp && it->at < victim->at)) victim = it;
        }
        alive.erase(victim);
    });
    std::erase_if(alive, expired(t));
    return alive;
}

}  // namespace

std::vector<LiveText> SceneAt(const MotionSettings& settings, const SceneInput& in, int pictureWidth,
                              int pictureHeight) {
    if (!std::isfinite(in.t)) return {};
    const std::vector<Spawn>& loop = LoopSpawns({in.currentPage, in.onlyCurrent, in.stress});
    if (loop.empty()) return {};
    std::vector<Born> alive = in.stress ? AliveUncapped(settings, loop, in.t) : AliveCapped(settings, loop, in.t);
    // Drawing order: largest priority number first, older before younger.
    std::stable_sort(alive.begin(), alive.end(), [&](const Born& a, const Born& b) {
        const int pa = PriorityOf(settings, a.page), pb = PriorityOf(settings, b.page);
        return pa != pb ? pa > pb : a.at < b.at;
    });

    const Placement placement = CoverPlacement(pictureWidth, pictureHeight, in.width, in.height);
    const Point anchors[] = {AnchorPoint(Anchor::Champion, placement, pictureWidth, pictureHeight),
                             AnchorPoint(Anchor::Target, placement, pictureWidth, pictureHeight)};
    const double dpiScale = in.dpi / 96.0;
    std::vector<LiveText> scene;
    scene.reserve(alive.size());
    for (const Born& b : alive) {
        const std::uint64_t id = static_cast<std::uint64_t>(b.loop) * loop.size() + b.slot;
        const auto [jx, jy] = Jitter(id);
        const Point anchor = anchors[AnchorOf(b.page) == Anchor::Target ? 1 : 0];
        const Lane lane = LaneOf(b.page);
        const double age = in.t - b.at, life = LifeOf(settings, b.page);
        scene.push_back({b.page, KindText(b.page, static_cast<std::uint32_t>(id)),
                         anchor.x + (lane.dx + jx * kJitterX) * dpiScale,
                         anchor.y + (lane.dy + jy * kJitterY) * dpiScale - RiseAt(age, settings.scrollSpeed, in.dpi),
                         OpacityAt(age, life), ScaleAt(IsCritical(b.page), age), age, life, id});
    }
    return scene;
}

}  // namespace tw::battle
