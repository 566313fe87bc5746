// Registers the shared main window, so it is destroyed once all tests have run.
#include "tests/win/main_window_fixture.h"

namespace {
[[maybe_unused]] testing::Environment* const kSharedWindow =
    testing::AddGlobalTestEnvironment(new tw::test::SharedMainWindow);
}
