#pragma once
// The one way the program's own window classes hold their state. The state is bound to
// the window on WM_NCCREATE, the first message that carries the creation parameters, and
// unbound on WM_NCDESTROY, the last message a window gets; each class is registered once.
//
// A class derives as `struct Palette : BaseWindow<Palette> { ... }` and provides
//   static constexpr const wchar_t* kClassName;
//   LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);   // Default() for the rest
// and optionally `static void DescribeClass(WNDCLASSEXW&)` for its class styles, brush and
// cursor. With StateOwner::Window the window makes its state on WM_NCCREATE from the
// CREATESTRUCTW (so the class needs a constructor taking it) and deletes it after
// WM_NCDESTROY. With StateOwner::Caller the creator hands the state in as the creation
// parameter and keeps owning it; the window only forgets it.

#include <windows.h>

namespace tw::ui {

enum class StateOwner { Window, Caller };

template <class Derived, StateOwner Owner = StateOwner::Window>
class BaseWindow {
public:
    // Registers the class the first time; later calls only report that it exists.
    static bool Register(HINSTANCE instance) {
        if (atom_) return true;
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = Proc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = Derived::kClassName;
        if constexpr (requires { Derived::DescribeClass(wc); }) Derived::DescribeClass(wc);
        atom_ = RegisterClassExW(&wc);
        if (!atom_ && GetLastError() == ERROR_CLASS_ALREADY_EXISTS)
            atom_ = ATOM(GetClassInfoExW(instance, Derived::kClassName, &wc));
        return atom_ != 0;
    }

    // The state of a window of this class; nullptr for any other window, so functions that
    // take a window from outside can check what they were given.
    static Derived* From(HWND hwnd) {
        if (!hwnd || !atom_ || GetClassLongPtrW(hwnd, GCW_ATOM) != atom_) return nullptr;
        return reinterpret_cast<Derived*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }

    HWND Hwnd() const { return hwnd_; }

protected:
    BaseWindow() = default;
    ~BaseWindow() = default;
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    LRESULT Default(UINT msg, WPARAM wp, LPARAM lp) const { return DefWindowProcW(hwnd_, msg, wp, lp); }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_NCCREATE) {
            const auto& create = *reinterpret_cast<const CREATESTRUCTW*>(lp);
            Derived* made = nullptr;
            if constexpr (Owner == StateOwner::Window) made = new Derived(create);
            else
                made = static_cast<Derived*>(create.lpCreateParams);
            if (!made) return FALSE;
            made->hwnd_ = hwnd;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(made));
        }
        auto* self = reinterpret_cast<Derived*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        // Messages before WM_NCCREATE (WM_GETMINMAXINFO of a top-level window) find no state.
        if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
        if (msg != WM_NCDESTROY) return self->HandleMessage(msg, wp, lp);

        const LRESULT result = self->HandleMessage(msg, wp, lp);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        if constexpr (Owner == StateOwner::Window) delete self;
        return result;
    }

    HWND hwnd_ = nullptr;
    static inline ATOM atom_ = 0;
};

}  // namespace tw::ui
