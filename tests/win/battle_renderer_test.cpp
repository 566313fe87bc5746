// The battle preview's renderer, on frames drawn offscreen at fixed times and probed by pixel.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/battle_scene.h"
#include "tests/win/battle_test_values.h"
#include "ui/app/battle_renderer.h"
#include "ui/app/battle_text.h"

namespace tw::test {
namespace {

// The three probe colours each appear in only one of the damage text's roles, which lets pixel
// tints tell fill, outline and shadow apart.
constexpr Colour kMagenta = MakeColour(255, 0, 255);
constexpr Colour kGreen = MakeColour(0, 255, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr int kDamage = 2;

// Damage drawn magenta with a green outline and a blue shadow, large enough to probe.
EditedPageValues ProbeScheme(bool outline) {
    // Only the damage page is edited. A size of 28 and bold type make its glyphs large enough to
    // count pixels on.
    EditedPageValues values;
    values.Set(kDamage, StyleField::Color, kMagenta)
        .Set(kDamage, StyleField::OutlineColor, kGreen)
        .Set(kDamage, StyleField::ShadowColor, kBlue)
        .Set(kDamage, StyleField::Outline, outline)
        .Set(kDamage, StyleField::FontSize, Bytes("28"))
        .Set(kDamage, StyleField::Bold, true);
    return values;
}

// Width and height use integer scaling from 960 by 540. For example, 144 DPI gives 1440 by 810.
battle::SceneInput DamageOnly(double t, int dpi = 96) {
    battle::SceneInput in;
    in.t = t;
    in.width = 960 * dpi / 96;
    in.height = 540 * dpi / 96;
    in.dpi = dpi;
    in.currentPage = kDamage;
    // Only kDamage's texts are in the scene, so no other page adds magenta.
    in.onlyCurrent = true;
    return in;
}

// The rectangle that holds the texts, with room for the largest of them.
RECT AroundTexts(const std::vector<battle::LiveText>& texts) {
    // The box starts inverted so the first text sets every edge. With no texts it stays inverted
    // and encloses nothing. Each text takes 150 pixels either side, 80 above and 10 below; only
    // left and top are clamped at 0.
    RECT box{1 << 20, 1 << 20, 0, 0};
    for (const battle::LiveText& text : texts) {
        box.left = std::min<LONG>(box.left, LONG(text.x - 150));
        box.right = std::max<LONG>(box.right, LONG(text.x + 150));
        box.top = std::min<LONG>(box.top, LONG(text.y - 80));
        box.bottom = std::max<LONG>(box.bottom, LONG(text.y + 10));
    }
    box.left = std::max<LONG>(box.left, 0);
    box.top = std::max<LONG>(box.top, 0);
    return box;
}

class BattleRendererTest : public testing::Test {
protected:
    ui::Frame Draw(const PageValues& values, const battle::SceneInput& in) {
        ui::Frame frame(in.width, in.height);
        // All draws share renderer_, so caches carry over between frames drawn in the same test.
        renderer_.Render(values, in, frame.View());
        return frame;
    }
    std::vector<battle::LiveText> Scene(const PageValues& values, const battle::SceneInput& in) {
        return battle::SceneAt(battle::ReadMotionSettings(values), in, 1534, 336);
    }
    // A time in the first loop at which a damage text is fully shown at its own size.
    std::optional<double> TimeWithSteadyDamage(const PageValues& values) {
        // Times in the first loop are stepped by 0.05 from 0.5. The first time with a damage text
        // at full opacity, scale 1 and age over 0.2 is returned, or nullopt if none exists.
        for (double t = 0.5; t < battle::kLoopSeconds; t += 0.05)
            for (const battle::LiveText& text : Scene(values, DamageOnly(t)))
                if (text.opacity == 1.0 && text.scale == 1.0 && text.age > 0.2) return t;
        return std::nullopt;
    }

    ui::BattleRenderer renderer_{GetModuleHandleW(nullptr)};
};

TEST_F(BattleRendererTest, DamageIsMagentaRingedByGreenOnlyWithTheOutlineAndShadowedBlueDownRight) {
    const EditedPageValues outlined = ProbeScheme(true);
    const std::optional<double> t = TimeWithSteadyDamage(outlined);
    ASSERT_TRUE(t) << "the fight script shows no steady damage text";

    // Around the damage texts only: the scene's health bar is green too.
    const RECT box = AroundTexts(Scene(outlined, DamageOnly(*t)));
    const ui::Frame with = Draw(outlined, DamageOnly(*t));
    const TintStats magenta = Measure(with, Tint::Magenta, box);
    const TintStats green = Measure(with, Tint::Green, box);
    const TintStats blue = Measure(with, Tint::Blue, box);
    EXPECT_GT(magenta.count, 100);
    // The green outline must amount to more than a tenth of the magenta fill.
    EXPECT_GT(green.count, magenta.count / 10) << "the outline rings the glyphs";
    EXPECT_GT(blue.count, 0);
    // Comparing the centres of the blue and magenta pixels shows the shadow's offset without
    // finding individual glyphs.
    EXPECT_GT(blue.CentreX(), magenta.CentreX()) << "the shadow lies to the right";
    EXPECT_GT(blue.CentreY(), magenta.CentreY()) << "the shadow lies below";

    // Every magenta edge facing left has green within two pixels of it when outlined.
    long edges = 0, ringed = 0;
    // Starting three pixels in keeps x-3 inside the box. A magenta pixel whose left neighbour is
    // not magenta counts as an edge. Green among the three pixels to its left adds to ringed, up
    // to 3 per edge.
    for (int y = int(box.top); y < int(box.bottom); ++y)
        for (int x = int(box.left) + 3; x < int(box.right); ++x)
            if (TintOf(with.At(x, y)) == Tint::Magenta && TintOf(with.At(x - 1, y)) != Tint::Magenta) {
                ++edges;
                for (int d = 1; d <= 3; ++d) ringed += TintOf(with.At(x - d, y)) == Tint::Green ? 1 : 0;
            }
    ASSERT_GT(edges, 0);
    EXPECT_GT(double(ringed) / double(edges), 0.5);

    const ui::Frame without = Draw(ProbeScheme(false), DamageOnly(*t));
    EXPECT_EQ(Measure(without, Tint::Green, box).count, 0) << "no outline, no green";
    EXPECT_GT(Measure(without, Tint::Magenta, box).count, 100);
    const TintStats bareBlue = Measure(without, Tint::Blue, box);
    // The outline covers part of the shadow, so removing it must reveal more blue.
    EXPECT_GT(bareBlue.count, blue.count) << "without the outline more of the shadow shows";
    EXPECT_GT(bareBlue.CentreX(), Measure(without, Tint::Magenta, box).CentreX());
}

TEST_F(BattleRendererTest, ATextIsGoneAfterItsDecayTime) {
    // Level-up texts come seldom in the whole fight, so one can end while no other is alive.
    constexpr int kLevelUp = 14;
    // Decay is set on page 1. The life check below shows it governs the level-up page's texts too.
    EditedPageValues values;
    values.Set(kLevelUp, StyleField::Color, kMagenta).Set(kLevelUp, StyleField::FontSize, Bytes("28"));
    values.Set(1, StyleField::Decay, Bytes("1.5"));
    const auto everything = [](double t) {
        battle::SceneInput in = DamageOnly(t);
        in.currentPage = 1;
        in.onlyCurrent = false;
        return in;
    };
    const auto levelUps = [&](double t) {
        std::vector<battle::LiveText> found;
        for (const battle::LiveText& text : Scene(values, everything(t)))
            if (text.page == kLevelUp) found.push_back(text);
        return found;
    };
    // Two loops are scanned in 0.02 steps for a level-up text no older than one step. A candidate
    // is skipped if another level-up text is alive when it ends, or if more than this one is alive
    // halfway, so the box holds only this text. Example: a text born at 10.0 is drawn at 10.5
    // (more than 20 magenta pixels expected) and at 11.52 (none).
    for (double t = 0; t < 2 * battle::kLoopSeconds; t += 0.02) {
        for (const battle::LiveText& text : levelUps(t)) {
            if (text.age > 0.02) continue;
            const double born = t - text.age;
            EXPECT_DOUBLE_EQ(text.life, 1.5);
            const double gone = born + text.life + 0.02;
            if (!levelUps(gone).empty() || levelUps(born + 0.5).size() != 1) continue;
            const RECT box = AroundTexts(levelUps(born + 0.5));
            EXPECT_GT(Measure(Draw(values, everything(born + 0.5)), Tint::Magenta, box).count, 20) << born + 0.5;
            EXPECT_EQ(Measure(Draw(values, everything(gone)), Tint::Magenta, box).count, 0) << "gone at " << gone;
            return;
        }
    }
    FAIL() << "no level-up text ends alone";
}

TEST_F(BattleRendererTest, AFasterScrollSpeedMovesTheTextsFurtherInTheSameTime) {
    // Scroll speed is set on page 1 in both schemes, and the time is taken from the slow one. Both
    // frames therefore show the same moment in the script.
    EditedPageValues slow = ProbeScheme(false);
    slow.Set(1, StyleField::ScrollSpeed, Bytes("30"));
    EditedPageValues fast = ProbeScheme(false);
    fast.Set(1, StyleField::ScrollSpeed, Bytes("120"));
    const std::optional<double> t = TimeWithSteadyDamage(slow);
    ASSERT_TRUE(t);
    const TintStats slowText = Measure(Draw(slow, DamageOnly(*t)), Tint::Magenta);
    const TintStats fastText = Measure(Draw(fast, DamageOnly(*t)), Tint::Magenta);
    ASSERT_GT(slowText.count, 0);
    ASSERT_GT(fastText.count, 0);
    // A smaller Y means higher up the frame; the faster text must be more than 10 pixels above the
    // slower one.
    EXPECT_LT(fastText.CentreY(), slowText.CentreY() - 10) << "higher up the screen at the faster speed";
}

TEST_F(BattleRendererTest, At144DpiTheTextsAreOneAndAHalfTimesAsLarge) {
    const EditedPageValues values = ProbeScheme(false);
    const std::optional<double> t = TimeWithSteadyDamage(values);
    ASSERT_TRUE(t);
    const double at96 = double(Measure(Draw(values, DamageOnly(*t, 96)), Tint::Magenta).count);
    const double at144 = double(Measure(Draw(values, DamageOnly(*t, 144)), Tint::Magenta).count);
    ASSERT_GT(at96, 100);
    // Magenta pixel counts are areas. At 1.5 times the size the area grows about 2.25 times, so
    // its square root should be near 1.5.
    EXPECT_NEAR(std::sqrt(at144 / at96), 1.5, 0.12) << "areas grow with the square of the size";

    // The glyphs themselves: the cell of one text at both DPIs.
    const ui::BattleTextStyle style96 = ui::ReadBattleTextStyle(values, kDamage, 96);
    const ui::BattleTextStyle style144 = ui::ReadBattleTextStyle(values, kDamage, 144);
    // A memory DC serves only for building glyph paths; it is deleted before the measurements.
    HDC dc = CreateCompatibleDC(nullptr);
    const ui::GlyphPath small = ui::MakeGlyphPath(dc, ui::CreateBattleFont(style96.font), L"-128");
    const ui::GlyphPath large = ui::MakeGlyphPath(dc, ui::CreateBattleFont(style144.font), L"-128");
    DeleteDC(dc);
    ASSERT_GT(small.cellHeight, 0);
    EXPECT_NEAR(large.cellHeight / small.cellHeight, 1.5, 0.05);
    EXPECT_NEAR(large.cellWidth / small.cellWidth, 1.5, 0.08);
}

// The static preview's face rules: an unknown face is drawn in the mapper's substitute, never
// as nothing; an empty or over-long name gives 宋体; sizes above 96 points are drawn at 96.
TEST_F(BattleRendererTest, FacesAndSizesFollowTheStaticPreviewsRules) {
    struct Case {
        const char* face;
        const char* size;
        const char* expectedFace;
        int expectedHeight;
    };
    const std::string longName(32, 'A');
    // The expected heights follow points × 96 / 72, rounded and negated. For example 20 gives
    // -26.67, rounded to -27; 500 is held at 96, giving -128; "abc" gives 0. The empty name and
    // the 32-character name both expect the same fallback face.
    const Case cases[] = {
        {"NoSuchFontAnywhere", "20", "NoSuchFontAnywhere", -27},
        {"", "20", "\xCB\xCE\xCC\xE5", -27},
        {longName.c_str(), "20", "\xCB\xCE\xCC\xE5", -27},
        {"Arial", "500", "Arial", -128},
        {"Arial", "abc", "Arial", 0},
    };
    HDC dc = CreateCompatibleDC(nullptr);
    for (const Case& c : cases) {
        EditedPageValues values;
        values.Set(kDamage, StyleField::FontName, Bytes(c.face)).Set(kDamage, StyleField::FontSize, Bytes(c.size));
        const ui::BattleTextStyle style = ui::ReadBattleTextStyle(values, kDamage, 96);
        EXPECT_EQ(style.font.face, c.expectedFace) << c.face;
        EXPECT_EQ(style.font.height, c.expectedHeight) << c.face << " " << c.size;
        const ui::GlyphPath path = ui::MakeGlyphPath(dc, ui::CreateBattleFont(style.font), L"-128");
        // More than 8 outline points means some glyphs were actually drawn, even for a face that
        // does not exist.
        EXPECT_GT(path.points.size(), 8u) << "drawn in some face: " << c.face;
        const ui::Sprite sprite = ui::RasteriseText(path, style, 1.0);
        EXPECT_GT(sprite.width, 0);
    }
    DeleteDC(dc);
}

TEST_F(BattleRendererTest, TheSameTimeDrawsTheSameFrameAndTheCachesFollowTheScreen) {
    const EditedPageValues values = ProbeScheme(true);
    battle::SceneInput in = DamageOnly(3.0);
    in.onlyCurrent = false;
    // Time 3.0 is drawn first. About 360 frames at 60 per second then fill and churn the caches
    // before 3.0 is drawn again for a pixel-exact comparison.
    const ui::Frame first = Draw(values, in);
    for (double t = 3.0; t < 9.0; t += 1.0 / 60) {
        in.t = t;
        Draw(values, in);
    }
    in.t = 3.0;
    EXPECT_TRUE(first.pixels == Draw(values, in).pixels);
    const auto held = renderer_.Held();
    const auto alive = Scene(values, in).size();
    // After the run, the renderer may hold no more sprites than texts alive at 3.0, and no more
    // fonts than there are pages.
    EXPECT_LE(held.sprites, alive) << "only the texts on screen are kept";
    EXPECT_LE(held.fonts, std::size_t(kPageCount));
}

}  // namespace
}  // namespace tw::test
