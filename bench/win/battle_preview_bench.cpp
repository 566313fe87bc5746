// Battle preview benchmark: frame times of the renderer (offscreen) and of the window's frame
// (reading the main window's controls, drawing and copying to the screen) at 960x540 and
// 1920x1080, with the texts at the cap and in the stress mode of about 200; the time from
// opening the window to its first frame; GDI objects and memory over 10,000 frames.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "bench/win/created_handler.h"
#include "cfg/official_page_values.h"
#include "platform/dpi.h"
#include "tests/win/gdi_object_counter.h"
#include "ui/app/battle_preview_window.h"
#include "ui/app/battle_renderer.h"
#include "ui/app/main_window_battle_scheme.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures {
    double median, p99, worst;
};

Figures Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))]; };
    return {at(0.5), at(0.99), ms.back()};
}

constexpr double kFrameStep = 1.0 / 60;

// Frames of one loop and a half after a warm-up loop, so every text has been drawn once before.
Figures RendererFrames(tw::ui::BattleRenderer& renderer, int width, int height, bool stress, std::size_t& alive) {
    const tw::OfficialPageValues values;
    tw::ui::Frame frame(width, height);
    tw::battle::SceneInput in;
    in.stress = stress;
    const auto settings = tw::battle::ReadMotionSettings(values);
    for (int i = 0; i < 720; ++i) {
        in.t = i * kFrameStep;
        renderer.Render(values, in, frame.View());
    }
    std::vector<double> times;
    alive = 0;
    for (int i = 720; i < 720 + 1080; ++i) {
        in.t = i * kFrameStep;
        in.width = width;
        in.height = height;
        const auto start = Clock::now();
        renderer.Render(values, in, frame.View());
        times.push_back(Ms(Clock::now() - start));
        alive = std::max(alive, tw::battle::SceneAt(settings, in, 1534, 336).size());
    }
    return Summarise(times);
}

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class NoSaveDialog final : public tw::ui::FrameSaveDialog {
public:
    std::optional<std::wstring> Choose(HWND) override { return std::nullopt; }
};

class NoBoxes final : public tw::MessageBoxes {
public:
    void Inform(HWND, std::wstring_view, std::wstring_view, tw::BoxIcon) override {}
    bool AskYesNo(HWND, std::wstring_view, std::wstring_view) override { return false; }
};

// The window's frames as the timer gives them, reading the main window's controls.
Figures WindowFrames(HWND preview, int width, int height) {
    RECT outer{}, client{};
    GetWindowRect(preview, &outer);
    GetClientRect(preview, &client);
    // The scene is the client area less the row and the strip below it.
    const int row = MulDiv(52, tw::DpiOfWindow(preview), 96);
    SetWindowPos(preview, nullptr, 0, 0, (outer.right - outer.left) - client.right + width,
                 (outer.bottom - outer.top) - client.bottom + height + row, SWP_NOZORDER | SWP_NOMOVE);
    Pump();
    std::vector<double> times;
    for (int i = 0; i < 600; ++i) {
        const auto start = Clock::now();
        SendMessageW(preview, WM_TIMER, 1, 0);
        GdiFlush();
        times.push_back(Ms(Clock::now() - start));
    }
    return Summarise(times);
}

// The process's committed memory (Wine leaves PrivateUsage at 0, the page-file usage is the same figure).
std::size_t PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof(counters));
    return std::max<std::size_t>(counters.PrivateUsage, counters.PagefileUsage);
}

}  // namespace

int wmain() {
    InitWindowing();
    HINSTANCE instance = GetModuleHandleW(nullptr);

    std::printf("Renderer, offscreen (official scheme), 1080 frames each after a warm-up loop:\n");
    {
        tw::ui::BattleRenderer renderer(instance);
        struct Case {
            int width, height;
            bool stress;
        };
        for (const Case c :
             {Case{960, 540, false}, Case{1920, 1080, false}, Case{960, 540, true}, Case{1920, 1080, true}}) {
            std::size_t alive = 0;
            const Figures f = RendererFrames(renderer, c.width, c.height, c.stress, alive);
            std::printf("  %4dx%-4d %-6s up to %3zu alive: median %6.2f ms  p99 %6.2f ms  worst %6.2f ms\n", c.width,
                        c.height, c.stress ? "stress" : "cap", alive, f.median, f.p99, f.worst);
        }
    }

    std::unique_ptr<tw::ui::MainWindowBattleScheme> scheme;
    auto handler = CreatedHandler([](tw::ui::MainWindow& w) { w.RestoreOfficialValues(); });
    std::unique_ptr<tw::ui::MainWindow> window = CreateBenchWindow(handler);
    if (!window) return 1;
    ShowWindow(window->Hwnd(), SW_SHOW);
    Pump();
    scheme = std::make_unique<tw::ui::MainWindowBattleScheme>(*window);
    NoSaveDialog dialog;
    NoBoxes boxes;
    const tw::ui::BattlePreviewServices services{*scheme, dialog, boxes};

    std::vector<double> opens, closes;
    for (int i = 0; i < 6; ++i) {
        auto start = Clock::now();
        HWND preview = tw::ui::ShowBattlePreview(window->Hwnd(), services);
        GdiFlush();
        opens.push_back(Ms(Clock::now() - start));
        if (!preview) return 1;
        start = Clock::now();
        SendMessageW(preview, WM_CLOSE, 0, 0);
        Pump();
        closes.push_back(Ms(Clock::now() - start));
    }
    opens.erase(opens.begin());  // the first also registers the class and loads the icons
    closes.erase(closes.begin());
    const Figures open = Summarise(opens);
    const Figures close = Summarise(closes);
    std::printf("Open to first frame (window shown, first frame drawn): median %.1f ms, worst %.1f ms (5 opens)\n",
                open.median, open.worst);
    std::printf("Close: median %.1f ms, worst %.1f ms\n", close.median, close.worst);

    HWND preview = tw::ui::ShowBattlePreview(window->Hwnd(), services);
    std::printf("Window frames (main window's controls read, drawn, copied to the screen), 600 each:\n");
    for (const SIZE size : {SIZE{960, 540}, SIZE{1920, 1080}}) {
        const Figures f = WindowFrames(preview, size.cx, size.cy);
        std::printf("  %4ldx%-4ld: median %6.2f ms  p99 %6.2f ms  worst %6.2f ms\n", size.cx, size.cy, f.median, f.p99,
                    f.worst);
    }
    SendMessageW(preview, WM_CLOSE, 0, 0);
    Pump();

    {
        // Same loop phase at both ends: one loop of warm-up, then 14 loops of 720 frames.
        tw::ui::BattleRenderer renderer(instance);
        const tw::OfficialPageValues values;
        tw::ui::Frame frame(960, 540);
        tw::battle::SceneInput in;
        for (int i = 0; i < 720; ++i) {
            in.t = i * kFrameStep;
            renderer.Render(values, in, frame.View());
        }
        tw::test::GdiObjectCounter counter;
        const std::size_t bytesBefore = PrivateBytes();
        long gdiMost = 0;
        for (int i = 720; i < 720 + 10080; ++i) {
            in.t = i * kFrameStep;
            renderer.Render(values, in, frame.View());
            gdiMost = std::max(gdiMost, counter.Balance());
        }
        const std::size_t bytesAfter = PrivateBytes();
        const auto held = renderer.Held();
        std::printf(
            "10,080 frames at 960x540: GDI objects made %ld, balance at the end %ld (most held at once %ld);\n"
            "  private memory %zu KB before, %zu KB after; held at the end: %zu texts, %zu outlines, %zu fonts\n",
            counter.Created(), counter.Balance(), gdiMost, bytesBefore / 1024, bytesAfter / 1024, held.sprites,
            held.paths, held.fonts);
    }
    window.reset();
    OleUninitialize();
    return 0;
}
