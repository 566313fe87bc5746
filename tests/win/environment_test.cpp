// The test machine must look like the users' machines: a Chinese system code page.
#include <gtest/gtest.h>
#include <windows.h>

TEST(Environment, SystemCodePageIsGbk) { EXPECT_EQ(GetACP(), 936u); }
