#pragma once
// Counts the GDI objects and device contexts the program creates and releases while the
// counter lives, by routing the creating and releasing functions through counters. It works
// where GetGuiResources reports nothing (Wine returns 0 for it).

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/win/import_route.h"

namespace tw::test {

class GdiObjectCounter {
public:
    GdiObjectCounter() {
        Route<&CreateFontIndirectA>("gdi32.dll", "CreateFontIndirectA");
        Route<&CreateFontIndirectW>("gdi32.dll", "CreateFontIndirectW");
        Route<&CreateCompatibleDC>("gdi32.dll", "CreateCompatibleDC");
        Route<&CreateCompatibleBitmap>("gdi32.dll", "CreateCompatibleBitmap");
        Route<&CreateDIBSection>("gdi32.dll", "CreateDIBSection");
        Route<&CreatePatternBrush>("gdi32.dll", "CreatePatternBrush");
        Route<&CreateSolidBrush>("gdi32.dll", "CreateSolidBrush");
        Route<&GetDC>("user32.dll", "GetDC");
        Route<&DeleteObject>("gdi32.dll", "DeleteObject");
        Route<&DeleteDC>("gdi32.dll", "DeleteDC");
        Route<&ReleaseDC>("user32.dll", "ReleaseDC");
        State() = {};
    }
    GdiObjectCounter(const GdiObjectCounter&) = delete;
    GdiObjectCounter& operator=(const GdiObjectCounter&) = delete;

    // Objects and DCs created minus those released since the counter was made.
    long Balance() const { return State().live; }
    long Created() const { return State().created; }

    // Whether the executable imports the function, so that its calls are counted.
    bool Counts(const std::string& function) const {
        for (const auto& [name, route] : routes_)
            if (name == function && route->Active()) return true;
        return false;
    }

private:
    struct Tally {
        long live = 0;
        long created = 0;
    };
    static Tally& State() {
        static Tally counts;
        return counts;
    }

    // The system's function of each counted kind, kept while routed.
    template <auto Function>
    static inline decltype(Function) real = nullptr;

    template <auto Function, class Result, class... Args>
    static Result WINAPI Counted(Args... args) {
        const Result result = real<Function>(args...);
        if constexpr (std::is_same_v<Result, BOOL> || std::is_same_v<Result, int>) {
            if (result) --State().live;  // a release that succeeded
        } else if (result) {
            ++State().live;
            ++State().created;
        }
        return result;
    }

    template <auto Function, class Result, class... Args>
    void RouteAs(const char* dll, const char* name, Result(WINAPI*)(Args...)) {
        auto route = std::make_unique<ImportRoute>(dll, name, &Counted<Function, Result, Args...>);
        real<Function> = route->template Real<decltype(Function)>();
        routes_.emplace_back(name, std::move(route));
    }
    template <auto Function>
    void Route(const char* dll, const char* name) {
        RouteAs<Function>(dll, name, Function);
    }

    std::vector<std::pair<std::string, std::unique_ptr<ImportRoute>>> routes_;
};

}  // namespace tw::test
