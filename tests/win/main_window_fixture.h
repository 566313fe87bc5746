#pragma once
// One main window for the whole test process, created on first use and destroyed when
// the tests end: creating and destroying a top-level window is slow under Wine.

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_text.h"
#include "scheme/float_text_page.h"
#include "ui/main_window/main_window.h"
#include "ui/app/scheme_opener.h"

namespace tw::test {

struct ActionCounts {
    int save = 0, apply = 0, browse = 0, showUsage = 0, openFontPage = 0, destroyed = 0;
    int openScheme = 0, loadGameScheme = 0, restoreGameOriginal = 0, saveSchemeAs = 0, battlePreview = 0;
    std::vector<std::wstring> dropped;
};

// What the created event saw.
struct CreatedSnapshot {
    bool ran = false;
    bool windowVisible = true;
    bool lastControlExisted = false;
    std::map<std::string, std::wstring> texts;  // every page value control by name
    std::map<std::string, LRESULT> checks;      // every check box by name
};

// Counts the window's requests; its created event builds every page, records what the
// window held before the official values went in, then restores them as the program does.
class CountingHandler final : public ui::MainWindowHandler {
public:
    void OnCreated(ui::MainWindow& w) override {
        window = &w;
        // The tests reach every page's controls by name, so this window has all its pages
        // from the start, in the state the window creates them in.
        w.BuildAllPages();
        created.ran = true;
        created.windowVisible = IsWindowVisible(w.Hwnd()) != FALSE;
        created.lastControlExisted = w.Control("超级链接框2") != nullptr;
        for (const FloatTextPage& page : Pages())
            for (StyleField field : kAllFields) {
                const std::string name = ControlName(field, page.number);
                HWND control = w.Control(name);
                if (!control) continue;
                if (KindOf(field) == ValueKind::Flag) created.checks[name] = SendMessageW(control, BM_GETCHECK, 0, 0);
                else if (KindOf(field) == ValueKind::Text)
                    created.texts[name] = WindowText(control);
            }
        w.RestoreOfficialValues();
    }
    void OnDestroyed() override { ++counts.destroyed; }
    void Save() override { ++counts.save; }
    void Apply() override { ++counts.apply; }
    void Browse() override { ++counts.browse; }
    void ShowUsage() override { ++counts.showUsage; }
    void OpenFontPage() override { ++counts.openFontPage; }
    void OpenSchemeFile() override {
        ++counts.openScheme;
        if (opener) opener->OpenWithDialog(*window, programFolder);
    }
    void LoadGameScheme() override {
        ++counts.loadGameScheme;
        if (opener) opener->LoadGameScheme(*window);
    }
    void RestoreGameOriginal() override { ++counts.restoreGameOriginal; }
    bool GameBackupExists() override { return backupExists; }
    void OpenDroppedFiles(const std::vector<std::wstring>& paths) override {
        counts.dropped = paths;
        if (opener) opener->Load(*window, paths.front(), paths.size() - 1);
    }
    void SaveSchemeAs() override { ++counts.saveSchemeAs; }
    void OnSchemeChanged(int page) override { schemeChanges.push_back(page); }

    void ShowBattlePreview() override {
        ++counts.battlePreview;
        if (showBattlePreview) showBattlePreview();
    }

    ActionCounts counts;
    CreatedSnapshot created;
    // Set by tests that open the battle preview as the program's handler does.
    std::function<void()> showBattlePreview;
    bool backupExists = false;
    std::vector<int> schemeChanges;  // the pages of every "scheme changed" call, 0 for several
    // Set by tests that open scheme files through the window, as the program's handler does.
    ui::SchemeOpener* opener = nullptr;
    std::wstring programFolder;
    ui::MainWindow* window = nullptr;
};

class SharedMainWindow : public testing::Environment {
public:
    // The window, or nullptr when it could not be created.
    static ui::MainWindow* Get() {
        if (!window_ && !tried_) {
            tried_ = true;
            window_ = ui::MainWindow::Create(GetModuleHandleW(nullptr), handler_);
            if (window_) {
                ShowWindow(window_->Hwnd(), SW_SHOW);
                UpdateWindow(window_->Hwnd());
            }
        }
        return window_.get();
    }
    static ActionCounts& Counts() { return handler_.counts; }
    static const CreatedSnapshot& Created() { return handler_.created; }
    static CountingHandler& Handler() { return handler_; }

    void TearDown() override { window_.reset(); }

private:
    static inline std::unique_ptr<ui::MainWindow> window_;
    static inline bool tried_ = false;
    static inline CountingHandler handler_;
};

// Handles what the window posted to itself, as the program's message loop would.
inline void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Shows page N as the user's arrow keys on the tab headers do: the tab control moves
// one page per key and notifies the window each time.
inline void SelectPage(ui::MainWindow& window, int page) {
    HWND tab = window.Control("选择夹1");
    for (int guard = 0; guard < kPageCount; ++guard) {
        const int current = int(SendMessageW(tab, TCM_GETCURSEL, 0, 0)) + 1;
        if (current == page) return;
        SendMessageW(tab, WM_KEYDOWN, current < page ? VK_RIGHT : VK_LEFT, 0);
    }
}

// Tests of the shared window.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        window_ = SharedMainWindow::Get();
        ASSERT_NE(window_, nullptr) << "the main window could not be created";
    }
    ui::MainWindow& W() { return *window_; }
    HWND C(const std::string& name) {
        HWND control = window_->Control(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    ui::MainWindow* window_ = nullptr;
};

}  // namespace tw::test
