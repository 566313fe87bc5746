#pragma once
// The same binding for the window system's own controls that the program extends (the
// links, the page group boxes, the size boxes): they keep their class, so that they draw,
// answer and are coloured as the system's controls do, and get a state of ours through the
// common controls' subclassing. The state is made when attached and deleted on the
// control's WM_NCDESTROY.
//
// A subclass derives as `struct Link : WindowSubclass<Link> { ... }` and provides
//   LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);   // Default() for the rest

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <utility>

namespace tw::ui {

template <class Derived>
class WindowSubclass {
public:
    // Makes the state and subclasses the control; nullptr when the control cannot be subclassed.
    template <class... Args>
    static Derived* Attach(HWND hwnd, Args&&... args) {
        auto state = std::make_unique<Derived>(std::forward<Args>(args)...);
        state->hwnd_ = hwnd;
        if (!hwnd || !SetWindowSubclass(hwnd, Proc, kId, reinterpret_cast<DWORD_PTR>(state.get()))) return nullptr;
        return state.release();
    }

    // The state of a control subclassed this way, else nullptr.
    // The subclass answers a question only it understands: the message names this kind of
    // subclass by its procedure, which every other window passes to its default handling (0).
    static Derived* From(HWND hwnd) {
        if (!hwnd) return nullptr;
        return reinterpret_cast<Derived*>(SendMessageW(hwnd, StateQuery(), reinterpret_cast<WPARAM>(&Proc), 0));
    }

    HWND Hwnd() const { return hwnd_; }

protected:
    WindowSubclass() = default;
    ~WindowSubclass() = default;
    WindowSubclass(const WindowSubclass&) = delete;
    WindowSubclass& operator=(const WindowSubclass&) = delete;

    LRESULT Default(UINT msg, WPARAM wp, LPARAM lp) const { return DefSubclassProc(hwnd_, msg, wp, lp); }

private:
    static constexpr UINT_PTR kId = 1;

    static UINT StateQuery() {
        static const UINT message = RegisterWindowMessageW(L"TintwrightSubclassState");
        return message;
    }

    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
        auto* self = reinterpret_cast<Derived*>(ref);
        if (msg == StateQuery() && wp == reinterpret_cast<WPARAM>(&Proc)) return reinterpret_cast<LRESULT>(self);
        if (msg != WM_NCDESTROY) return self->HandleMessage(msg, wp, lp);
        RemoveWindowSubclass(hwnd, Proc, kId);
        delete self;
        return DefSubclassProc(hwnd, msg, wp, lp);
    }

    HWND hwnd_ = nullptr;
};

}  // namespace tw::ui
