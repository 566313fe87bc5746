#pragma once
// A main-window handler for the benchmarks: runs one function in the created event and
// ignores every other request.

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <cstdio>
#include <memory>
#include <utility>

#include "tests/win/quiet_handler.h"
#include "ui/main_window/main_window.h"

template <class Fn>
class CreatedHandler final : public tw::test::QuietHandler {
public:
    explicit CreatedHandler(Fn onCreated) : onCreated_(std::move(onCreated)) {}
    void OnCreated(tw::ui::MainWindow& window) override { onCreated_(window); }

private:
    Fn onCreated_;
};

// What the program sets up before its window: OLE for the dialogs and the common controls.
inline void InitWindowing() {
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
}

// A main window of this process for `handler`, which must outlive it; says so when none
// could be made.
inline std::unique_ptr<tw::ui::MainWindow> CreateBenchWindow(tw::ui::MainWindowHandler& handler) {
    auto window = tw::ui::MainWindow::Create(GetModuleHandleW(nullptr), handler);
    if (!window) std::printf("main window could not be created\n");
    return window;
}
