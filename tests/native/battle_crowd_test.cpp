/*
 * Tests the battle preview's spawn script and its scene: how often each kind spawns, how the
 * current page weights or filters kinds, and how the scene caps, culls and orders its live texts
 * by priority and age. Scene times are probed from 12 seconds on, and a spawn's script time is
 * matched to scene time less 12. The picture size stays fixed, so every scene call draws into the
 * same area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "battle/battle_scene.h"

namespace tw::battle {
namespace {

constexpr int kPictureWidth = 1534, kPictureHeight = 336;

// Takes its own copy of the input, stamps the time into it and asks for the scene of the
// fixed-size picture.
std::vector<LiveText> At(const MotionSettings& s, double t, SceneInput in = {}) {
    in.t = t;
    return SceneAt(s, in, kPictureWidth, kPictureHeight);
}

// Maps each page number to its spawn count; a page that never spawns is absent, so at() on it
// throws.
std::map<int, int> CountByPage(const std::vector<Spawn>& spawns) {
    std::map<int, int> count;
    for (const Spawn& s : spawns) ++count[s.page];
    return count;
}

TEST(BattleScript, OneLoopSpawnsEveryKindAndTheCommonOnesOften) {
    const std::vector<Spawn>& loop = LoopSpawns({});
    const std::map<int, int> count = CountByPage(loop);
    // count() yields 0 or 1 here, so this asks that each kind spawns at least once.
    for (int page = 2; page <= 21; ++page) EXPECT_GE(count.count(page), 1u) << page;
    for (int page : {2, 3, 4, 7, 10}) EXPECT_GE(count.at(page), 5) << page;
    EXPECT_TRUE(std::is_sorted(loop.begin(), loop.end(), [](const Spawn& a, const Spawn& b) { return a.at < b.at; }));
    for (const Spawn& s : loop) {
        EXPECT_GE(s.at, 0);
        EXPECT_LT(s.at, kLoopSeconds);
    }
}

TEST(BattleScript, TheCurrentPagesKindSpawnsThreeTimesAsOftenAndTheOthersAsBefore) {
    const std::map<int, int> even = CountByPage(LoopSpawns({}));
    for (int page = 2; page <= 21; ++page) {
        // All 20 kinds are tried as current, and at() would throw if any kind vanished from a
        // focused loop.
        const std::map<int, int> focused = CountByPage(LoopSpawns({.currentPage = page}));
        for (int other = 2; other <= 21; ++other)
            EXPECT_EQ(focused.at(other), even.at(other) * (other == page ? kFocusWeight : 1)) << page << " " << other;
    }
}

TEST(BattleScript, OnlyTheCurrentPageKeepsTheRhythmWithThatKindAlone) {
    const std::size_t spawns = LoopSpawns({}).size();
    for (int page : {2, 14, 21}) {
        const std::vector<Spawn>& only = LoopSpawns({.currentPage = page, .onlyCurrent = true});
        // Same length as the even loop: the kinds are swapped while the beat stays.
        EXPECT_EQ(only.size(), spawns);
        EXPECT_EQ(CountByPage(only).size(), 1u);
        EXPECT_EQ(only.front().page, page);
        for (double t = 12; t < 24; t += 0.5)
            for (const LiveText& text : At(OfficialMotionSettings(), t, {.currentPage = page, .onlyCurrent = true}))
                EXPECT_EQ(text.page, page);
    }
    // Page 1 has no kind of its own: all kinds show.
    EXPECT_EQ(CountByPage(LoopSpawns({.currentPage = 1, .onlyCurrent = true})).size(), 20u);
}

TEST(BattleScript, TheSceneShowsTheCurrentPagesKindThreeTimesAsOften) {
    MotionSettings s = OfficialMotionSettings();
    s.maxItems = 100000;
    // Counts the distinct ids of one kind born during the scene's second loop. The huge cap keeps
    // culling from hiding any, and page 1 as current gives the unweighted count.
    const auto seen = [&](int currentPage, int kind) {
        std::set<std::uint64_t> ids;
        for (double t = 12; t < 24; t += 0.05)
            for (const LiveText& text : At(s, t, {.currentPage = currentPage}))
                if (text.page == kind && t - text.age >= 12 - 1e-9) ids.insert(text.id);  // born this loop
        return ids.size();
    };
    for (int kind : {2, 14, 21}) EXPECT_EQ(seen(kind, kind), kFocusWeight * seen(1, kind)) << kind;
}

TEST(BattleCulling, NoMoreThanMaxItemsLiveAtOnce) {
    for (int cap : {20, 5}) {
        MotionSettings s = OfficialMotionSettings();
        s.maxItems = cap;
        for (int page : {1, 2})
            for (double t = 10; t < 40; t += 0.05)
                EXPECT_LE(At(s, t, {.currentPage = page}).size(), std::size_t(cap)) << t;
    }
}

TEST(BattleCulling, AmongEqualPrioritiesTheOldestIsDroppedFirst) {
    MotionSettings s = OfficialMotionSettings();
    s.priority.fill(3);
    s.maxItems = 1;
    const std::vector<Spawn>& loop = LoopSpawns({});
    for (double t = 12.513; t < 24; t += 0.1) {  // off the script's beat, away from ties
        const auto scene = At(s, t);
        // The one text alive is the latest spawn, while it lives.
        const auto latest = std::prev(
            std::upper_bound(loop.begin(), loop.end(), t - 12, [](double at, const Spawn& sp) { return at < sp.at; }));
        // Guards std::prev: at least one spawn must already be due, or latest would fall before
        // the loop's start.
        ASSERT_GE(t - 12, loop.front().at);
        const double age = t - 12 - latest->at;
        // Once the latest spawn has outlived its decay, the scene may hold none or one.
        if (age < s.decay[latest->page]) {
            ASSERT_EQ(scene.size(), 1u) << t;
            EXPECT_EQ(scene[0].id, loop.size() + latest->slot) << t;
        } else {
            EXPECT_LE(scene.size(), 1u) << t;
        }
    }
}

TEST(BattleCulling, TheLargestPriorityNumberIsDroppedFirstSoRareEventsStay) {
    // Level-up has priority 1 against 6 for every other kind; even with room for one text the
    // level-up stays its whole life and nothing pushes it out.
    MotionSettings s = OfficialMotionSettings();
    s.priority.fill(6);
    // Priorities are indexed by page; page 14 is level-up.
    s.priority[14] = 1;
    s.maxItems = 1;
    double levelUp = -1;
    // Keeps the loop's last level-up, moved into scene time by adding 12.
    for (const Spawn& sp : LoopSpawns({}))
        if (sp.page == 14) levelUp = 12 + sp.at;
    for (double age = 0; age < s.decay[14]; age += 0.05) {
        const auto scene = At(s, levelUp + age);
        ASSERT_EQ(scene.size(), 1u) << age;
        EXPECT_EQ(scene[0].page, 14) << age;
    }
}

TEST(BattleCulling, SmallerPriorityNumbersAreDrawnLastOlderTextsFirstAmongEquals) {
    const MotionSettings s = OfficialMotionSettings();
    for (double t = 12; t < 24; t += 0.25) {
        const auto scene = At(s, t);
        for (std::size_t i = 1; i < scene.size(); ++i) {
            // Checking neighbours is enough: priority numbers never rise along the list, and
            // within a run of equal numbers ages never rise.
            const int before = s.priority[scene[i - 1].page], after = s.priority[scene[i].page];
            EXPECT_GE(before, after) << t;
            if (before == after) {
                EXPECT_GE(scene[i - 1].age, scene[i].age) << t;
            }
        }
    }
}

TEST(BattleCulling, StressModeLiftsTheCapToAboutTwoHundred) {
    const MotionSettings s = OfficialMotionSettings();
    double sum = 0;
    int frames = 0;
    // Stepping 0.1 s over 12 s gives about 120 frames; only their mean must fall between 170 and
    // 240, not each frame.
    for (double t = 12; t < 24; t += 0.1, ++frames) sum += double(At(s, t, {.stress = true}).size());
    EXPECT_GT(sum / frames, 170);
    EXPECT_LT(sum / frames, 240);
}

TEST(BattleScene, CriticalTextsStartAtOneAndAHalfTheirSize) {
    MotionSettings s = OfficialMotionSettings();
    s.maxItems = 1000;
    for (const Spawn& sp : LoopSpawns({}))
        if (sp.page == 7) {
            for (const LiveText& text : At(s, 12 + sp.at))
                if (text.age == 0) {
                    EXPECT_EQ(text.scale, text.page == 7 ? 1.5 : 1.0);
                }
            return;
        }
}

}  // namespace
}  // namespace tw::battle
