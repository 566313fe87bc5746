// Program entry point: the start-up sequence, the main window's handlers and the
// message loop.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <string>

#include "cfg/file_actions.h"
#include "cfg/scheme_texts.h"
#include "platform/message_box.h"
#include "platform/window_text.h"
#include "platform/windows_file_actions.h"
#include "ui/file_action_messages.h"
#include "ui/font_download.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "ui/usage_window.h"

namespace {

// The folder of the executable becomes the current directory, so a path without a
// drive lies on the program's drive.
void EnterProgramFolder() {
    const std::wstring folder = tw::WindowsFileActionsPlatform().ProgramFolder();
    if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());
}

void ReportFileAction(tw::ui::FileAction action, tw::FileOutcome outcome) {
    if (const auto box = tw::ui::FileActionMessage(action, outcome)) tw::ShowMessageBox(box->text, box->title);
}

int RunMessageLoop(HWND window) {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Tab and the arrow keys move between the controls as in a dialog.
        if (IsDialogMessageW(window, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    EnterProgramFolder();

    tw::SchemeTexts texts;
    // ReleaseSchemeTexts: runs once however the program ends, and saves nothing.
    struct ReleaseAtEnd {
        tw::SchemeTexts& texts;
        ~ReleaseAtEnd() { texts.Release(); }
    } releaseAtEnd{texts};

    tw::ui::MainWindow* shown = nullptr;
    tw::ui::MainWindowActions actions;
    actions.onCreated = [](tw::ui::MainWindow& window) { tw::ui::OnMainWindowCreated(window); };
    actions.onDestroyed = [] { PostQuitMessage(0); };
    actions.browse = [&] { tw::ui::BrowseGamePath(*shown); };
    actions.showUsage = [] { tw::ui::ShowUsageWindow(); };
    actions.openFontPage = [] { tw::ui::OpenFontDownloadPage(); };
    actions.save = [&] {
        ReportFileAction(tw::ui::FileAction::Save,
                         tw::SaveSchemeFile(shown->Reader(), texts, tw::WindowsFileActionsPlatform()));
    };
    actions.apply = [&] {
        const std::wstring gamePath = tw::WindowText(shown->Control(tw::ui::kGamePathBoxName));
        ReportFileAction(tw::ui::FileAction::Apply,
                         tw::ApplySchemeToGame(shown->Reader(), texts, gamePath, tw::WindowsFileActionsPlatform()));
    };

    std::unique_ptr<tw::ui::MainWindow> window = tw::ui::MainWindow::Create(instance, std::move(actions));
    if (!window) {
        tw::ShowMessageBox(L"主窗口无法创建,程序即将退出。", L"Tintwright");
        OleUninitialize();
        return 1;
    }
    shown = window.get();
    ShowWindow(window->Hwnd(), show);
    UpdateWindow(window->Hwnd());
    const int result = RunMessageLoop(window->Hwnd());
    window.reset();
    OleUninitialize();
    return result;
}
