// Program entry point: the start-up sequence, the main window's handlers and the
// message loop.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <string>

#include "cfg/scheme_texts.h"
#include "platform/message_box.h"
#include "platform/startup_timeline.h"
#include "platform/windows_file_actions.h"
#include "ui/main_window/main_window.h"
#include "ui/app/battle_preview_window.h"
#include "ui/app/program_handler.h"

namespace {

// The folder of the executable becomes the current directory, so a path without a
// drive lies on the program's drive.
void EnterProgramFolder() {
    const std::wstring folder = tw::WindowsFileActionsPlatform().ProgramFolder();
    if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());
}

// OLE for the user-interface thread, which the dialogs and the shell's open need; the first
// paint does not. Balanced at the end when it was set up.
class OleForThread {
public:
    void SetUp() {
        if (!ready_) ready_ = SUCCEEDED(OleInitialize(nullptr));
    }
    ~OleForThread() {
        if (ready_) OleUninitialize();
    }

private:
    bool ready_ = false;
};

// Start-up work the first paint does not show waits until the thread has answered what the
// system and other programs sent it while it started: the first message taken from the queue
// comes after those, and before any input, which waits behind posted messages.
int RunMessageLoop(tw::ui::MainWindow& window, OleForThread& ole) {
    MSG msg;
    bool first = true;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (first) {
            tw::MarkStartupPhase("first message served");
            ole.SetUp();
            first = false;
        }
        if (tw::ui::TranslateBattlePreviewKeys(msg) || window.TranslateKeys(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    OleForThread ole;
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    tw::MarkStartupPhase("common controls");
    EnterProgramFolder();

    tw::SchemeTexts texts;
    // ReleaseSchemeTexts: runs once however the program ends, and saves nothing.
    struct ReleaseAtEnd {
        tw::SchemeTexts& texts;
        ~ReleaseAtEnd() { texts.Release(); }
    } releaseAtEnd{texts};

    tw::ui::ProgramHandler handler({texts, tw::WindowsFileActionsPlatform(), tw::SystemMessageBoxes(),
                                    tw::ui::SystemSchemeFileDialog(), tw::ui::SystemSchemeSaveDialog(),
                                    tw::SystemFolderDialog(), tw::SystemShellOpen()});
    std::unique_ptr<tw::ui::MainWindow> window = tw::ui::MainWindow::Create(instance, handler);
    if (!window) {
        tw::SystemMessageBoxes().Inform(nullptr, L"主窗口无法创建,程序即将退出。", L"Tintwright");
        return 1;
    }
    ShowWindow(window->Hwnd(), show);
    tw::MarkStartupPhase("shown");
    UpdateWindow(window->Hwnd());
    tw::MarkStartupPhase("first paint done");
    window->BuildPagesWhenIdle();
    const int result = RunMessageLoop(*window, ole);
    window.reset();
    return result;
}
