#pragma once
// Sole owner of one window-system handle, given back by its kind's own call when replaced
// or destroyed. One template; each kind names its release call once, below.

#include <windows.h>
#include <uxtheme.h>

#include <utility>

namespace tw {

template <class Handle, class Release>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

    // Takes the new handle first, then releases the old one.
    void reset(Handle handle = nullptr) {
        Handle old = std::exchange(handle_, handle);
        if (old) Release{}(old);
    }

private:
    Handle handle_ = nullptr;
};

struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DestroyIconHandle {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct CloseThemeHandle {
    void operator()(HTHEME theme) const { CloseThemeData(theme); }
};
struct DestroyAcceleratorHandle {
    void operator()(HACCEL table) const { DestroyAcceleratorTable(table); }
};
struct DeleteMemoryDc {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

using UniqueIcon = UniqueHandle<HICON, DestroyIconHandle>;
using UniqueTheme = UniqueHandle<HTHEME, CloseThemeHandle>;
using UniqueAcceleratorTable = UniqueHandle<HACCEL, DestroyAcceleratorHandle>;
// A DC made with CreateCompatibleDC; one from GetDC belongs to WindowDc (dc_scope.h).
using UniqueMemoryDc = UniqueHandle<HDC, DeleteMemoryDc>;

}  // namespace tw
