#include <gtest/gtest.h>

#include <string>

#include "cfg/game_path.h"

namespace tw {
namespace {

TEST(RemoveLauncherPart, LeavesTheGameFolder) {
    struct Case {
        std::string recorded, folder;
    };
    const Case cases[] = {
        {"D:\\Games\\LOL\\TCLS\\Client.exe", "D:\\Games\\LOL"},
        {"D:\\\xD3\xCE\xCF\xB7\\\xD3\xA2\xD0\xDB\xC1\xAA\xC3\xCB\\TCLS\\Client.exe",  // D:\游戏\英雄联盟
         "D:\\\xD3\xCE\xCF\xB7\\\xD3\xA2\xD0\xDB\xC1\xAA\xC3\xCB"},
        {"C:\\LOL\\tcls\\client.EXE", "C:\\LOL"},                  // any letter case
        {"C:\\A\\TCLS\\Client.exe\\TCLS\\Client.exe", "C:\\A"},    // twice in a row
        {"C:\\A\\TCLS\\Client.exeX\\TCLS\\Client.exe", "C:\\AX"},  // twice, apart
        {"\\TCLS\\Client.exe", ""},                                // alone
        {"\"C:\\LOL\\TCLS\\Client.exe\"", "\"C:\\LOL\""},          // quotes stay
        {"C:\\LOL\\TCLS\\Client.exe ", "C:\\LOL "},                // no trimming
        {"C:\\LOL\\TCLS\\Client.ex", "C:\\LOL\\TCLS\\Client.ex"},  // cut short: no match
        {"C:\\LOL", "C:\\LOL"},
        {"C:/LOL/TCLS/Client.exe", "C:/LOL/TCLS/Client.exe"},  // separators must be backslashes
        {"", ""},
        // 籠 is 0xBB 0x5C: its second byte is a backslash, yet no occurrence starts inside it.
        {"D:\\\xBB\x5CTCLS\\Client.exe", "D:\\\xBB\x5CTCLS\\Client.exe"},
        // The same bytes behind a single-byte character are a real occurrence.
        {"D:\\a\x5CTCLS\\Client.exe", "D:\\a"},
        // 0x80 and 0xFF are not GBK lead bytes, so the backslash after them starts an occurrence.
        {"D:\\\x80\\TCLS\\Client.exe", "D:\\\x80"},
        {"D:\\\xFF\\TCLS\\Client.exe", "D:\\\xFF"},
        // A lead byte at the very end is kept alone.
        {"D:\\TCLS\\Client.exe\xD3", "D:\xD3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded);
        EXPECT_EQ(RemoveLauncherPart(c.recorded), c.folder);
    }
}

TEST(RemoveLauncherPart, ContinuesBehindARemovedOccurrence) {
    // Removing one occurrence joins "\TCLS\Cl" and "ient.exe" into a new one, which stays.
    EXPECT_EQ(RemoveLauncherPart("\\TCLS\\Cl\\TCLS\\Client.exeient.exe"), "\\TCLS\\Client.exe");
}

TEST(ApplyAllowed, DiscoveryRefusesOnlyTheNotFoundMessage) {
    const std::string notFound = "\xC3\xBB\xD3\xD0";
    EXPECT_FALSE(ApplyAllowedAfterDiscovery(notFound, notFound));
    EXPECT_TRUE(ApplyAllowedAfterDiscovery("", notFound));
    EXPECT_TRUE(ApplyAllowedAfterDiscovery(notFound + " ", notFound));
    EXPECT_TRUE(ApplyAllowedAfterDiscovery("C:\\LOL", notFound));
}

TEST(ApplyAllowed, BrowseRefusesOnlyTheEmptyBox) {
    EXPECT_FALSE(ApplyAllowedAfterBrowse(""));
    EXPECT_TRUE(ApplyAllowedAfterBrowse(" "));
    EXPECT_TRUE(ApplyAllowedAfterBrowse("C:\\"));
}

}  // namespace
}  // namespace tw
