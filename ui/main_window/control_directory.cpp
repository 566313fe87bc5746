/*
 * Turns layout entries into control IDs and back, and indexes each created control by handle,
 * name, page and role. Page controls get 1000 + page*16 + slot, so FieldOfId recovers page and
 * field by arithmetic. Window buttons get 100 + role. Add runs once per created control, and the
 * lookups give nullptr for a page not yet built or a name never added.
 */
#include "ui/main_window/control_directory.h"

namespace tw::ui {
namespace {

// Page controls: base + page * stride + slot, slots 0..10 being the StyleFields.
constexpr int kPageIdBase = 1000;
// Worked example: page 3, slot 2 gives 1000 + 48 + 2 = 1050. The slots, up to the group slot, must
// stay below 16, or the IDs would run into the next page.
constexpr int kPageIdStride = 16;
constexpr int kPreviewSlot = kStyleFieldCount;
constexpr int kGroupSlot = kStyleFieldCount + 1;
// Window controls: base + role.
constexpr int kRoleIdBase = 100;
constexpr int kTabId = 90;
constexpr int kGamePathId = 91;
// Every plain label shares this one ID, so it names no particular label.
constexpr int kStaticId = 0xFFFF;

int PageId(int page, int slot) { return kPageIdBase + page * kPageIdStride + slot; }

bool ValidPage(int page) { return page >= 1 && page <= kPageCount; }

std::size_t Index(int page) { return std::size_t(page); }

}  // namespace

int ControlIdOf(const ControlSpec& def) {
    // A control holding a page value takes its field's slot before its kind is considered.
    if (def.field) return PageId(def.page, int(*def.field));
    switch (def.kind) {
        case ControlKind::PreviewLabel: return PageId(def.page, kPreviewSlot);
        case ControlKind::GroupBox: return PageId(def.page, kGroupSlot);
        case ControlKind::Tab: return kTabId;
        case ControlKind::Label: return kStaticId;
        default: break;
    }
    if (def.role != Role::None) return kRoleIdBase + int(def.role);
    return kGamePathId;  // the one window control left: the game-path box
}

std::optional<FieldId> FieldOfId(int id) {
    // Accepts IDs from page 1 slot 0 up to, but not including, the first ID past the last page.
    // For 1050, (1050-1000)%16 = 2 and 50/16 = 3.
    if (id < PageId(1, 0) || id >= PageId(kPageCount + 1, 0)) return std::nullopt;
    const int slot = (id - kPageIdBase) % kPageIdStride;
    // The preview and group slots yield nothing, so only value controls map to a field.
    if (slot >= kStyleFieldCount) return std::nullopt;
    return FieldId{(id - kPageIdBase) / kPageIdStride, StyleField(slot)};
}

std::optional<Role> RoleOfId(int id) {
    const int role = id - kRoleIdBase;
    // Role::None and anything past FontPageLink are not roles; this relies on the enum's order.
    if (role <= int(Role::None) || role > int(Role::FontPageLink)) return std::nullopt;
    return Role(role);
}

void ControlDirectory::Add(const ControlSpec& def, HWND hwnd) {
    // Adding the same handle again replaces its spec.
    byHandle_[hwnd] = &def;
    // The control earlier in the layout keeps a shared name, whichever page was built first.
    auto [named, added] = byName_.emplace(def.name, hwnd);
    if (!added) {
        const ControlSpec* holder = SpecOf(named->second);
        // Comparing addresses orders the entries by their place in the layout table. If the
        // current holder has no spec, the current handle stays.
        if (holder && &def < holder) named->second = hwnd;
    }
    ordered_.emplace_back(hwnd, &def);
    if (def.kind == ControlKind::Tab) tab_ = hwnd;
    if (def.role == Role::ApplyButton) apply_ = hwnd;
    if (def.parent == ParentKind::Window && def.kind == ControlKind::Edit) gamePath_ = hwnd;  // the one edit box there
    // Window controls such as the tab, the bottom row and the links stop here; only pages 1
    // through kPageCount fill the per-page arrays.
    if (!ValidPage(def.page)) return;
    if (def.field) fields_[Index(def.page)][std::size_t(*def.field)] = hwnd;
    if (def.kind == ControlKind::PreviewLabel) previews_[Index(def.page)] = hwnd;
    if (def.kind == ControlKind::GroupBox) groups_[Index(def.page)] = hwnd;
}

HWND ControlDirectory::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

HWND ControlDirectory::FieldControl(int page, StyleField field) const {
    // Any page asking for the scroll speed is given page 1's box.
    if (field == StyleField::ScrollSpeed) page = 1;  // one box, held as page 1's
    return ValidPage(page) ? fields_[Index(page)][std::size_t(field)] : nullptr;
}

HWND ControlDirectory::Preview(int page) const { return ValidPage(page) ? previews_[Index(page)] : nullptr; }

HWND ControlDirectory::Group(int page) const { return ValidPage(page) ? groups_[Index(page)] : nullptr; }

const ControlSpec* ControlDirectory::SpecOf(HWND hwnd) const {
    auto it = byHandle_.find(hwnd);
    return it == byHandle_.end() ? nullptr : it->second;
}

}  // namespace tw::ui
