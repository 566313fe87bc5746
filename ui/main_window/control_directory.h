#pragma once
// The main window's controls by name, by page value and by handle, and the control
// IDs that their notifications carry.

#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "scheme/float_text_page.h"
#include "ui/main_window/main_window_layout.h"

namespace tw::ui {

// The ID a control is created with: page controls from (field, page) or their page slot,
// window controls from their role; labels share the static ID.
int ControlIdOf(const ControlSpec& def);

// The page value a control ID belongs to, if it is a page value's ID.
struct FieldId {
    int page;
    StyleField field;
};
std::optional<FieldId> FieldOfId(int id);

// The window control with that role's ID, if any.
std::optional<Role> RoleOfId(int id);

class ControlDirectory {
public:
    // Records a created control, described by an entry of MainWindowLayout(). Where two
    // controls share a name (the priority labels of pages 2 and 3 both carry 标签6_2) the one
    // earlier in the layout keeps it.
    void Add(const ControlSpec& def, HWND hwnd);

    HWND Find(std::string_view name) const;
    HWND FieldControl(int page, StyleField field) const;
    HWND Preview(int page) const;
    HWND Group(int page) const;
    HWND Tab() const { return tab_; }
    HWND GamePathBox() const { return gamePath_; }
    HWND ApplyButton() const { return apply_; }

    // The description a control was created from, or nullptr for a window not in the directory.
    const ControlSpec* SpecOf(HWND hwnd) const;

    // Every recorded control with its description, parents before their children.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& [hwnd, def] : ordered_) visit(hwnd, *def);
    }

private:
    std::map<std::string, HWND, std::less<>> byName_;
    std::unordered_map<HWND, const ControlSpec*> byHandle_;
    std::vector<std::pair<HWND, const ControlSpec*>> ordered_;
    std::array<std::array<HWND, kStyleFieldCount>, kPageCount + 1> fields_{};
    std::array<HWND, kPageCount + 1> previews_{};
    std::array<HWND, kPageCount + 1> groups_{};
    HWND tab_ = nullptr;
    HWND gamePath_ = nullptr;
    HWND apply_ = nullptr;
};

}  // namespace tw::ui
