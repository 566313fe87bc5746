#pragma once
// Every control of the main window as data: kind, name, parent, place, size, text and
// flags. The 21 pages come from one table of page rows, not from 21 copies.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scheme/float_text_page.h"

namespace tw::ui {

enum class ControlKind : std::uint8_t {
    Tab,
    GroupBox,
    Label,     // field label: 黑体, one line, vertically centred
    CheckBox,  // two-state, caption on the left, same font as the labels
    Edit,      // single line, any text
    SizeEdit,  // single line, typing limited to digits and '-'
    ComboBox,  // editable drop-down, unsorted
    ColourPicker,
    PreviewLabel,
    PushButton,  // multi-line caption
    Link,
};

// Where a control's place is measured from.
enum class ParentKind : std::uint8_t { Window, Tab, PageGroup };

// What the window does with a control's events.
enum class Role : std::uint8_t {
    None,
    RestoreButton,
    SaveButton,
    ApplyButton,
    BrowseButton,
    UsageLink,
    FontPageLink,
};

struct ControlSpec {
    ControlKind kind;
    std::string name;  // UTF-8
    ParentKind parent;
    int page;                         // 1..21 for page controls and group boxes, 0 otherwise
    std::optional<StyleField> field;  // the page value the control holds, if any
    int x, y, width, height;
    std::string text;  // UTF-8
    bool visible;
    bool enabled;
    Role role = Role::None;
    COLORREF linkColour = 0;
};

// All controls in creation order: the tab control, then page by page the group box and
// its controls, then the bottom row. Built once.
const std::vector<ControlSpec>& MainWindowLayout();

// Outer size of the main window at 96 DPI.
inline constexpr int kMainWindowWidth = 800;
inline constexpr int kMainWindowHeight = 442;

// A control's place and size at `dpi`, relative to its parent: the table's 96-DPI values
// scaled. Every control of the window is placed through this one function.
RECT ControlRectAt(const ControlSpec& def, int dpi);

}  // namespace tw::ui
