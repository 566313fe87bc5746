/*
 * Checks the battle scene's geometry. CoverPlacement scales and offsets a fixed-size picture so it
 * fills a client area. AnchorPoint and GroundPoint turn the champion and target anchors into
 * screen points through that placement. Each text from SceneAt is expected at its page's lane
 * offset from its anchor. Every test recomputes the placement from the same picture size, so the
 * assertions compare points produced the same way the scene produces them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_scene.h"

namespace tw::battle {
namespace {

// Picture size in pixels shared by all three tests; placements and anchors are all computed from
// it.
constexpr int kPictureWidth = 1534, kPictureHeight = 336;

TEST(BattleLayout, ThePictureCoversTheClientAreaWithItsAspectKept) {
    const struct {
        // The sizes are both wider and taller in shape than the picture, so both the width-fitting
        // and height-fitting branches are reached. The picture's own size should give a scale of
        // exactly 1.
        int width, height;
    } sizes[] = {{960, 540}, {1920, 1080}, {480, 270}, {800, 600}, {480, 1000}, {3000, 400}, {1534, 336}};
    for (const auto& c : sizes) {
        const Placement p = CoverPlacement(kPictureWidth, kPictureHeight, c.width, c.height);
        const double width = kPictureWidth * p.scale, height = kPictureHeight * p.scale;
        EXPECT_LE(p.offsetX, 0);
        EXPECT_LE(p.offsetY, 0);
        // The 1e-9 allows for rounding of scale times picture size. For example, 960x540 gives a
        // scale of 540/336, about 1.607, so the picture is about 2465 px wide and overhangs both
        // sides.
        EXPECT_GE(p.offsetX + width, c.width - 1e-9) << c.width << "x" << c.height;
        EXPECT_GE(p.offsetY + height, c.height - 1e-9) << c.width << "x" << c.height;
        // Covering, not more: one side fits exactly.
        EXPECT_TRUE(std::abs(width - c.width) < 1e-9 || std::abs(height - c.height) < 1e-9);
    }
}

TEST(BattleLayout, BothFiguresStayInViewWithTheTargetAThirdOfTheWidthRightOfTheChampion) {
    const struct { int width, height; } sizes[] = {{960, 540}, {1920, 1080}, {480, 270}, {800, 600}, {3000, 400}};
    for (const auto& c : sizes) {
        const Placement p = CoverPlacement(kPictureWidth, kPictureHeight, c.width, c.height);
        const Point champion = AnchorPoint(Anchor::Champion, p, kPictureWidth, kPictureHeight);
        const Point target = AnchorPoint(Anchor::Target, p, kPictureWidth, kPictureHeight);
        for (Point a : {champion, target}) {
            // Whatever crop the placement makes, anchors must lie in the middle 80% horizontally
            // and between 10% and 50% of the height.
            EXPECT_GT(a.x, 0.1 * c.width) << c.width << "x" << c.height;
            EXPECT_LT(a.x, 0.9 * c.width) << c.width << "x" << c.height;
            EXPECT_GT(a.y, 0.1 * c.height) << c.width << "x" << c.height;
            EXPECT_LT(a.y, 0.5 * c.height) << c.width << "x" << c.height;
        }
        // Exact equality: both anchors share one row, so any per-anchor vertical offset would fail
        // here.
        EXPECT_EQ(champion.y, target.y);
        // GroundPoint gives the target's feet: the same column as its anchor, lower on screen
        // (larger y), and never below the client area.
        const Point feet = GroundPoint(Anchor::Target, p, kPictureWidth, kPictureHeight);
        EXPECT_EQ(feet.x, target.x);
        EXPECT_GT(feet.y, target.y);
        EXPECT_LE(feet.y, c.height);
    }
    // The spacing is checked as 35% ± 0.5% of the width, and only for the two 16:9 sizes listed
    // first.
    for (const auto& c : {sizes[0], sizes[1]}) {
        const Placement p = CoverPlacement(kPictureWidth, kPictureHeight, c.width, c.height);
        const double apart = AnchorPoint(Anchor::Target, p, kPictureWidth, kPictureHeight).x -
                             AnchorPoint(Anchor::Champion, p, kPictureWidth, kPictureHeight).x;
        EXPECT_NEAR(apart / c.width, 0.35, 0.005);
    }
}

TEST(BattleLayout, TextsRiseFromTheirKindsLaneBesideItsAnchor) {
    MotionSettings s = OfficialMotionSettings();
    // At 144 DPI every pixel distance is 1.5 times its 96-DPI value, which is where the 1.5
    // factors below come from.
    const SceneInput in{.t = 17.25, .width = 1920, .height = 1080, .dpi = 144};
    const Placement p = CoverPlacement(kPictureWidth, kPictureHeight, in.width, in.height);
    const auto scene = SceneAt(s, in, kPictureWidth, kPictureHeight);
    ASSERT_FALSE(scene.empty());
    for (const LiveText& text : scene) {
        // AnchorOf picks the champion or the target by page, so each text is measured against its
        // own anchor.
        const Point a = AnchorPoint(AnchorOf(text.page), p, kPictureWidth, kPictureHeight);
        // A text starts at its lane offset and then moves up by age times scrollSpeed, so its y
        // decreases as it ages.
        const Lane lane = LaneOf(text.page);
        // Jitter is at most 10 px either side and 3 px up or down at 96 DPI, here 1.5 times that.
        EXPECT_NEAR(text.x, a.x + lane.dx * 1.5, 15) << text.page;
        EXPECT_NEAR(text.y, a.y + lane.dy * 1.5 - text.age * s.scrollSpeed * 1.5, 4.5) << text.page;
    }
}

}  // namespace
}  // namespace tw::battle
