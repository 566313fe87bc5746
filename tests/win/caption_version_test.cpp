// The caption's version is fixed text ("V1.1"); the build's version is set in CMakeLists.txt.
// This test fails when one moves without the other.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/text.h"
#include "platform/window_text.h"
#include "tests/win/main_window_fixture.h"

namespace tw::test {
namespace {

using CaptionVersionTest = MainWindowTest;

TEST_F(CaptionVersionTest, TheCaptionNamesTheBuildsMajorAndMinorVersion) {
    const std::wstring caption = WindowText(W().Hwnd());
    const std::wstring expected = std::wstring(L"TintwrightBeta V") + TW_EXPECTED_MAJOR_MINOR + L" ";
    EXPECT_EQ(caption.rfind(expected, 0), 0u) << NarrowUtf8(caption) << " does not begin with the version of "
                                              << "project() in CMakeLists.txt, " << NarrowUtf8(expected);
}

}  // namespace
}  // namespace tw::test
