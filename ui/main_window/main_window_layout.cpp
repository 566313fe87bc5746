/*
 * Builds the main window's whole control list once, as data. A tab control comes first. Then, for
 * each page, comes its group box, followed by every table row whose page mask includes that page.
 * The window's bottom row of path box, buttons and links comes last. FromRow turns a page row into
 * a ControlSpec for one page. MainWindowLayout caches the list, and ControlRectAt scales one
 * spec's 96-DPI rectangle for placing it.
 */
#include "ui/main_window/main_window_layout.h"

#include <array>

#include "platform/dpi.h"

namespace tw::ui {
namespace {

using F = StyleField;
using K = ControlKind;

// Set of pages, one bit per page number.
using PageMask = std::uint32_t;
// Bit N stands for page N, so bit 0 is never used: P(3) is binary 1000.
constexpr PageMask P(int page) { return PageMask(1u) << page; }
// For 21 pages, (1 << 22) - 1 sets bits 0 to 21, and clearing bit 0 leaves exactly pages 1 to 21.
// kPageCount + 1 must stay below 32 for the shift to fit the mask.
constexpr PageMask kAllPages = ((PageMask(1u) << (kPageCount + 1)) - 1) & ~PageMask(1u);
constexpr PageMask kPage1 = P(1);
// Every page except page 1.
constexpr PageMask kEventPages = kAllPages & ~kPage1;
// The event pages that also carry a decay label and box; the other event pages show only the
// priority.
constexpr PageMask kDecayEventPages = P(2) | P(3) | P(12) | P(21);

using NameOf = std::string (*)(int page);

// One control that recurs on a set of pages. Either `field` names it by the page value it
// holds, or `nameOf` gives its name.
struct PageRow {
    K kind;
    // When set, FromRow names the control through ControlName and never calls nameOf, so those
    // rows leave nameOf null.
    std::optional<F> field;
    NameOf nameOf;
    int x, y, width, height;
    std::string_view text;  // the page's sample text when empty on a preview label
    PageMask pages;
    // Both masks default to 0, so a row is shown and enabled on each of its pages unless a page is
    // listed here.
    PageMask disabledOn = 0;
    PageMask hiddenOn = 0;
};

// Appends the decimal number to the prefix, as in prefix "X" and number 3 giving "X3".
std::string Numbered(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

// The priority labels are numbered one below their page, except page 2's.
std::string PriorityLabelName(int page) { return Numbered("标签6_", page == 2 ? 2 : page - 1); }

// Covers the five pages whose rows use a decay label: page 1 and the four pages of
// kDecayEventPages. Any other page number gets the page-21 name.
std::string DecayLabelName(int page) {
    switch (page) {
        case 1: return "标签7_1";
        case 2: return "标签7_23";
        case 3: return "标签7_2";
        case 12: return "标签7_11";
        default: return "标签7_20";  // page 21
    }
}

// Rows expand in table order, which is also each page's creation order. Two rows may share a field
// on disjoint masks, as the outline rows do for page 1 and the event pages, so each page still
// gets one control per field. The shadow picker is disabled on every page. Page 1's priority box
// is hidden and disabled, and page 2's priority box is disabled.
const std::array<PageRow, 25> kPageRows = {{
    {K::Label, {}, [](int n) { return Numbered("标签1_", n); }, 7, 19, 73, 23, "字体名称:", kAllPages},
    {K::ComboBox, F::FontName, nullptr, 83, 19, 86, 23, "Arial", kAllPages},
    {K::CheckBox, F::Bold, nullptr, 186, 19, 56, 23, "粗体", kAllPages},
    {K::CheckBox, F::Italic, nullptr, 266, 19, 56, 23, "斜体", kAllPages},
    {K::Label, {}, [](int n) { return Numbered("标签2_", n); }, 346, 19, 73, 23, "字体大小:\r\n", kAllPages},
    {K::SizeEdit, F::FontSize, nullptr, 415, 19, 40, 20, "", kAllPages},
    {K::Label, {}, [](int n) { return Numbered("标签3_", n); }, 465, 19, 73, 23, "字体颜色:\r\n", kAllPages},
    {K::ColourPicker, F::Color, nullptr, 534, 19, 86, 23, "", kAllPages},
    {K::Label, {}, [](int n) { return Numbered("标签4_", n); }, 622, 19, 73, 23, "阴影颜色:\r\n", kAllPages},
    {K::ColourPicker, F::ShadowColor, nullptr, 689, 18, 86, 23, "", kAllPages, kAllPages},
    {K::CheckBox, F::Outline, nullptr, 5, 50, 83, 23, "字体轮廓", kPage1},
    {K::CheckBox, F::Outline, nullptr, 5, 50, 83, 23, "字体描边", kEventPages},
    {K::Label, {}, [](int n) { return Numbered("标签5_", n); }, 104, 50, 73, 23, "轮廓颜色:\r\n", kPage1},
    {K::Label, {}, [](int n) { return Numbered("标签5_", n); }, 104, 50, 73, 23, "描边颜色:\r\n", kEventPages},
    {K::ColourPicker, F::OutlineColor, nullptr, 172, 50, 86, 23, "", kAllPages},
    // Page 1's second row: decay and scroll speed in their own places, the priority box hidden.
    {K::Label, {}, DecayLabelName, 271, 50, 70, 23, "衰减时间:\r\n", kPage1},
    {K::Edit, F::Decay, nullptr, 340, 50, 49, 20, "", kPage1},
    {K::Label, {}, [](int) { return std::string("标签7_22"); }, 398, 50, 70, 23, "滚动速度:\r\n", kPage1},
    {K::Edit, F::ScrollSpeed, nullptr, 472, 50, 47, 20, "", kPage1},
    {K::Edit, F::Priority, nullptr, 616, 56, 47, 20, "", kPage1, kPage1, kPage1},
    // The event pages' second row.
    {K::Label, {}, PriorityLabelName, 272, 50, 59, 23, "优先级:\r\n", kEventPages},
    {K::Edit, F::Priority, nullptr, 325, 50, 47, 20, "", kEventPages, P(2)},
    {K::Label, {}, DecayLabelName, 387, 50, 70, 23, "衰减时间:\r\n", kDecayEventPages},
    {K::Edit, F::Decay, nullptr, 457, 50, 58, 20, "", kDecayEventPages},
    {K::PreviewLabel, {}, PreviewLabelName, 5, 81, 767, 169, "", kAllPages},
}};

ControlSpec FromRow(const PageRow& row, int page) {
    ControlSpec def{};
    def.kind = row.kind;
    def.field = row.field;
    // A row without a field must have a nameOf, or this call goes through a null pointer.
    def.name = row.field ? ControlName(*row.field, page) : row.nameOf(page);
    def.parent = ParentKind::PageGroup;
    def.page = page;
    def.x = row.x;
    def.y = row.y;
    def.width = row.width;
    def.height = row.height;
    // A preview label always takes its page's sample text, whatever the row's text holds.
    def.text = row.kind == K::PreviewLabel ? std::string(Page(page).sample) : std::string(row.text);
    // For page 1's priority row, hiddenOn is kPage1, so P(1) & kPage1 is nonzero and visible is
    // false. On any other page the AND is 0.
    def.visible = (row.hiddenOn & P(page)) == 0;
    def.enabled = (row.disabledOn & P(page)) == 0;
    return def;
}

// Page-less controls placed on the window itself: page 0, no field, always visible. The braced
// list must follow ControlSpec's member order.
ControlSpec WindowControl(K kind, std::string name, int x, int y, int width, int height, std::string text,
                          Role role = Role::None, bool enabled = true, COLORREF linkColour = 0) {
    return {kind,  std::move(name), ParentKind::Window, 0,    std::nullopt, x,    y,
            width, height,          std::move(text),    true, enabled,      role, linkColour};
}

std::vector<ControlSpec> BuildLayout() {
    std::vector<ControlSpec> specs;
    // The tab control is created first, since each page's group box is placed on it.
    specs.push_back(WindowControl(K::Tab, "选择夹1", 0, 0, 800, 312, ""));
    for (const FloatTextPage& page : Pages()) {
        const int n = page.number;
        // Only the current page's group box is shown; page 1 is current at start.
        specs.push_back(
            {K::GroupBox, GroupBoxName(n), ParentKind::Tab, n, std::nullopt, 11, 46, 777, 258, "", n == 1, true});
        // A page takes only the rows whose mask has its bit, in the table's order.
        for (const PageRow& row : kPageRows)
            if (row.pages & P(n)) specs.push_back(FromRow(row, n));
    }
    specs.push_back(WindowControl(K::Label, "标签4", 8, 332, 72, 24, "游戏路径:"));
    // Created disabled, so the path is shown but not typed into.
    specs.push_back(WindowControl(K::Edit, "编辑框_游戏路径", 83, 332, 197, 25, "", Role::None, false));
    specs.push_back(WindowControl(K::PushButton, "按钮_浏览", 287, 331, 80, 25, "浏览", Role::BrowseButton));
    specs.push_back(WindowControl(K::PushButton, "按钮_还原官方值", 407, 322, 120, 40, "还原颜色方案为官方值",
                                  Role::RestoreButton));
    specs.push_back(WindowControl(K::PushButton, "按钮_保存方案", 536, 322, 120, 40, "生成颜色方案文件到软件所在目录",
                                  Role::SaveButton));
    specs.push_back(WindowControl(K::PushButton, "按钮_直接应用方案", 665, 322, 120, 40, "直接应用颜色方案到游戏",
                                  Role::ApplyButton));
    specs.push_back(WindowControl(K::Link, "超级链接框1", 1, 369, 783, 16, "点击查看使用说明", Role::UsageLink, true,
                                  RGB(0, 0, 255)));
    specs.push_back(WindowControl(K::Link, "超级链接框2", 0, 393, 783, 16,
                                  "分享给大家一些好看的字体,点击下载【全部已修改LOL能用哦】", Role::FontPageLink, true,
                                  RGB(255, 0, 255)));
    return specs;
}

}  // namespace

// RECT holds left, top, right and bottom, so the right and bottom edges are scaled positions, and
// the width is their difference after scaling.
RECT ControlRectAt(const ControlSpec& def, int dpi) {
    // Both edges are scaled, so neighbours that touch at 96 DPI still touch.
    return {ScaleToDpi(def.x, dpi), ScaleToDpi(def.y, dpi), ScaleToDpi(def.x + def.width, dpi),
            ScaleToDpi(def.y + def.height, dpi)};
}

// A function-local static is initialised once, on the first call, even across threads. Every later
// call returns the same vector, which lives until the program exits.
const std::vector<ControlSpec>& MainWindowLayout() {
    static const std::vector<ControlSpec> layout = BuildLayout();
    return layout;
}

}  // namespace tw::ui
