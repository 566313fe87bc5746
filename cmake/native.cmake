# Native (Linux) build: the portable core and its unit tests.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB TW_NATIVE_TESTS CONFIGURE_DEPENDS tests/native/*.cpp)
add_executable(tw_native_tests ${TW_NATIVE_TESTS})
target_link_libraries(tw_native_tests PRIVATE tw_core GTest::gtest GTest::gtest_main)
target_compile_definitions(tw_native_tests PRIVATE TW_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
# Each GoogleTest program writes its results where the test script adds up the cases.
add_test(NAME native_tests COMMAND tw_native_tests --gtest_brief=0
                                   --gtest_output=xml:${CMAKE_BINARY_DIR}/test-results/native_tests.xml)

# Benchmarks print figures on request; they are not part of the test suite.
file(GLOB TW_NATIVE_BENCHES CONFIGURE_DEPENDS bench/native/*.cpp)
foreach(src ${TW_NATIVE_BENCHES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(bench_${name} EXCLUDE_FROM_ALL ${src})
  target_link_libraries(bench_${name} PRIVATE tw_core)
endforeach()

# The ui/ folders include only downwards: app → main_window → widgets.
add_test(NAME ui_include_layers COMMAND bash ${CMAKE_SOURCE_DIR}/tools/check-include-layers.sh)

# The C++ sources are formatted as .clang-format says.
add_test(NAME source_format COMMAND bash ${CMAKE_SOURCE_DIR}/tools/format.sh --check)
