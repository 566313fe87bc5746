#pragma once
// The main window: 21 tab pages of style controls, the game-path row, the three
// action buttons and the two links.

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cfg/page_values.h"
#include "editing/scheme_history.h"
#include "editing/style_spread.h"
#include "scheme/float_text_page.h"
#include "ui/main_window/main_window_handler.h"

namespace tw::ui {

class MainWindow {
public:
    // Registers the window classes, creates the window with its controls (page 1's, the
    // tab control's and the bottom row's) and runs handler.OnCreated. The window is not shown yet. Returns nullptr on failure. The
    // handler must outlive the window.
    static std::unique_ptr<MainWindow> Create(HINSTANCE instance, MainWindowHandler& handler);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Hwnd() const;

    // Gives the window's keyboard shortcuts and dialog navigation the first look at a
    // queued message. True when it was handled and must not be dispatched.
    bool TranslateKeys(MSG& msg);

    // The DPI the window is laid out at: its monitor's, following it from monitor to monitor.
    int Dpi() const;

    // The control of that name (UTF-8, e.g. "组合框_字体名称_7"), or nullptr. For tests; the
    // program reaches its controls through the typed accessors below.
    HWND Control(std::string_view name) const;

    // 编辑框_游戏路径 and 按钮_直接应用方案.
    HWND GamePathBox() const;
    HWND ApplyButton() const;

    // The control that holds a page value (the scroll speed is page 1's), or nullptr.
    HWND FieldControl(StyleField field, int page) const;

    // Reads page values from the live controls, for the harvest; builds the pages not yet
    // built first.
    const PageValues& Reader();

    // The pages are built when first needed: page 1 with the window, any other page when it
    // is selected, and all of them before an operation on every page (restore button, save,
    // apply, the harvest). A page built later holds what it would hold had it been built
    // with the window. BuildAllPages builds every page still missing.
    void BuildAllPages();
    bool PageBuilt(int page) const;

    // After the first paint: builds the remaining pages one by one while the program has
    // nothing else to do, letting input that arrives go first.
    void BuildPagesWhenIdle();

    // Puts every page back to the official values, refreshing each preview: loading the
    // official scheme. A page not built yet takes them when it is built, so this is the
    // one operation on every page that needs no page built.
    void RestoreOfficialValues();

    // Appends the font names (ANSI bytes) to every page's font-name box, each name to
    // every box before the next; a page built later gets the same names. The edit texts
    // stay as they are.
    void AddFontNames(std::vector<std::string> names);

    // Writes every value of `scheme` into its control, page by page, refreshing each
    // page's preview. The current page, the game path and the font lists are untouched.
    void LoadScheme(const PageValues& scheme);

    // Restyles page N's preview from its font-name, size, bold, italic and colour controls.
    void UpdatePreview(int page);

    // Sets page N's font name, font style or all font settings on every other page, as one
    // undoable step: what the page's context menu does.
    void SpreadPageStyle(int page, StyleSpread spread);

    // The undo history. The restore, a scheme loaded and a spread are steps in it, as is
    // every edit the user makes in a page's controls; undo and redo are Ctrl+Z and Ctrl+Y
    // (also Ctrl+Shift+Z) and two items of the system menu.
    const SchemeHistory& History() const;

private:
    struct Impl;
    explicit MainWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace tw::ui
