#include "ui/main_window/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "cfg/official_page_values.h"
#include "platform/dpi.h"
#include "platform/startup_timeline.h"
#include "platform/unique_handle.h"
#include "platform/work_area.h"
#include "ui/main_window/app_icon.h"
#include "ui/widgets/base_window.h"
#include "ui/widgets/colour_picker.h"
#include "ui/main_window/control_directory.h"
#include "ui/main_window/control_factory.h"
#include "ui/main_window/dpi_fonts.h"
#include "ui/widgets/gdi_object.h"
#include "ui/main_window/keyboard_focus.h"
#include "ui/main_window/lazy_pages.h"
#include "ui/widgets/layout_dpi.h"
#include "ui/widgets/link_label.h"
#include "ui/main_window/control_page_values.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/main_window/page_preview.h"
#include "ui/main_window/page_context_menu.h"
#include "ui/main_window/page_values_writer.h"
#include "ui/main_window/scheme_editor.h"
#include "ui/main_window/step_names.h"
#include "ui/main_window/shown_page_values.h"
#include "ui/widgets/preview_label.h"
#include "ui/main_window/system_menu.h"

namespace tw::ui {
namespace {

constexpr wchar_t kMainWindowClass[] = L"TintwrightMainWindow";
constexpr wchar_t kCaption[] = L"TintwrightBeta V1.1     问题与建议请反馈给作者";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

// Posted when a font is chosen from a list, so the preview reads the name the combo box
// puts into its edit field only after the notification. (LazyPages posts WM_APP + 2.)
constexpr UINT kListChosenMessage = WM_APP + 1;

// The keyboard shortcuts' commands, distinct from every control ID.
constexpr WORD kOpenSchemeShortcut = 0x7F01;
// Save as, undo and redo, handled by EditShortcut.
constexpr WORD kSaveAsShortcut = 0x7F02;
constexpr WORD kUndoShortcut = 0x7F03;
constexpr WORD kRedoShortcut = 0x7F04;
constexpr WORD kBattlePreviewShortcut = 0x7F05;

UniqueAcceleratorTable CreateShortcuts() {
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'O', kOpenSchemeShortcut},    {FVIRTKEY | FCONTROL, 'S', kSaveAsShortcut},
                    {FVIRTKEY | FCONTROL, 'Z', kUndoShortcut},          {FVIRTKEY | FCONTROL, 'Y', kRedoShortcut},
                    {FVIRTKEY | FCONTROL | FSHIFT, 'Z', kRedoShortcut}, {FVIRTKEY, VK_F5, kBattlePreviewShortcut}};
    return UniqueAcceleratorTable(CreateAcceleratorTableW(keys, int(std::size(keys))));
}

// Every file of a drop, in the order the shell lists them.
std::vector<std::wstring> DroppedFiles(HDROP drop) {
    std::vector<std::wstring> paths;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        std::wstring path(length + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, path.data(), length + 1));
        if (!path.empty()) paths.push_back(std::move(path));
    }
    return paths;
}

// The outer size at `dpi`: the scaled client area plus that DPI's frame.
SIZE OuterSizeAt(int dpi) {
    const SIZE client = BaseClientSize({kMainWindowWidth, kMainWindowHeight}, kWindowStyle);
    RECT outer{0, 0, ScaleToDpi(client.cx, dpi), ScaleToDpi(client.cy, dpi)};
    AdjustWindowRectForDpi(outer, kWindowStyle, 0, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

// Shift+F10 or the menu key.
bool IsContextMenuKey(const MSG& msg) {
    const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    return down && (msg.wParam == VK_APPS || (msg.wParam == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000)));
}

bool IsEditBox(HWND window) {
    wchar_t name[16] = {};
    return window && GetClassNameW(window, name, 16) && CompareStringOrdinal(name, -1, L"Edit", -1, TRUE) == CSTR_EQUAL;
}

RECT CentredIn(const RECT& work, SIZE size) {
    const int x = work.left + (work.right - work.left - size.cx) / 2;
    const int y = work.top + (work.bottom - work.top - size.cy) / 2;
    return {x, y, x + size.cx, y + size.cy};
}

}  // namespace

struct MainWindow::Impl : BaseWindow<MainWindow::Impl, StateOwner::Caller> {
    static constexpr const wchar_t* kClassName = kMainWindowClass;
    static void DescribeClass(WNDCLASSEXW& wc) {
        wc.hIcon = LoadAppIcon(wc.hInstance, false);
        wc.hIconSm = LoadAppIcon(wc.hInstance, true);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    }

    Impl(MainWindowHandler& handler, HINSTANCE instance) : handler(handler), instance(instance) {}

    MainWindowHandler& handler;
    const HINSTANCE instance;
    bool destroyedByOwner = false;  // set when the MainWindow object itself goes away
    UniqueAcceleratorTable shortcuts = CreateShortcuts();
    ControlDirectory controls;
    ControlPageValues reader{controls};
    LazyPages pages{controls, [this](int page) { CreateControls(page); },
                    [this](int page, const PageValues& values) { WriteScheme(page, values); }};
    int dpi = kBaseDpi;
    std::unique_ptr<WindowFonts> fonts;
    WindowIcons icons;
    HWND lastFocus = nullptr;  // the control to give the focus back to on reactivation
    // Every change of the scheme as an undoable step; see scheme_editor.h.
    SchemeEditor editor{controls,
                        {[this](int page) { return pages.Built(page); }, [this](int page) { pages.Ensure(page); },
                         [this](int page, const PageValues& values, FieldSet fields) {
                             WritePageValues(controls, page, values, fields);
                             UpdatePreview(page);
                         },
                         [this](int page, StyleField field) { SelectChangedPage(page, field); }},
                        [this](int page) { handler.OnSchemeChanged(page); }};
    ShownPageValues shown{reader, pages};

    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    bool CreateControls(int page);
    void WriteScheme(int page, const PageValues& scheme);
    void UpdatePreview(int page);
    void RestoreOfficialValues();
    void OnDpiChanged(int newDpi, const RECT& suggested);
    HWND ParentOf(const ControlSpec& def) const;
    void ShowPage(int page);
    int CurrentPage() const;
    void SwitchPage(int step);
    void FocusControl(HWND control);
    bool OnKey(const MSG& msg);
    void RememberFocus();
    void RestoreFocus();
    void OnCommand(int id, int code, HWND from);
    void OnFieldEvent(int page, StyleField field, int code);
    void OnRole(Role role, int code);
    LRESULT OnColourStatic(HDC dc, HWND control);
    bool OnSystemCommand(WPARAM wp);
    bool EditShortcut(int id);
    void SelectChangedPage(int page, StyleField field);
    void OnContextMenu(LPARAM point);
    void SpreadPageStyle(int page, StyleSpread spread);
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
// tab control and the bottom row), in the layout's order, at the window's DPI.
bool MainWindow::Impl::CreateControls(int page) {
    const ControlFonts view = fonts->View();
    for (const ControlSpec& def : MainWindowLayout()) {
        if (def.page != page) continue;
        HWND parent = ParentOf(def);
        HWND control = parent ? CreateMainWindowControl(def, parent, Hwnd(), instance, view, dpi) : nullptr;
        if (!control) return false;
        controls.Add(def, control);
    }
    return true;
}

void MainWindow::Impl::WriteScheme(int page, const PageValues& scheme) {
    WritePageValues(controls, page, scheme);
    UpdatePreview(page);
}

void MainWindow::Impl::UpdatePreview(int page) { UpdatePagePreview(controls, page); }

void MainWindow::Impl::RestoreOfficialValues() {
    editor.Change(StepKind::Restore, OfficialPageValues{}, [&] { pages.PutOfficialValues(); });
}

// Every control moves to its place at the new DPI and takes that DPI's fonts; the old fonts
// go once no control uses them. The window takes the rectangle the system suggests.
void MainWindow::Impl::OnDpiChanged(int newDpi, const RECT& suggested) {
    if (newDpi > 0 && newDpi != dpi) {
        auto newFonts = std::make_unique<WindowFonts>(newDpi);
        const ControlFonts view = newFonts->View();
        dpi = newDpi;
        SetLayoutDpi(Hwnd(), dpi);
        controls.ForEach([&](HWND control, const ControlSpec& def) { FitControlToDpi(def, control, view, dpi); });
        fonts = std::move(newFonts);
        icons.SetFor(Hwnd(), dpi);
    }
    SetWindowPos(Hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void MainWindow::Impl::ShowPage(int page) {
    pages.Ensure(page);
    for (int n = 1; n <= kPageCount; ++n)
        if (n != page && pages.Built(n)) ShowWindow(controls.Group(n), SW_HIDE);
    ShowWindow(controls.Group(page), SW_SHOW);
}

int MainWindow::Impl::CurrentPage() const { return int(SendMessageW(controls.Tab(), TCM_GETCURSEL, 0, 0)) + 1; }

// As a property sheet does: the next or previous page, wrapping, with the focus on its first control.
void MainWindow::Impl::SwitchPage(int step) {
    const int page = SteppedPage(CurrentPage(), step);
    SendMessageW(controls.Tab(), TCM_SETCURSEL, WPARAM(page - 1), 0);
    ShowPage(page);
    FocusControl(FirstControlOfPage(controls, page));
}

void MainWindow::Impl::FocusControl(HWND control) {
    if (!control) return;
    SetFocus(control);
    // As in a dialog, an edit box reached from the keyboard has its text selected.
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(control, EM_SETSEL, 0, -1);
}

// The keys the window handles itself before the dialog navigation sees them.
bool MainWindow::Impl::OnKey(const MSG& msg) {
    if (const int step = PageStepOf(msg)) {
        SwitchPage(step);
        return true;
    }
    if (IsContextMenuKey(msg)) {
        // An edit box keeps its own menu of cut, copy and paste.
        if (IsEditBox(GetFocus())) return false;
        OnContextMenu(-1);
        return true;
    }
    if (msg.message != WM_KEYDOWN) return false;
    const bool modified = (GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000);
    HWND focus = GetFocus();
    switch (msg.wParam) {
        case VK_TAB:
            if (modified) return false;
            FocusControl(NextInTabOrder(TabOrder(controls, CurrentPage()), focus, GetKeyState(VK_SHIFT) & 0x8000));
            return true;
        case VK_RETURN: {
            if (modified || !focus) return false;
            if (PressLink(focus)) return true;
            wchar_t name[16] = {};
            GetClassNameW(focus, name, 16);
            const LONG type = GetWindowLongW(focus, GWL_STYLE) & BS_TYPEMASK;
            if (CompareStringOrdinal(name, -1, L"Button", -1, TRUE) == CSTR_EQUAL &&
                (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)) {
                SendMessageW(focus, BM_CLICK, 0, 0);
                return true;
            }
            return false;
        }
        case VK_SPACE: return !modified && PressLink(focus);
        default: return false;
    }
}

void MainWindow::Impl::RememberFocus() {
    HWND focus = GetFocus();
    if (focus && IsChild(Hwnd(), focus)) lastFocus = focus;
}

void MainWindow::Impl::RestoreFocus() {
    const bool usable = lastFocus && IsWindow(lastFocus) && IsChild(Hwnd(), lastFocus) && IsWindowVisible(lastFocus) &&
                        IsWindowEnabled(lastFocus);
    if (usable) {
        SetFocus(lastFocus);
        return;
    }
    const std::vector<HWND> order = TabOrder(controls, CurrentPage());
    if (!order.empty()) SetFocus(order.front());
}

void MainWindow::Impl::OnFieldEvent(int page, StyleField field, int code) {
    editor.OnFieldEvent(page, field, code);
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
    if (refresh) UpdatePreview(page);
}

void MainWindow::Impl::OnRole(Role role, int code) {
    const bool clicked = code == BN_CLICKED;
    switch (role) {
        // The operations on every page find every page built.
        case Role::RestoreButton:
            if (!clicked) break;
            pages.EnsureAll();
            RestoreOfficialValues();
            break;
        case Role::SaveButton:
            if (!clicked) break;
            pages.EnsureAll();
            handler.Save();
            break;
        case Role::ApplyButton:
            if (!clicked) break;
            pages.EnsureAll();
            handler.Apply();
            break;
        case Role::BrowseButton:
            if (clicked) handler.Browse();
            break;
        case Role::UsageLink:
            if (code == kLinkPressed) handler.ShowUsage();
            break;
        case Role::FontPageLink:
            if (code == kLinkPressed) handler.OpenFontPage();
            break;
        case Role::None: break;
    }
}

void MainWindow::Impl::OnCommand(int id, int code, HWND from) {
    if (!from && code == 1 && id == kOpenSchemeShortcut) {
        handler.OpenSchemeFile();
        return;
    }
    if (!from && code == 1 && EditShortcut(id)) return;
    if (!from && code == 1 && id == kBattlePreviewShortcut) {
        handler.ShowBattlePreview();
        return;
    }
    // Only the directory's own controls speak; an ID alone could come from anywhere.
    const ControlSpec* control = from ? controls.SpecOf(from) : nullptr;
    if (!control) return;
    if (control->kind == ControlKind::PreviewLabel) {
        if (code == kPreviewLabelClicked) handler.ShowBattlePreview();
        return;
    }
    if (auto field = FieldOfId(id)) OnFieldEvent(field->page, field->field, code);
    else if (auto role = RoleOfId(id))
        OnRole(*role, code);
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
        case SystemCommand::OpenScheme: handler.OpenSchemeFile(); break;
        case SystemCommand::BattlePreview: handler.ShowBattlePreview(); break;
        case SystemCommand::LoadGameScheme:
            // The menu greys the item, but WM_SYSCOMMAND can arrive without the menu.
            if (IsWindowEnabled(controls.ApplyButton())) handler.LoadGameScheme();
            break;
        case SystemCommand::RestoreGameOriginal:
            if (handler.GameBackupExists()) handler.RestoreGameOriginal();
            break;
        case SystemCommand::SaveSchemeAs: EditShortcut(kSaveAsShortcut); break;
        case SystemCommand::Undo: EditShortcut(kUndoShortcut); break;
        case SystemCommand::Redo: EditShortcut(kRedoShortcut); break;
    }
    return true;
}

bool MainWindow::Impl::EditShortcut(int id) {
    switch (id) {
        case kSaveAsShortcut:
            pages.EnsureAll();
            handler.SaveSchemeAs();
            return true;
        case kUndoShortcut: editor.Undo(); return true;
        case kRedoShortcut: editor.Redo(); return true;
        default: return false;
    }
}

// An undo or redo of a step on another page shows that page; the focus, if it was on the
// page that goes out of sight, moves to the control that changed.
void MainWindow::Impl::SelectChangedPage(int page, StyleField field) {
    if (page == CurrentPage()) return;
    SendMessageW(controls.Tab(), TCM_SETCURSEL, WPARAM(page - 1), 0);
    ShowPage(page);
    HWND focus = GetFocus();
    if (!focus || !IsWindowVisible(focus)) FocusControl(controls.FieldControl(page, field));
}

// The page's own context menu; the menu's window is the main window, so it has the focus back after.
void MainWindow::Impl::OnContextMenu(LPARAM point) {
    const int page = CurrentPage();
    const std::optional<POINT> at = PageMenuPoint(controls.Group(page), controls.Tab(), point);
    if (!at) return;
    if (const std::optional<StyleSpread> spread = ChooseStyleSpread(Hwnd(), *at)) SpreadPageStyle(page, *spread);
}

// Every page is built first: each one takes the values.
void MainWindow::Impl::SpreadPageStyle(int page, StyleSpread spread) {
    pages.EnsureAll();
    const FilePageValues target = SpreadStyle(reader, page, spread);
    editor.Change(SpreadStepKind(spread), target, [&] {
        for (int n = 1; n <= kPageCount; ++n) WriteScheme(n, target);
    });
}

void MainWindow::Impl::OnSystemMenuOpening() {
    // Decided each time the menu opens: the game path and its folder change while the program runs.
    UpdateSchemeCommands(Hwnd(), IsWindowEnabled(controls.ApplyButton()) != FALSE, handler.GameBackupExists());
    const SchemeHistory& history = editor.History();
    UpdateEditCommands(Hwnd(), UndoItemText(history.NextUndo()), history.CanUndo(), RedoItemText(history.NextRedo()),
                       history.CanRedo());
}

LRESULT MainWindow::Impl::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (pages.OnMessage(Hwnd(), msg, wp)) return 0;
    if (msg == WM_TIMER && editor.OnTimer(wp)) return 0;
    switch (msg) {
        case WM_COMMAND: OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)); return 0;
        case kListChosenMessage:
            UpdatePreview(int(wp));
            editor.OnFontChosen(int(wp));
            return 0;
        case WM_CONTEXTMENU: OnContextMenu(lp); return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lp);
            if (header->hwndFrom == controls.Tab() && header->code == TCN_SELCHANGE)
                ShowPage(int(SendMessageW(header->hwndFrom, TCM_GETCURSEL, 0, 0)) + 1);
            // A right-click on a page's labels or group box reaches the tab control beneath,
            // which tells of it here instead of sending WM_CONTEXTMENU.
            if (header->hwndFrom == controls.Tab() && header->code == NM_RCLICK) {
                OnContextMenu(LPARAM(GetMessagePos()));
                return TRUE;
            }
            return 0;
        }
        case WM_CTLCOLORSTATIC: return OnColourStatic(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
        case WM_SYSCOMMAND:
            if (OnSystemCommand(wp)) return 0;
            break;
        case WM_INITMENUPOPUP:
            if (HIWORD(lp)) OnSystemMenuOpening();
            break;
        case WM_DROPFILES: {
            const HDROP drop = reinterpret_cast<HDROP>(wp);
            // A modal window (the usage window, a box, a dialog) disables this one; a drop
            // taken then would load behind it, and its box would enable this window early.
            const std::vector<std::wstring> paths =
                IsWindowEnabled(Hwnd()) ? DroppedFiles(drop) : std::vector<std::wstring>{};
            DragFinish(drop);
            if (!paths.empty()) handler.OpenDroppedFiles(paths);
            return 0;
        }
        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) {
                RememberFocus();
                break;
            }
            if (!HIWORD(wp)) RestoreFocus();  // not while minimised
            return 0;
        case WM_SETFOCUS: RestoreFocus(); return 0;
        case WM_DPICHANGED: OnDpiChanged(HIWORD(wp), *reinterpret_cast<const RECT*>(lp)); return 0;
        case WM_DESTROY:
            ClearLayoutDpi(Hwnd());
            if (!destroyedByOwner) handler.OnDestroyed();
            return 0;
        default: break;
    }
    return Default(msg, wp, lp);
}

std::unique_ptr<MainWindow> MainWindow::Create(HINSTANCE instance, MainWindowHandler& handler) {
    if (!Impl::Register(instance) || !RegisterColourPickerClass(instance) || !RegisterPreviewLabelClass(instance))
        return nullptr;

    auto impl = std::make_unique<Impl>(handler, instance);
    Impl* state = impl.get();
    std::unique_ptr<MainWindow> window(new MainWindow(std::move(impl)));

    // Sized for the DPI of the monitor it opens on, centred on that monitor's work area.
    HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    const RECT work = WorkAreaOf(monitor);
    int dpi = DpiOfMonitor(monitor);
    RECT place = CentredIn(work, OuterSizeAt(dpi));
    HWND hwnd = CreateWindowExW(0, kMainWindowClass, kCaption, kWindowStyle, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, nullptr, nullptr, instance, state);
    if (!hwnd) return nullptr;
    MarkStartupPhase("window created");
    // A process the system does not let scale per monitor gets another DPI for its window.
    if (const int windowDpi = DpiOfWindow(hwnd); windowDpi != dpi) {
        dpi = windowDpi;
        place = CentredIn(work, OuterSizeAt(dpi));
        SetWindowPos(hwnd, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    state->dpi = dpi;
    SetLayoutDpi(hwnd, dpi);
    state->fonts = std::make_unique<WindowFonts>(dpi);
    state->icons.SetFor(hwnd, dpi);
    // Before the first show: the tab control with every caption, the bottom row and page 1.
    if (!state->CreateControls(0)) return nullptr;  // the destructor destroys the window
    state->pages.Ensure(1);
    if (!state->controls.Group(1)) return nullptr;
    MarkStartupPhase("page 1 built");
    AddSchemeCommands(hwnd);
    DragAcceptFiles(hwnd, TRUE);
    handler.OnCreated(*window);
    state->editor.Start(hwnd);  // what the created event put in is where the history starts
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

int MainWindow::Dpi() const { return impl_->dpi; }

HWND MainWindow::GamePathBox() const { return impl_->controls.GamePathBox(); }

HWND MainWindow::ApplyButton() const { return impl_->controls.ApplyButton(); }

HWND MainWindow::FieldControl(StyleField field, int page) const { return impl_->controls.FieldControl(page, field); }

bool MainWindow::TranslateKeys(MSG& msg) {
    HWND window = impl_->Hwnd();
    if (!window || (msg.hwnd != window && !IsChild(window, msg.hwnd))) return false;
    if (impl_->shortcuts && TranslateAcceleratorW(window, impl_->shortcuts.get(), &msg)) return true;
    if (impl_->OnKey(msg)) return true;
    // The arrow keys move between the controls as in a dialog.
    return IsDialogMessageW(window, &msg) != FALSE;
}

HWND MainWindow::Control(std::string_view name) const { return impl_->controls.Find(name); }

const PageValues& MainWindow::Reader() {
    impl_->pages.EnsureAll();
    return impl_->reader;
}

const PageValues& MainWindow::ShownValues() const { return impl_->shown; }

int MainWindow::CurrentPage() const { return impl_->CurrentPage(); }

void MainWindow::BuildAllPages() { impl_->pages.EnsureAll(); }

bool MainWindow::PageBuilt(int page) const { return impl_->pages.Built(page); }

void MainWindow::BuildPagesWhenIdle() { impl_->pages.BuildWhenIdle(impl_->Hwnd()); }

void MainWindow::RestoreOfficialValues() { impl_->RestoreOfficialValues(); }

void MainWindow::LoadScheme(const PageValues& scheme) {
    impl_->editor.Change(StepKind::Load, scheme, [&] {
        impl_->pages.EnsureAll();
        for (int page = 1; page <= kPageCount; ++page) impl_->WriteScheme(page, scheme);
    });
}

void MainWindow::SpreadPageStyle(int page, StyleSpread spread) { impl_->SpreadPageStyle(page, spread); }

const SchemeHistory& MainWindow::History() const { return impl_->editor.History(); }

void MainWindow::AddFontNames(std::vector<std::string> names) { impl_->pages.AddFontNames(std::move(names)); }

void MainWindow::UpdatePreview(int page) { impl_->UpdatePreview(page); }

}  // namespace tw::ui
