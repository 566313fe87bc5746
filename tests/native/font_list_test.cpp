/*
 * Tests OrderFontList, which turns the reported font names into the shown list. The list is
 * reversed, and each run of equal neighbouring names is cut to one. Names that are empty or longer
 * than 31 bytes are left out before runs are merged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfg/font_list.h"

namespace tw {
namespace {

using Names = std::vector<std::string>;

// Names are compared byte for byte, so a case change or a leading "@" makes a different name. Only
// neighbours merge, never equal names that stand apart.
TEST(OrderFontList, ReversesAndKeepsOneOfEachRunOfNeighbours) {
    struct Case {
        const char* what;
        Names reported, listed;
    };
    const std::string song = "\xCB\xCE\xCC\xE5";  // 宋体
    const Case cases[] = {
        {"nothing reported", {}, {}},
        {"one name", {"Arial"}, {"Arial"}},
        {"reversed, not sorted", {"B", "C", "A"}, {"A", "C", "B"}},
        {"one face for several character sets", {"Arial", "Arial", "Arial", song, song}, {song, "Arial"}},
        {"equal names apart both stay", {"Arial", "Tahoma", "Arial"}, {"Arial", "Tahoma", "Arial"}},
        {"vertical faces stay", {song, "@" + song}, {"@" + song, song}},
        {"case matters", {"arial", "Arial"}, {"Arial", "arial"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OrderFontList(c.reported), c.listed);
    }
}

TEST(OrderFontList, LeavesOutNamesNoFaceNameCanHold) {
    // 31 bytes is the longest name kept and 32 the shortest dropped.
    const std::string longest(31, 'x'), tooLong(32, 'y');
    // Reversal puts the 31-byte name first, and the empty and 32-byte names are gone.
    EXPECT_EQ(OrderFontList({"A", tooLong, "", longest}), (Names{longest, "A"}));
    // A left-out name between two equal ones makes them neighbours.
    EXPECT_EQ(OrderFontList({"A", tooLong, "A"}), (Names{"A"}));
}

}  // namespace
}  // namespace tw
