#pragma once
// What the main window asks of the rest of the program: one interface for every event
// that belongs to another part. Each call runs on the window's thread, inside the event.

#include <string>
#include <vector>

namespace tw::ui {

class MainWindow;

class MainWindowHandler {
public:
    virtual ~MainWindowHandler() = default;

    // After every control exists, before the window is shown; Create has not returned
    // yet, so the window is handed over.
    virtual void OnCreated(MainWindow& window) = 0;
    // The window is being destroyed at the user's request; the program ends here.
    virtual void OnDestroyed() = 0;

    virtual void Save() = 0;          // 按钮_保存方案
    virtual void Apply() = 0;         // 按钮_直接应用方案
    virtual void Browse() = 0;        // 按钮_浏览
    virtual void ShowUsage() = 0;     // 超级链接框1, left button pressed
    virtual void OpenFontPage() = 0;  // 超级链接框2, left button pressed

    // Ctrl+O, or the system menu's open item: a scheme file chosen in the open dialog.
    virtual void OpenSchemeFile() = 0;
    // The system menu's item that reads the scheme the game uses now.
    virtual void LoadGameScheme() = 0;
    // The system menu's item that puts the game's own file back.
    virtual void RestoreGameOriginal() = 0;
    // Whether the game folder records the game's own file (a kept original, or that it
    // had none); asked each time the menu opens.
    virtual bool GameBackupExists() = 0;
    // Files dropped onto the window, in the shell's order; never none.
    virtual void OpenDroppedFiles(const std::vector<std::wstring>& paths) = 0;
    // Ctrl+S, or the system menu's save-as item: the scheme written to a file chosen in the save dialog.
    virtual void SaveSchemeAs() = 0;

    // The scheme changed: an edit, an undo or redo, a restore, a load or a spread. `page`
    // is the one page that changed, or 0 for several. Called after the controls hold the
    // new values; anything that shows the scheme outside its pages can follow it here.
    virtual void OnSchemeChanged(int page) { (void)page; }
};

}  // namespace tw::ui
