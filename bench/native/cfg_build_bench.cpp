// Times HarvestScheme + BuildCfgText on the official scheme and prints microseconds per build.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "cfg/cfg_text.h"
#include "cfg/harvest.h"
#include "cfg/official_page_values.h"

int main() {
    using Clock = std::chrono::steady_clock;
    const tw::OfficialPageValues controls;
    tw::SchemeTexts texts;
    std::size_t bytes = 0;
    std::vector<double> rounds;
    constexpr int kRounds = 15, kBuildsPerRound = 2000;
    // Each of the 15 rounds times 2000 back-to-back builds and stores the round's total divided by
    // 2000, one per-build figure per round.
    for (int r = 0; r < kRounds; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < kBuildsPerRound; ++i) {
            // The same texts object is refilled by every harvest rather than made anew.
            tw::HarvestScheme(controls, texts);
            // The sizes add up over all 30,000 builds and are divided back at the print, giving
            // the average text length.
            bytes += tw::BuildCfgText(texts).size();
        }
        const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        rounds.push_back(spent.count() / kBuildsPerRound);
    }
    // After sorting, index 7 of the 15 rounds is the median.
    std::sort(rounds.begin(), rounds.end());
    std::printf("harvest + build: median %.2f us per build (min %.2f, max %.2f), text %zu bytes\n",
                rounds[rounds.size() / 2], rounds.front(), rounds.back(), bytes / (kRounds * kBuildsPerRound));
}
