#include "platform/wine.h"

#include <windows.h>

namespace tw {

// Wine's ntdll exports its version; Windows' never does.
bool RunningUnderWine() {
    static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

}  // namespace tw
