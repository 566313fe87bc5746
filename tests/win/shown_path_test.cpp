// Paths as the boxes show them: the apply target formed from the game-path box reads with
// one kind of separator, and the start of a network path survives.
#include <gtest/gtest.h>

#include <string>

#include "cfg/file_actions.h"
#include "platform/text.h"
#include "ui/app/shown_path.h"

namespace tw::ui {
namespace {

TEST(ShownPath, OneKindOfSeparatorAndNoDoubledOne) {
    struct Case {
        std::wstring box, shown;
    };
    const Case cases[] = {
        {L"C:\\LOL", L"C:\\LOL\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg"},
        {L"D:\\", L"D:\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg"},
        {L"C:\\LOL/", L"C:\\LOL\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg"},
        {L"", L"\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg"},
        {L"\\\\server\\share\\LOL", L"\\\\server\\share\\LOL\\Game\\DATA\\CFG\\defaults\\GamePermanent.cfg"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownPath(GameCfgPath(c.box)), c.shown) << NarrowUtf8(c.box);
}

}  // namespace
}  // namespace tw::ui
