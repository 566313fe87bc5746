#pragma once
// Sole owner of one window-system handle, given back by its kind's own call when replaced
// or destroyed. One template; each kind names its release call once, below (the GDI objects
// in ui/widgets/gdi_object.h).

#include <windows.h>
#include <uxtheme.h>

#include <utility>

namespace tw {

template <class Handle, auto Release>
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
        if (old) Release(old);
    }

private:
    Handle handle_ = nullptr;
};

using UniqueIcon = UniqueHandle<HICON, &DestroyIcon>;
using UniqueTheme = UniqueHandle<HTHEME, &CloseThemeData>;
using UniqueAcceleratorTable = UniqueHandle<HACCEL, &DestroyAcceleratorTable>;
// A DC made with CreateCompatibleDC; one from GetDC belongs to WindowDc (dc_scope.h).
using UniqueMemoryDc = UniqueHandle<HDC, &DeleteDC>;
using UniqueRegistryKey = UniqueHandle<HKEY, &RegCloseKey>;

}  // namespace tw
