#include "ui/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "cfg/official_reader.h"
#include "ui/base_window.h"
#include "ui/colour_picker.h"
#include "ui/control_directory.h"
#include "ui/control_factory.h"
#include "ui/font_lists.h"
#include "ui/gdi_object.h"
#include "ui/link_label.h"
#include "ui/live_control_reader.h"
#include "ui/main_window_layout.h"
#include "ui/page_preview.h"
#include "ui/page_values_writer.h"
#include "ui/preview_label.h"
#include "ui/start_up.h"
#include "ui/system_menu.h"

namespace tw::ui {
namespace {

constexpr wchar_t kMainWindowClass[] = L"TintwrightMainWindow";
constexpr wchar_t kCaption[] = L"TintwrightBeta V1.1     问题与建议请反馈给作者";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

// Posted when a font is chosen from a list, so the preview reads the name the combo box
// puts into its edit field only after the notification.
constexpr UINT kListChosenMessage = WM_APP + 1;

// Posted to build the next page not yet built while the program waits for input.
constexpr UINT kBuildNextPageMessage = WM_APP + 2;
// Lets pending input and painting go first before the next page is built.
constexpr UINT_PTR kBuildLaterTimer = 1;

// The keyboard shortcuts' command, distinct from every control ID.
constexpr WORD kOpenSchemeShortcut = 0x7F01;

// Sole owner of the window's shortcut table.
struct AcceleratorTable {
    HACCEL handle = nullptr;
    AcceleratorTable() {
        ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'O', kOpenSchemeShortcut}};
        handle = CreateAcceleratorTableW(keys, int(std::size(keys)));
    }
    ~AcceleratorTable() {
        if (handle) DestroyAcceleratorTable(handle);
    }
    AcceleratorTable(const AcceleratorTable&) = delete;
    AcceleratorTable& operator=(const AcceleratorTable&) = delete;
};

// The first file of a drop; the others are ignored, as one scheme fills the pages.
std::wstring FirstDroppedFile(HDROP drop) {
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    const UINT copied = DragQueryFileW(drop, 0, path.data(), length + 1);
    path.resize(copied);
    return path;
}

POINT CentredOnWorkArea(int width, int height) {
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {work.left + (work.right - work.left - width) / 2, work.top + (work.bottom - work.top - height) / 2};
}

}  // namespace

struct MainWindow::Impl : BaseWindow<MainWindow::Impl, StateOwner::Caller> {
    static constexpr const wchar_t* kClassName = kMainWindowClass;
    static void DescribeClass(WNDCLASSEXW& wc) {
        wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    }

    MainWindowHandler* handler = nullptr;
    bool destroyedByOwner = false;  // set when the MainWindow object itself goes away
    AcceleratorTable shortcuts;
    ControlDirectory controls;
    LiveControlReader reader{controls};
    UniqueFont fieldFont;
    MainWindow* owner = nullptr;
    HINSTANCE instance = nullptr;

    // Pages are built when first needed, as a property sheet does. A page not yet built
    // holds nothing: when built it takes what every page would hold now, which only the
    // official values and the font list can have changed.
    std::array<bool, kPageCount + 1> built{};
    int builtCount = 0;
    bool unbuiltPagesOfficial = false;      // a restore has run since the window was created
    std::vector<std::string> pendingFonts;  // the font list, kept until the last page is built
    bool fontsPending = false;

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    bool CreateControls(int page);
    void EnsurePage(int page);
    void WriteScheme(int page, const ControlReader& scheme);
    void BuildAllPages();
    void BuildNextPageWhenIdle();
    HWND ParentOf(const ControlSpec& def) const;
    void ShowPage(int page);
    void OnCommand(int id, int code, HWND from);
    void OnFieldEvent(int page, StyleField field, int code);
    void OnRole(Role role, int code);
    LRESULT OnColourStatic(HDC dc, HWND control);
    bool OnSystemCommand(WPARAM wp);
    void OnSystemMenuOpening();
};

HWND MainWindow::Impl::ParentOf(const ControlSpec& def) const {
    switch (def.parent) {
        case ParentKind::Window: return Hwnd();
        case ParentKind::Tab: return controls.Tab();
        case ParentKind::PageGroup: return controls.Group(def.page);
    }
    return Hwnd();
}

// Creates the layout's controls of one page, or with page 0 the window's own controls (the
// tab control and the bottom row), in the layout's order.
bool MainWindow::Impl::CreateControls(int page) {
    if (!fieldFont) fieldFont = CreateFieldFont();
    const ControlFonts fonts{fieldFont.get(), static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))};
    for (const ControlSpec& def : MainWindowLayout()) {
        if (def.page != page) continue;
        HWND parent = ParentOf(def);
        HWND control = parent ? CreateMainWindowControl(def, parent, Hwnd(), instance, fonts) : nullptr;
        if (!control) return false;
        controls.Add(def, control);
    }
    return true;
}

void MainWindow::Impl::EnsurePage(int page) {
    if (page < 1 || page > kPageCount || built[std::size_t(page)]) return;
    built[std::size_t(page)] = true;
    ++builtCount;
    CreateControls(page);  // a page that fails part-way keeps what could be made
    if (unbuiltPagesOfficial) WriteScheme(page, OfficialReader{});
    if (fontsPending) {
        const HWND box = controls.FieldControl(page, StyleField::FontName);
        ui::AddFontNames(std::span<const HWND>(&box, 1), pendingFonts);
    }
    if (builtCount == kPageCount) {
        fontsPending = false;
        std::vector<std::string>().swap(pendingFonts);
    }
}

void MainWindow::Impl::WriteScheme(int page, const ControlReader& scheme) {
    WritePageValues(controls, page, scheme);
    owner->UpdatePreview(page);
}

void MainWindow::Impl::BuildAllPages() {
    for (int page = 1; page <= kPageCount; ++page) EnsurePage(page);
}

// One page per call, then the next call is queued behind whatever input arrived meanwhile:
// posted messages come before input, so while input waits the next page waits for a timer.
void MainWindow::Impl::BuildNextPageWhenIdle() {
    int next = 1;
    while (next <= kPageCount && built[std::size_t(next)]) ++next;
    if (next > kPageCount) return;
    if (HIWORD(GetQueueStatus(QS_INPUT | QS_PAINT))) {
        SetTimer(Hwnd(), kBuildLaterTimer, USER_TIMER_MINIMUM, nullptr);
        return;
    }
    EnsurePage(next);
    if (builtCount < kPageCount) PostMessageW(Hwnd(), kBuildNextPageMessage, 0, 0);
}

void MainWindow::Impl::ShowPage(int page) {
    EnsurePage(page);
    for (int n = 1; n <= kPageCount; ++n)
        if (n != page && built[std::size_t(n)]) ShowWindow(controls.Group(n), SW_HIDE);
    ShowWindow(controls.Group(page), SW_SHOW);
}

void MainWindow::Impl::OnFieldEvent(int page, StyleField field, int code) {
    bool refresh = false;
    switch (field) {
        case StyleField::FontName:
            if (code == CBN_SELENDOK) PostMessageW(Hwnd(), kListChosenMessage, WPARAM(page), 0);
            refresh = code == CBN_EDITCHANGE || code == CBN_CLOSEUP;
            break;
        case StyleField::Bold:
        case StyleField::Italic: refresh = code == BN_CLICKED; break;
        case StyleField::FontSize: refresh = code == EN_CHANGE; break;
        case StyleField::Color: refresh = code == kPickerColourChosen; break;
        default: break;  // the other values have no events
    }
    if (refresh) owner->UpdatePreview(page);
}

void MainWindow::Impl::OnRole(Role role, int code) {
    const bool clicked = code == BN_CLICKED;
    switch (role) {
        // The operations on every page find every page built.
        case Role::RestoreButton:
            if (!clicked) break;
            BuildAllPages();
            owner->RestoreOfficialValues();
            break;
        case Role::SaveButton:
            if (!clicked) break;
            BuildAllPages();
            handler->Save();
            break;
        case Role::ApplyButton:
            if (!clicked) break;
            BuildAllPages();
            handler->Apply();
            break;
        case Role::BrowseButton:
            if (clicked) handler->Browse();
            break;
        case Role::UsageLink:
            if (code == kLinkPressed) handler->ShowUsage();
            break;
        case Role::FontPageLink:
            if (code == kLinkPressed) handler->OpenFontPage();
            break;
        case Role::None: break;
    }
}

void MainWindow::Impl::OnCommand(int id, int code, HWND from) {
    if (!from && code == 1 && id == kOpenSchemeShortcut) {
        handler->OpenSchemeFile();
        return;
    }
    // Only the directory's own controls speak; an ID alone could come from anywhere.
    if (!from || !controls.SpecOf(from)) return;
    if (auto field = FieldOfId(id)) OnFieldEvent(field->page, field->field, code);
    else if (auto role = RoleOfId(id)) OnRole(*role, code);
}

LRESULT MainWindow::Impl::OnColourStatic(HDC dc, HWND control) {
    const ControlSpec* def = controls.SpecOf(control);
    const std::optional<COLORREF> link = LinkTextColour(control);
    const bool label = def && (def->kind == ControlKind::Label || def->kind == ControlKind::CheckBox);
    if (!link && !label) return Default(WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(control));
    SetTextColor(dc, link ? *link : RGB(0, 0, 0));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

bool MainWindow::Impl::OnSystemCommand(WPARAM wp) {
    const std::optional<SystemCommand> command = SchemeCommandOf(wp);
    if (!command) return false;
    switch (*command) {
        case SystemCommand::OpenScheme: handler->OpenSchemeFile(); break;
        case SystemCommand::LoadGameScheme:
            // The menu greys the item, but WM_SYSCOMMAND can arrive without the menu.
            if (IsWindowEnabled(controls.ApplyButton())) handler->LoadGameScheme();
            break;
        case SystemCommand::RestoreGameOriginal:
            if (handler->GameBackupExists()) handler->RestoreGameOriginal();
            break;
    }
    return true;
}

void MainWindow::Impl::OnSystemMenuOpening() {
    // Decided each time the menu opens: the game path and its folder change while the program runs.
    UpdateSchemeCommands(Hwnd(), IsWindowEnabled(controls.ApplyButton()) != FALSE,
                         handler->GameBackupExists());
}

LRESULT MainWindow::Impl::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
            OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
            return 0;
        case kListChosenMessage:
            if (owner) owner->UpdatePreview(int(wp));
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lp);
            if (header->hwndFrom == controls.Tab() && header->code == TCN_SELCHANGE)
                ShowPage(int(SendMessageW(header->hwndFrom, TCM_GETCURSEL, 0, 0)) + 1);
            return 0;
        }
        case kBuildNextPageMessage:
            BuildNextPageWhenIdle();
            return 0;
        case WM_TIMER:
            if (wp != kBuildLaterTimer) break;
            KillTimer(Hwnd(), kBuildLaterTimer);
            PostMessageW(Hwnd(), kBuildNextPageMessage, 0, 0);
            return 0;
        case WM_CTLCOLORSTATIC:
            return OnColourStatic(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
        case WM_SYSCOMMAND:
            if (OnSystemCommand(wp)) return 0;
            break;
        case WM_INITMENUPOPUP:
            if (HIWORD(lp)) OnSystemMenuOpening();
            break;
        case WM_DROPFILES: {
            const HDROP drop = reinterpret_cast<HDROP>(wp);
            const std::wstring path = FirstDroppedFile(drop);
            DragFinish(drop);
            if (!path.empty()) handler->OpenDroppedFile(path);
            return 0;
        }
        case WM_DESTROY:
            if (!destroyedByOwner) handler->OnDestroyed();
            return 0;
        default:
            break;
    }
    return Default(msg, wp, lp);
}

std::unique_ptr<MainWindow> MainWindow::Create(HINSTANCE instance, MainWindowHandler& handler) {
    if (!Impl::Register(instance) || !RegisterColourPickerClass(instance) || !RegisterPreviewLabelClass(instance))
        return nullptr;

    auto impl = std::make_unique<Impl>();
    impl->handler = &handler;
    Impl* state = impl.get();
    std::unique_ptr<MainWindow> window(new MainWindow(std::move(impl)));
    state->owner = window.get();

    const POINT place = CentredOnWorkArea(kMainWindowWidth, kMainWindowHeight);
    HWND hwnd = CreateWindowExW(0, kMainWindowClass, kCaption, kWindowStyle, place.x, place.y, kMainWindowWidth,
                                kMainWindowHeight, nullptr, nullptr, instance, state);
    if (!hwnd) return nullptr;
    // Before the first show: the tab control with every caption, the bottom row and page 1.
    state->instance = instance;
    if (!state->CreateControls(0)) return nullptr;  // the destructor destroys the window
    state->EnsurePage(1);
    if (!state->controls.Group(1)) return nullptr;
    AddSchemeCommands(hwnd);
    DragAcceptFiles(hwnd, TRUE);
    handler.OnCreated(*window);
    return window;
}

MainWindow::MainWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

MainWindow::~MainWindow() {
    if (impl_->Hwnd()) {
        // Destroying the window from here is no request of the user's to end the program.
        impl_->destroyedByOwner = true;
        DestroyWindow(impl_->Hwnd());
    }
}

HWND MainWindow::Hwnd() const { return impl_->Hwnd(); }

HWND MainWindow::GamePathBox() const { return impl_->controls.GamePathBox(); }

HWND MainWindow::ApplyButton() const { return impl_->controls.ApplyButton(); }

HWND MainWindow::FieldControl(StyleField field, int page) const { return impl_->controls.FieldControl(page, field); }

bool MainWindow::TranslateKeys(MSG& msg) {
    HWND window = impl_->Hwnd();
    if (!window || (msg.hwnd != window && !IsChild(window, msg.hwnd))) return false;
    if (impl_->shortcuts.handle && TranslateAcceleratorW(window, impl_->shortcuts.handle, &msg)) return true;
    // Tab and the arrow keys move between the controls as in a dialog.
    return IsDialogMessageW(window, &msg) != FALSE;
}

HWND MainWindow::Control(std::string_view name) const { return impl_->controls.Find(name); }

const ControlReader& MainWindow::Reader() {
    impl_->BuildAllPages();
    return impl_->reader;
}

void MainWindow::BuildAllPages() { impl_->BuildAllPages(); }

bool MainWindow::PageBuilt(int page) const {
    return page >= 1 && page <= kPageCount && impl_->built[std::size_t(page)];
}

void MainWindow::BuildPagesWhenIdle() { PostMessageW(impl_->Hwnd(), kBuildNextPageMessage, 0, 0); }

void MainWindow::RestoreOfficialValues() {
    for (int page = 1; page <= kPageCount; ++page)
        if (impl_->built[std::size_t(page)]) impl_->WriteScheme(page, OfficialReader{});
    impl_->unbuiltPagesOfficial = true;
}

void MainWindow::LoadScheme(const ControlReader& scheme) {
    impl_->BuildAllPages();
    for (int page = 1; page <= kPageCount; ++page) impl_->WriteScheme(page, scheme);
}

void MainWindow::AddFontNames(std::vector<std::string> names) {
    std::vector<HWND> boxes;
    for (int page = 1; page <= kPageCount; ++page) boxes.push_back(impl_->controls.FieldControl(page, StyleField::FontName));
    ui::AddFontNames(boxes, names);
    if (impl_->builtCount < kPageCount) {
        impl_->pendingFonts.insert(impl_->pendingFonts.end(), names.begin(), names.end());
        impl_->fontsPending = true;
    }
}

void MainWindow::UpdatePreview(int page) { UpdatePagePreview(impl_->controls, page); }

}  // namespace tw::ui
