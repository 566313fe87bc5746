#pragma once
// Counts the GDI objects and device contexts the program creates and releases, by routing
// the executable's imports of the creating and deleting functions through counters while
// the counter lives. It works where GetGuiResources reports nothing (Wine returns 0).

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace tw::test {

class GdiObjectCounter {
public:
    GdiObjectCounter() {
        Route("gdi32.dll", "CreateFontIndirectA", &CreateFontIndirectACounted, &real_.createFontA);
        Route("gdi32.dll", "CreateFontIndirectW", &CreateFontIndirectWCounted, &real_.createFontW);
        Route("gdi32.dll", "CreateCompatibleDC", &CreateCompatibleDCCounted, &real_.createCompatibleDc);
        Route("gdi32.dll", "CreateCompatibleBitmap", &CreateCompatibleBitmapCounted, &real_.createBitmap);
        Route("gdi32.dll", "CreateDIBSection", &CreateDIBSectionCounted, &real_.createDibSection);
        Route("gdi32.dll", "CreatePatternBrush", &CreatePatternBrushCounted, &real_.createPatternBrush);
        Route("gdi32.dll", "CreateSolidBrush", &CreateSolidBrushCounted, &real_.createSolidBrush);
        Route("gdi32.dll", "DeleteObject", &DeleteObjectCounted, &real_.deleteObject);
        Route("gdi32.dll", "DeleteDC", &DeleteDCCounted, &real_.deleteDc);
        Route("user32.dll", "GetDC", &GetDCCounted, &real_.getDc);
        Route("user32.dll", "ReleaseDC", &ReleaseDCCounted, &real_.releaseDc);
        Live() = 0;
    }
    ~GdiObjectCounter() {
        for (const Patch& patch : patches_) Write(patch.slot, patch.original);
    }
    GdiObjectCounter(const GdiObjectCounter&) = delete;
    GdiObjectCounter& operator=(const GdiObjectCounter&) = delete;

    // Objects and DCs created minus those released since the counter was made.
    long Balance() const { return Live(); }
    long Created() const { return CreatedCount(); }

    // Whether the executable imports the function, so that its calls are counted.
    bool Counts(const char* function) const {
        for (const Patch& patch : patches_)
            if (patch.function == function) return true;
        return false;
    }

private:
    struct Patch {
        std::string function;
        void** slot;
        void* original;
    };
    struct Real {
        decltype(&CreateFontIndirectA) createFontA;
        decltype(&CreateFontIndirectW) createFontW;
        decltype(&CreateCompatibleDC) createCompatibleDc;
        decltype(&CreateCompatibleBitmap) createBitmap;
        decltype(&CreateDIBSection) createDibSection;
        decltype(&CreatePatternBrush) createPatternBrush;
        decltype(&CreateSolidBrush) createSolidBrush;
        decltype(&DeleteObject) deleteObject;
        decltype(&DeleteDC) deleteDc;
        decltype(&GetDC) getDc;
        decltype(&ReleaseDC) releaseDc;
    };
    static inline Real real_{};

    static long& Live() {
        static long live = 0;
        return live;
    }
    static long& CreatedCount() {
        static long created = 0;
        return created;
    }
    template <class Handle>
    static Handle Count(Handle handle) {
        if (handle) ++Live(), ++CreatedCount();
        return handle;
    }
    static BOOL Uncount(BOOL released) {
        if (released) --Live();
        return released;
    }

    static HFONT WINAPI CreateFontIndirectACounted(const LOGFONTA* f) { return Count(real_.createFontA(f)); }
    static HFONT WINAPI CreateFontIndirectWCounted(const LOGFONTW* f) { return Count(real_.createFontW(f)); }
    static HDC WINAPI CreateCompatibleDCCounted(HDC dc) { return Count(real_.createCompatibleDc(dc)); }
    static HBITMAP WINAPI CreateCompatibleBitmapCounted(HDC dc, int w, int h) {
        return Count(real_.createBitmap(dc, w, h));
    }
    static HBITMAP WINAPI CreateDIBSectionCounted(HDC dc, const BITMAPINFO* bi, UINT usage, void** bits,
                                                  HANDLE section, DWORD offset) {
        return Count(real_.createDibSection(dc, bi, usage, bits, section, offset));
    }
    static HBRUSH WINAPI CreatePatternBrushCounted(HBITMAP b) { return Count(real_.createPatternBrush(b)); }
    static HBRUSH WINAPI CreateSolidBrushCounted(COLORREF c) { return Count(real_.createSolidBrush(c)); }
    static BOOL WINAPI DeleteObjectCounted(HGDIOBJ o) { return Uncount(real_.deleteObject(o)); }
    static BOOL WINAPI DeleteDCCounted(HDC dc) { return Uncount(real_.deleteDc(dc)); }
    static HDC WINAPI GetDCCounted(HWND w) { return Count(real_.getDc(w)); }
    static int WINAPI ReleaseDCCounted(HWND w, HDC dc) { return Uncount(real_.releaseDc(w, dc)); }

    static void Write(void** slot, void* value) {
        DWORD old = 0;
        VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &old);
        *slot = value;
        VirtualProtect(slot, sizeof(*slot), old, &old);
    }

    // Every import slot of the executable that holds the function now calls the counter.
    template <class Function>
    void Route(const char* dll, const char* name, Function counted, Function* real) {
        auto* target = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(dll), name));
        *real = reinterpret_cast<Function>(target);
        if (!target) return;
        auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (!imports.VirtualAddress) return;
        for (auto* desc = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
             desc->Name; ++desc) {
            for (auto** slot = reinterpret_cast<void**>(base + desc->FirstThunk); *slot; ++slot) {
                if (*slot != target) continue;
                patches_.push_back({name, slot, target});
                Write(slot, reinterpret_cast<void*>(counted));
            }
        }
    }

    std::vector<Patch> patches_;
};

}  // namespace tw::test
