// Times a full apply (harvest, build, stale-name check, temporary write, atomic replace) into a
// temporary game folder, and the harvest and build alone for comparison.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "cfg/cfg_text.h"
#include "cfg/file_actions.h"
#include "cfg/harvest.h"
#include "cfg/official_page_values.h"
#include "platform/windows_file_actions.h"

namespace {

// Each call of work is timed on its own. The times are sorted and the one at size/2 is returned;
// for 500 runs that is index 250, the upper of the two middle values.
template <typename Work>
double MedianMicroseconds(int runs, Work work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int wmain() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // CreateDirectoryW makes one level per call, so the folder chain under the temporary folder is
    // created step by step. A folder that already exists makes its call fail and the loop goes on.
    const std::wstring game = std::wstring(temp) + L"tw_apply_bench";
    std::wstring folder = game;
    CreateDirectoryW(folder.c_str(), nullptr);
    for (const wchar_t* part : {L"\\Game", L"\\DATA", L"\\CFG", L"\\defaults"}) {
        folder += part;
        CreateDirectoryW(folder.c_str(), nullptr);
    }

    int failures = 0;
    const tw::OfficialPageValues controls;
    tw::SchemeTexts texts;
    const int runs = 500;

    const double apply = MedianMicroseconds(runs, [&] {
        // A run whose outcome is not Applied is counted as a failure, but its time still enters
        // the median.
        if (tw::ApplySchemeToGame(controls, texts, game, tw::WindowsFileActionsPlatform()) != tw::FileOutcome::Applied)
            ++failures;
    });
    std::size_t size = 0;
    // The texts left by the apply loop are reused and refilled here.
    const double build = MedianMicroseconds(runs, [&] {
        tw::HarvestScheme(controls, texts);
        size = tw::BuildCfgText(texts).size();
    });

    // The files are deleted first because RemoveDirectoryW removes only empty folders.
    DeleteFileW(tw::GameCfgPath(game).c_str());
    DeleteFileW(tw::GameBackupPath(game).c_str());
    DeleteFileW(tw::GameNoOriginalPath(game).c_str());
    // Starting at defaults, each pass removes the folder and cuts the path at its last backslash.
    // The loop stops once the path is shorter than game, so tw_apply_bench is the last folder
    // removed.
    for (std::wstring f = folder; f.size() >= game.size(); f.resize(f.rfind(L'\\'))) RemoveDirectoryW(f.c_str());

    std::printf("full apply (harvest, build, temporary write, replace): median %.1f us over %d runs\n", apply, runs);
    std::printf("harvest and build alone: median %.1f us over %d runs (%zu bytes)\n", build, runs, size);
    if (failures) std::printf("%d runs failed\n", failures);
    // The exit code is 1 when any apply failed.
    return failures ? 1 : 0;
}
