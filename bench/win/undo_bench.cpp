// Times undoing and redoing a restore that changed every one of the 193 values (all 21
// pages written and their previews restyled), and measures what steps keep in memory: a
// full-scheme step, a typing step, and a history of 200 full-scheme steps.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/win/created_handler.h"
#include "cfg/file_page_values.h"
#include "editing/field_value.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/system_menu.h"

namespace {

using Clock = std::chrono::steady_clock;

// Every value of the official scheme changed: texts lengthened, flags flipped, colours moved.
tw::FilePageValues EveryValueChanged() {
    tw::FilePageValues values = tw::FilePageValues::Official();
    for (const tw::FloatTextPage& page : tw::Pages())
        for (tw::StyleField field : tw::kAllFields) {
            if (!page.Has(field)) continue;
            tw::FieldValue value = tw::ReadFieldValue(values, page.number, field);
            value.text += "9";
            value.on = !value.on;
            value.colour ^= 0x010101;
            tw::WriteFieldValue(values, page.number, field, value);
        }
    return values;
}

void Send(tw::ui::MainWindow& window, tw::ui::SystemCommand command) {
    SendMessageW(window.Hwnd(), WM_SYSCOMMAND, tw::ui::SystemCommandId(command), 0);
}

// Median and slowest of `runs` timings of `fn`, in milliseconds.
template <class Fn>
std::pair<double, double> TimeMs(int runs, Fn fn) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t = Clock::now();
        fn();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

}  // namespace

int wmain() {
    InitWindowing();
    CreatedHandler handler([](tw::ui::MainWindow& w) { w.RestoreOfficialValues(); });
    auto window = CreateBenchWindow(handler);
    if (!window) return 1;
    using tw::ui::SystemCommand;
    window->LoadScheme(EveryValueChanged());
    const auto restore = TimeMs(1, [&] { window->RestoreOfficialValues(); });
    const tw::SchemeStep* step = window->History().NextUndo();
    std::printf("full restore: %zu values changed, step %zu bytes (goal under 8192)\n", step->Size(),
                step->MemoryBytes());
    std::printf("  the restore itself, recorded   %8.2f ms\n", restore.first);
    const auto both = TimeMs(30, [&] {
        Send(*window, SystemCommand::Undo);
        Send(*window, SystemCommand::Redo);
    });
    std::vector<double> undos;
    for (int i = 0; i < 30; ++i) {
        const auto t = Clock::now();
        Send(*window, SystemCommand::Undo);
        undos.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
        Send(*window, SystemCommand::Redo);
    }
    std::sort(undos.begin(), undos.end());
    std::printf("  undo of the full restore       %8.2f ms median, %.2f ms slowest of 30 (goal under 100 ms)\n",
                undos[undos.size() / 2], undos.back());
    std::printf("  undo and redo together         %8.2f ms median, %.2f ms slowest of 30\n", both.first, both.second);

    // A typing step: one box, the text before and after.
    SendMessageW(window->FieldControl(tw::StyleField::FontSize, 1), WM_CHAR, '7', 1);
    std::printf("typing step: %zu bytes\n", window->History().NextUndo()->MemoryBytes());

    // The history full of full-scheme steps: restore and load in turn.
    for (int i = 0; i < 200; ++i) {
        if (i % 2) window->RestoreOfficialValues();
        else
            window->LoadScheme(EveryValueChanged());
    }
    std::printf("history of %zu full-scheme steps: %zu bytes\n", window->History().UndoCount(),
                window->History().MemoryBytes());
    window.reset();
    OleUninitialize();
    return 0;
}
