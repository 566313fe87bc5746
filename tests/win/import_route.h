#pragma once
// Sends the test executable's calls of one imported system function to a stand-in for as
// long as the route lives, by rewriting the executable's import slots for it. The program's
// own code is linked into the executable, so its calls take the route too.

#include <windows.h>

#include <vector>

namespace tw::test {

class ImportRoute {
public:
    // Routes calls of dll!name to standIn; Real() keeps the system's function.
    template <class Function>
    ImportRoute(const char* dll, const char* name, Function standIn)
        : real_(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(dll), name))) {
        if (!real_) return;
        auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (!imports.VirtualAddress) return;
        for (auto* desc = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); desc->Name;
             ++desc) {
            for (auto** slot = reinterpret_cast<void**>(base + desc->FirstThunk); *slot; ++slot) {
                if (*slot != real_) continue;
                slots_.push_back(slot);
                Write(slot, reinterpret_cast<void*>(standIn));
            }
        }
    }
    ~ImportRoute() {
        for (void** slot : slots_) Write(slot, real_);
    }
    ImportRoute(const ImportRoute&) = delete;
    ImportRoute& operator=(const ImportRoute&) = delete;

    // Whether the executable imports the function, so that the route is taken at all.
    bool Active() const { return !slots_.empty(); }

    template <class Function>
    Function Real() const {
        return reinterpret_cast<Function>(real_);
    }

private:
    static void Write(void** slot, void* value) {
        DWORD old = 0;
        VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &old);
        *slot = value;
        VirtualProtect(slot, sizeof(*slot), old, &old);
    }

    void* real_;
    std::vector<void**> slots_;
};

}  // namespace tw::test
