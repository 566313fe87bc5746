/*
 * Checks that IsDeviceName accepts reserved device names in any letter case, with or without
 * extensions, trailing dots or a space before the dot, and after any folder or drive prefix, while
 * it rejects near-misses, a device name used as a folder, and empty paths.
 */
#include <gtest/gtest.h>

#include "cfg/device_name.h"

namespace tw {
namespace {

TEST(DeviceName, TheReservedNamesWithOrWithoutAnExtensionInAnyFolder) {
    for (const wchar_t* path :
         {L"nul", L"NUL.cfg", L"C:\\game\\con.cfg", L"D:/x/prn.cfg", L"aux", L"Aux.tar.gz", L"com1", L"COM9.cfg",
          L"lpt1.txt", L"LPT9", L"C:nul", L"nul .cfg", L"conout$", L"CONIN$.cfg", L"com\u00B9.cfg", L"nul."})
        EXPECT_TRUE(IsDeviceName(path)) << path;
    for (const wchar_t* path : {L"null.cfg", L"console.cfg", L"com0", L"com10.cfg", L"lpt", L"C:\\nul\\a.cfg",
                                L"my nul.cfg", L"GamePermanent.cfg", L"", L"C:\\", L"nulx", L"xnul.cfg", L".nul"})
        EXPECT_FALSE(IsDeviceName(path)) << path;
}

}  // namespace
}  // namespace tw
