#pragma once
// The main window's pages built when first needed, as a property sheet does: page 1 with
// the window, another page when it is selected, the rest while the program is idle. A page
// not built yet holds nothing; when built it takes what every page would hold now, which
// only the official values (a restore) and the font list can have changed.

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cfg/page_values.h"
#include "scheme/float_text_page.h"
#include "ui/main_window/control_directory.h"

namespace tw::ui {

class LazyPages {
public:
    // Makes page N's controls and records them in the directory; a page that fails part-way
    // keeps what could be made.
    using CreatePage = std::function<void(int page)>;
    // Writes values into page N's controls and refreshes its preview.
    using WritePage = std::function<void(int page, const PageValues& values)>;

    // The window's messages that idle building posts to itself; the window hands them to
    // OnMessage and uses neither for anything else.
    static constexpr UINT kBuildNextMessage = WM_APP + 2;
    static constexpr UINT_PTR kBuildLaterTimer = 1;

    LazyPages(const ControlDirectory& controls, CreatePage create, WritePage write);

    bool Built(int page) const;
    bool AllBuilt() const { return builtCount_ == kPageCount; }

    // Builds the page if it is not built yet; other numbers are ignored.
    void Ensure(int page);
    void EnsureAll();

    // Puts the official values into every built page, and into every other page when built.
    void PutOfficialValues();

    // Appends the names to every built page's font-name box and keeps them for the pages
    // built later.
    void AddFontNames(std::vector<std::string> names);

    // Starts building the remaining pages one per turn of `window`'s message loop.
    void BuildWhenIdle(HWND window);
    // Handles the two idle-building messages; false for any other message.
    bool OnMessage(HWND window, UINT msg, WPARAM wp);

private:
    void BuildNextWhenIdle(HWND window);

    const ControlDirectory& controls_;
    CreatePage create_;
    WritePage write_;
    std::array<bool, kPageCount + 1> built_{};
    int builtCount_ = 0;
    bool unbuiltPagesOfficial_ = false;      // a restore has run since the window was created
    std::vector<std::string> pendingFonts_;  // the font list, kept until the last page is built
};

}  // namespace tw::ui
