/*
 * Tests ReadMotionSettings, which turns the texts typed into the style controls into
 * MotionSettings: scroll speed, per-page priority and per-page decay. Pages without a decay of
 * their own take page 1's decay. An empty, non-numeric or negative box falls back to its official
 * value, and one over the cap is clamped to the cap. Each such box is recorded as a Replacement
 * holding page, field, typed text, the value used and the reason. Each test starts from a default
 * FakeControls and overrides only the boxes it is about.
 */
#include <gtest/gtest.h>

#include <optional>

#include "battle/motion_settings.h"
#include "battle/value_text.h"
#include "cfg/cfg_text.h"
#include "fake_controls.h"

namespace tw::battle {
namespace {

using F = StyleField;
using Why = Replacement::Why;

TEST(BattleSettings, OfficialSchemeIsUsedAsItIsWithNothingReplaced) {
    // With untouched controls nothing is replaced, and the numbers read are the official ones.
    const MotionSettings s = ReadMotionSettings(test::FakeControls());
    EXPECT_TRUE(s.replaced.empty());
    EXPECT_DOUBLE_EQ(s.scrollSpeed, 45);
    EXPECT_EQ(s.maxItems, 20);
    // Pages with a decay of their own keep it; the others live as long as page 1 says.
    EXPECT_DOUBLE_EQ(s.decay[2], 1.4);
    EXPECT_DOUBLE_EQ(s.decay[3], 2.0);
    EXPECT_DOUBLE_EQ(s.decay[12], 2.0);
    EXPECT_DOUBLE_EQ(s.decay[21], 3.5);
    for (int page : {4, 5, 11, 13, 20}) EXPECT_DOUBLE_EQ(s.decay[page], 2.2) << page;
    EXPECT_EQ(s.priority[2], 6);
    EXPECT_EQ(s.priority[14], 1);
    EXPECT_EQ(s.priority[20], 0);
}

TEST(BattleSettings, PageOnesDecayReachesEveryPageWithoutOne) {
    test::FakeControls controls;
    // Page 1 is set to 4.5 and page 12 to 0.5. Page 7 then inherits 4.5, page 12 keeps its own
    // 0.5, and page 2 keeps its official 1.4 because its box was not touched.
    controls.texts[{1, F::Decay}] = "4.5";
    controls.texts[{12, F::Decay}] = "0.5";
    const MotionSettings s = ReadMotionSettings(controls);
    EXPECT_DOUBLE_EQ(s.decay[7], 4.5);
    EXPECT_DOUBLE_EQ(s.decay[12], 0.5);
    EXPECT_DOUBLE_EQ(s.decay[2], 1.4);
}

// One typed box: its page and field, the text typed, the value expected to be used and, when the
// box is replaced, the reason.
struct Typed {
    const char* name;
    int page;
    StyleField field;
    const char* typed;
    double used;
    std::optional<Why> why;  // none: used as typed
};

class BattleSettingsTyped : public testing::TestWithParam<Typed> {};

// Without a reason nothing may be replaced; with one, exactly one Replacement must describe this
// box.
TEST_P(BattleSettingsTyped, ReadsTheBoxOrReplacesItAndSaysWhy) {
    const Typed& c = GetParam();
    test::FakeControls controls;
    controls.texts[{c.page, c.field}] = c.typed;
    const MotionSettings s = ReadMotionSettings(controls);
    // Picks the setting the box feeds. A page-1 decay is read through page 5, which has no decay
    // of its own, so inheritance is checked at the same time.
    const double read = c.field == F::ScrollSpeed ? s.scrollSpeed
                        : c.field == F::Priority  ? s.priority[c.page]
                        : c.page == 1             ? s.decay[5]
                                                  : s.decay[c.page];
    EXPECT_DOUBLE_EQ(read, c.used);
    if (!c.why) {
        EXPECT_TRUE(s.replaced.empty());
        return;
    }
    ASSERT_EQ(s.replaced.size(), 1u);
    const Replacement& r = s.replaced[0];
    EXPECT_EQ(r.page, c.page);
    EXPECT_EQ(r.field, c.field);
    EXPECT_EQ(r.typed, c.typed);
    EXPECT_DOUBLE_EQ(r.used, c.used);
    EXPECT_EQ(r.why, *c.why);
}

// Numbers are plain decimals with an optional sign and at most one point; exponents, commas, a
// lone sign or point, and non-ASCII bytes are not numbers. Decay caps at 10 and speed at 400, both
// inclusive; a value over the cap becomes the cap itself. Other bad input falls back to the
// field's official value, such as page 2's own 1.4 or page 1's 2.2. Priorities accept only whole
// numbers, so 2.5 and an overlong digit string are not numbers, while "+2" is.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattleSettingsTyped,
    testing::Values(Typed{"decimal", 1, F::Decay, "3.25", 3.25, {}}, Typed{"pointFirst", 1, F::Decay, ".5", 0.5, {}},
                    Typed{"pointLast", 2, F::Decay, "3.", 3, {}}, Typed{"blanksAround", 1, F::Decay, " 1.5\t", 1.5, {}},
                    Typed{"zero", 3, F::Decay, "0", 0, {}}, Typed{"minusZero", 3, F::Decay, "-0", 0, {}},
                    Typed{"exactlyTheCap", 1, F::Decay, "10", 10, {}}, Typed{"empty", 1, F::Decay, "", 2.2, Why::Empty},
                    Typed{"onlyBlanks", 1, F::Decay, "  ", 2.2, Why::Empty},
                    Typed{"word", 1, F::Decay, "abc", 2.2, Why::NotANumber},
                    Typed{"comma", 1, F::Decay, "1,5", 2.2, Why::NotANumber},
                    Typed{"twoPoints", 1, F::Decay, "1.2.3", 2.2, Why::NotANumber},
                    Typed{"exponent", 1, F::Decay, "1e2", 2.2, Why::NotANumber},
                    Typed{"lonePoint", 1, F::Decay, ".", 2.2, Why::NotANumber},
                    Typed{"loneSign", 1, F::Decay, "-", 2.2, Why::NotANumber},
                    Typed{"fullWidthDigits", 1, F::Decay, "\xa3\xb2", 2.2, Why::NotANumber},
                    Typed{"negative", 1, F::Decay, "-1", 2.2, Why::Negative},
                    Typed{"ownOfficialDecay", 2, F::Decay, "x", 1.4, Why::NotANumber},
                    Typed{"scoreOfficialDecay", 21, F::Decay, "-3", 3.5, Why::Negative},
                    Typed{"decayCapped", 12, F::Decay, "10.5", 10, Why::Capped},
                    Typed{"hugeDecayCapped", 1, F::Decay, "99999999999999999999999999999999", 10, Why::Capped},
                    Typed{"speed", 1, F::ScrollSpeed, "120", 120, {}},
                    Typed{"speedAtCap", 1, F::ScrollSpeed, "400", 400, {}},
                    Typed{"speedCapped", 1, F::ScrollSpeed, "400.1", 400, Why::Capped},
                    Typed{"speedEmpty", 1, F::ScrollSpeed, "", 45, Why::Empty},
                    Typed{"speedWord", 1, F::ScrollSpeed, "fast", 45, Why::NotANumber},
                    Typed{"speedNegative", 1, F::ScrollSpeed, "-45", 45, Why::Negative},
                    Typed{"priority", 5, F::Priority, "2", 2, {}}, Typed{"priorityPlus", 5, F::Priority, "+2", 2, {}},
                    Typed{"priorityDecimal", 5, F::Priority, "2.5", 6, Why::NotANumber},
                    Typed{"priorityNegative", 14, F::Priority, "-1", 1, Why::Negative},
                    Typed{"priorityEmpty", 8, F::Priority, "", 2, Why::Empty},
                    Typed{"priorityTooLong", 8, F::Priority, "99999999999999", 2, Why::NotANumber}),
    [](const testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });

// Four bad boxes on pages 1, 1, 7 and 21. Replacements come in page order, and within page 1 decay
// comes before scroll speed; the speed of 1000 is capped.
TEST(BattleSettings, EveryUnusableBoxIsListedOnceInPageOrder) {
    test::FakeControls controls;
    controls.texts[{1, F::Decay}] = "";
    controls.texts[{1, F::ScrollSpeed}] = "1000";
    controls.texts[{7, F::Priority}] = "high";
    controls.texts[{21, F::Decay}] = "-2";
    const MotionSettings s = ReadMotionSettings(controls);
    ASSERT_EQ(s.replaced.size(), 4u);
    EXPECT_EQ(s.replaced[0].field, F::Decay);
    EXPECT_EQ(s.replaced[1].field, F::ScrollSpeed);
    EXPECT_EQ(s.replaced[2].page, 7);
    EXPECT_EQ(s.replaced[3].page, 21);
    // Page 1's replaced decay is what the pages without their own decay live by.
    EXPECT_DOUBLE_EQ(s.decay[9], 2.2);
}

TEST(BattleSettings, MaxItemsComesFromTheTemplate) {
    // maxItems comes from TemplateMaxItems rather than from any box.
    EXPECT_EQ(ReadMotionSettings(test::FakeControls()).maxItems, TemplateMaxItems());
}

}  // namespace
}  // namespace tw::battle
