/*
 * Tests the time-driven battle scene. OpacityAt and ScaleAt shape a single text over its life, and
 * SceneAt builds a whole frame from the settings and an input time by replaying LoopSpawns, with
 * no state kept between calls. Helpers locate one known text: FirstOf finds a page's first spawn
 * in the second loop and derives its id, At calls SceneAt for a time, and Find picks that id out
 * of the frame. The tests then sample that text just before, at and after its birth and its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "battle/battle_scene.h"
#include "battle/text_motion.h"

namespace tw::battle {
namespace {

constexpr int kPictureWidth = 1534, kPictureHeight = 336;

// Settings with room for every text, so no cull hides what a test looks at.
MotionSettings Roomy() {
    MotionSettings s = OfficialMotionSettings();
    s.maxItems = 100000;
    return s;
}

// Only t is set, so size and DPI keep SceneInput's default initialisers unless the caller passes
// others.
std::vector<LiveText> At(const MotionSettings& s, double t, SceneInput in = {}) {
    in.t = t;
    return SceneAt(s, in, kPictureWidth, kPictureHeight);
}

// Linear search: returns the first text carrying that id, or nullopt when the frame has none.
std::optional<LiveText> Find(const std::vector<LiveText>& scene, std::uint64_t id) {
    for (const LiveText& text : scene)
        if (text.id == id) return text;
    return std::nullopt;
}

// The first spawn of `page` in the second loop and the id its text carries.
struct Known {
    double born;
    std::uint64_t id;
};
// Uses the second loop, so born is kLoopSeconds plus the spawn's offset and the id is loop.size()
// plus its slot. Ids therefore count on across loops: with N spawns per loop, slot 3 of the second
// loop carries id N + 3.
Known FirstOf(int page, const ScriptMode& mode = {}) {
    const std::vector<Spawn>& loop = LoopSpawns(mode);
    for (const Spawn& s : loop)
        if (s.page == page) return {kLoopSeconds + s.at, loop.size() + s.slot};
    // ADD_FAILURE marks the test failed but does not stop it; a value-initialised Known is
    // returned and the caller carries on.
    ADD_FAILURE() << "no spawn of page " << page;
    return {};
}

// Full opacity until 60% of the life, then linear to zero. With life 2, 1.2 s is the 60% point,
// and 1.6 s is halfway through the last 0.8 s, giving 0.5. A life of 0 gives 0 even at age 0.
TEST(BattleMotion, OpacityIsFullTo60PercentThenFallsLinearlyToNothing) {
    EXPECT_EQ(OpacityAt(0, 2), 1);
    EXPECT_EQ(OpacityAt(1.2, 2), 1);
    EXPECT_NEAR(OpacityAt(1.6, 2), 0.5, 1e-12);
    EXPECT_NEAR(OpacityAt(1.999999, 2), 0, 1e-5);
    EXPECT_EQ(OpacityAt(2, 2), 0);
    EXPECT_EQ(OpacityAt(0, 0), 0);
}

// Critical scale falls linearly from 1.5 to 1 over 0.15 s, so 0.075 s, halfway, gives 1.25.
// Non-critical texts stay at 1.
TEST(BattleMotion, CriticalTextsPopFromOneAndAHalfToOneInTheirFirstTenthsOfASecond) {
    EXPECT_EQ(ScaleAt(true, 0), 1.5);
    EXPECT_NEAR(ScaleAt(true, 0.075), 1.25, 1e-12);
    EXPECT_EQ(ScaleAt(true, 0.15), 1);
    EXPECT_EQ(ScaleAt(true, 1), 1);
    EXPECT_EQ(ScaleAt(false, 0), 1);
}

TEST(BattleScene, ATextLivesExactlyItsDecayTime) {
    // Several pages each get the same decay of 1.75, which shows that decay is taken per page.
    for (int page : {2, 3, 12, 21, 14}) {
        MotionSettings s = Roomy();
        s.decay[page] = 1.75;
        const Known k = FirstOf(page);
        // Life is half-open: absent 1e-9 before birth, present at birth, and gone exactly at born
        // + decay.
        EXPECT_EQ(Find(At(s, k.born - 1e-9), k.id), std::nullopt) << page;
        const std::optional<LiveText> born = Find(At(s, k.born), k.id);
        ASSERT_TRUE(born) << page;
        EXPECT_EQ(born->opacity, 1);
        EXPECT_EQ(born->life, 1.75);
        // 0.6 × 1.75 = 1.05 s ends the full-opacity stretch, so opacity is still 1 here.
        const std::optional<LiveText> fading = Find(At(s, k.born + 0.6 * 1.75), k.id);
        ASSERT_TRUE(fading);
        EXPECT_NEAR(fading->opacity, 1, 1e-9);
        const std::optional<LiveText> last = Find(At(s, k.born + 1.75 - 1e-6), k.id);
        ASSERT_TRUE(last) << page;
        EXPECT_NEAR(last->opacity, 0, 1e-5);
        EXPECT_EQ(Find(At(s, k.born + 1.75), k.id), std::nullopt) << page;
    }
}

TEST(BattleScene, ADecayOfZeroShowsNothingOfThatKindAndALongOneOutlivesALoop) {
    MotionSettings s = Roomy();
    // A decay of 0 must keep every page-2 text out of frames sampled from 12 to 24 s. A decay of
    // 30 keeps the levelUp text alive 29.9 s after its birth.
    s.decay[2] = 0;
    s.decay[14] = 30;
    const Known levelUp = FirstOf(14);
    for (double t = 12; t < 24; t += 0.1)
        for (const LiveText& text : At(s, t)) EXPECT_NE(text.page, 2) << t;
    EXPECT_TRUE(Find(At(s, levelUp.born + 29.9), levelUp.id));
}

TEST(BattleScene, ATextRisesByTheScrollSpeedInASecondScaledByTheDpi) {
    const struct {
        double speed;
        int dpi;
        double risen;
    } cases[] = {{45, 96, 45}, {45, 144, 67.5}, {120, 96, 120}, {400, 192, 800}, {0, 96, 0}};
    for (const auto& c : cases) {
        MotionSettings s = Roomy();
        s.scrollSpeed = c.speed;
        // A decay of 5 keeps page 3's text alive past the later sample at 1.2 s after birth.
        s.decay[3] = 5;
        const Known k = FirstOf(3);
        SceneInput in;
        in.dpi = c.dpi;
        const std::optional<LiveText> early = Find(At(s, k.born + 0.2, in), k.id);
        const std::optional<LiveText> late = Find(At(s, k.born + 1.2, in), k.id);
        ASSERT_TRUE(early && late);
        EXPECT_NEAR(early->y - late->y, c.risen, 1e-9) << c.speed << " at " << c.dpi;
        EXPECT_EQ(early->x, late->x);
    }
}

TEST(BattleScene, TheSameInputGivesTheSameFrame) {
    const MotionSettings s = OfficialMotionSettings();
    // The times include 0 and a time many loops in.
    for (double t : {0.0, 3.7, 5.25, 11.99, 12.0, 1234.5}) {
        SceneInput in;
        in.t = t;
        in.currentPage = 7;
        const auto first = SceneAt(s, in, kPictureWidth, kPictureHeight);
        // A call with a different time and stress set sits between the two identical calls. If
        // SceneAt kept anything between calls, the second result could differ.
        SceneAt(s, {.t = t + 40, .stress = true}, kPictureWidth, kPictureHeight);  // no state carries over
        const auto again = SceneAt(s, in, kPictureWidth, kPictureHeight);
        ASSERT_EQ(first.size(), again.size()) << t;
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].id, again[i].id);
            EXPECT_EQ(first[i].text, again[i].text);
            EXPECT_EQ(first[i].x, again[i].x);
            EXPECT_EQ(first[i].y, again[i].y);
            EXPECT_EQ(first[i].opacity, again[i].opacity);
        }
    }
}

TEST(BattleScene, TextsOfOneKindScatterAroundTheirLane) {
    const MotionSettings s = Roomy();
    const std::vector<Spawn>& loop = LoopSpawns({});
    std::set<double> starts;
    for (const Spawn& sp : loop) {
        if (sp.page != 2) continue;
        // Each page-2 text is looked up at its birth instant, before it has risen, so its x is its
        // start column.
        const auto text = Find(At(s, kLoopSeconds + sp.at), loop.size() + sp.slot);
        ASSERT_TRUE(text);
        starts.insert(text->x);
    }
    // More than 10 distinct x values, spread over more than 10 px, show that start positions
    // scatter rather than share one column.
    EXPECT_GT(starts.size(), 10u);
    EXPECT_GT(*starts.rbegin() - *starts.begin(), 10);
}

TEST(BattleScene, TheFightIsNeverEmptyForLong) {
    const MotionSettings s = OfficialMotionSettings();
    // Samples every 0.25 s over [12, 24) with the official settings, including their cull limit.
    for (double t = 12; t < 24; t += 0.25) EXPECT_FALSE(At(s, t).empty()) << t;
}

}  // namespace
}  // namespace tw::battle
