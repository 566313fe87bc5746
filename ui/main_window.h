#pragma once
// The main window: 21 tab pages of style controls, the game-path row, the three
// action buttons and the two links. Every control is reached by its name.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cfg/control_reader.h"
#include "scheme/float_text_page.h"

namespace tw::ui {

class MainWindow;

// What the window runs for the events that belong to other parts of the program.
struct MainWindowActions {
    // After every control exists, before the window is shown; Create has not returned yet,
    // so the window is handed over.
    std::function<void(MainWindow&)> onCreated;
    std::function<void()> onDestroyed;   // the program posts its quit message here
    std::function<void()> save;          // 按钮_保存方案
    std::function<void()> apply;         // 按钮_直接应用方案
    std::function<void()> browse;        // 按钮_浏览
    std::function<void()> showUsage;     // 超级链接框1, left button pressed
    std::function<void()> openFontPage;  // 超级链接框2, left button pressed
};

class MainWindow {
public:
    // Registers the window classes, creates the window with all its controls and runs
    // actions.onCreated. The window is not shown yet. Returns nullptr on failure.
    static std::unique_ptr<MainWindow> Create(HINSTANCE instance, MainWindowActions actions);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Hwnd() const;

    // The control of that name (UTF-8, e.g. "组合框_字体名称_7"), or nullptr. For tests; the
    // program reaches its controls through the typed accessors below.
    HWND Control(std::string_view name) const;

    // 编辑框_游戏路径 and 按钮_直接应用方案.
    HWND GamePathBox() const;
    HWND ApplyButton() const;

    // The control that holds a page value (the scroll speed is page 1's), or nullptr.
    HWND FieldControl(StyleField field, int page) const;

    // Reads page values from the live controls, for the harvest.
    const ControlReader& Reader() const;

    // Puts every page back to the official values, refreshing each preview.
    void RestoreOfficialValues();

    // Appends the font names (ANSI bytes) to every page's font-name box, each name to
    // every box before the next. The edit texts stay as they are.
    void AddFontNames(std::vector<std::string> names);

    // Restyles page N's preview from its font-name, size, bold, italic and colour controls.
    void UpdatePreview(int page);

private:
    struct Impl;
    explicit MainWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace tw::ui
