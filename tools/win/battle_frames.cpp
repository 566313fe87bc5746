// Renders battle-preview frames offscreen with the program's own renderer and writes them as
// PNG files, for tools/make-battle-gif.sh and for looking at frames without a screen.
// Usage: tw_battle_frames <folder> <width> <height> <dpi> <first second> <count> <step seconds>
// The official scheme, page 1 on show; files frame_000.png, frame_001.png, ...
#include <windows.h>
#include <ole2.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "cfg/official_page_values.h"
#include "ui/app/battle_frame_export.h"
#include "ui/app/battle_renderer.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 8) {
        std::fwprintf(stderr, L"usage: tw_battle_frames folder width height dpi first count step\n");
        return 2;
    }
    const std::wstring folder = argv[1];
    const int width = _wtoi(argv[2]);
    const int height = _wtoi(argv[3]);
    const int dpi = _wtoi(argv[4]);
    const double first = _wtof(argv[5]);
    const int count = _wtoi(argv[6]);
    const double step = _wtof(argv[7]);
    if (width <= 0 || height <= 0 || dpi <= 0 || count <= 0) return 2;

    OleInitialize(nullptr);
    int status = 0;
    {
        tw::ui::BattleRenderer renderer(GetModuleHandleW(nullptr));
        const tw::OfficialPageValues values;
        tw::ui::Frame frame(width, height);
        for (int i = 0; i < count; ++i) {
            tw::battle::SceneInput in;
            in.t = first + i * step;
            in.dpi = dpi;
            renderer.Render(values, in, frame.View());
            wchar_t name[32];
            std::swprintf(name, 32, L"\\frame_%03d.png", i);
            if (FAILED(tw::ui::SaveFramePng(folder + name, frame))) {
                std::fwprintf(stderr, L"cannot write %ls%ls\n", folder.c_str(), name);
                status = 1;
                break;
            }
        }
    }
    OleUninitialize();
    return status;
}
