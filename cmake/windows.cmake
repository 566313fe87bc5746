# Cross build for Windows: the program, its window-system code and the tests that run under Wine.
enable_language(RC)

# ctest runs the Windows executables under Wine, in a prefix of this build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tools/wine-run --prefix ${CMAKE_BINARY_DIR}/wineprefix)

set(TW_WIN_DEFINITIONS UNICODE _UNICODE NOMINMAX WINVER=0x0601 _WIN32_WINNT=0x0601 _WIN32_IE=0x0800)
set(TW_WIN_LIBS comctl32 comdlg32 gdi32 user32 uxtheme shell32 shlwapi ole32 oleaut32 uuid advapi32 windowscodecs gdiplus)
set(TW_STATIC_LINK -static -static-libgcc -static-libstdc++)

target_compile_definitions(tw_core PUBLIC ${TW_WIN_DEFINITIONS})

# Everything that touches the window system, the registry or the file system, minus the entry point.
file(GLOB TW_WIN_SOURCES CONFIGURE_DEPENDS platform/*.cpp ui/widgets/*.cpp ui/main_window/*.cpp ui/app/*.cpp)
list(REMOVE_ITEM TW_WIN_SOURCES ${CMAKE_SOURCE_DIR}/ui/app/app_main.cpp)
add_library(tw_win STATIC ${TW_WIN_SOURCES})
target_link_libraries(tw_win PUBLIC tw_core ${TW_WIN_LIBS})

# Resources (pictures, icon, manifest, version) go into every executable that shows windows.
# The manifest and the version resource take their version from project() in CMakeLists.txt.
set(TW_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
configure_file(ui/app/version.h.in ${CMAKE_BINARY_DIR}/generated/tw_version.h @ONLY)
configure_file(ui/app/Tintwright.manifest.in ${CMAKE_BINARY_DIR}/generated/Tintwright.manifest @ONLY)
file(GLOB TW_RESOURCES CONFIGURE_DEPENDS ui/app/*.rc)
set_source_files_properties(${TW_RESOURCES} PROPERTIES
  INCLUDE_DIRECTORIES "${CMAKE_BINARY_DIR}/generated;${CMAKE_SOURCE_DIR}/ui/app"
  OBJECT_DEPENDS "${CMAKE_BINARY_DIR}/generated/tw_version.h;${CMAKE_BINARY_DIR}/generated/Tintwright.manifest;${CMAKE_SOURCE_DIR}/ui/app/tintwright.ico;${CMAKE_SOURCE_DIR}/ui/app/preview.jpg;${CMAKE_SOURCE_DIR}/ui/app/preview@2x.jpg")

add_executable(Tintwright WIN32 ui/app/app_main.cpp ${TW_RESOURCES})
target_link_libraries(Tintwright PRIVATE tw_win)
# The release program ships without symbols: about a third of the size.
target_link_options(Tintwright PRIVATE -municode -mwindows ${TW_STATIC_LINK} $<$<CONFIG:Release>:-s>)

# GoogleTest for Windows, built from Debian's sources.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(GLOB TW_WIN_TESTS CONFIGURE_DEPENDS tests/win/*.cpp)
add_executable(tw_win_tests ${TW_WIN_TESTS} ${TW_RESOURCES})
target_link_libraries(tw_win_tests PRIVATE tw_win gtest)
target_link_options(tw_win_tests PRIVATE -municode ${TW_STATIC_LINK})
# Wine reaches the results folder through its drive for the host's root; the test script adds
# up the cases from there. The tests share one process: each Wine start costs seconds.
add_test(NAME win_tests COMMAND tw_win_tests --gtest_output=xml:Z:${CMAKE_BINARY_DIR}/test-results/win_tests.xml)
set_tests_properties(win_tests PROPERTIES TIMEOUT 900)

file(GLOB TW_WIN_BENCHES CONFIGURE_DEPENDS bench/win/*.cpp)
foreach(src ${TW_WIN_BENCHES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(bench_${name} EXCLUDE_FROM_ALL ${src} ${TW_RESOURCES})
  target_link_libraries(bench_${name} PRIVATE tw_win)
  target_link_options(bench_${name} PRIVATE -municode ${TW_STATIC_LINK})
endforeach()

# Helper of tools/screenshot.sh: shows pages of the running window and saves them as PNGs.
add_executable(tw_shot EXCLUDE_FROM_ALL tools/win/shot.cpp)
target_compile_definitions(tw_shot PRIVATE ${TW_WIN_DEFINITIONS})
target_include_directories(tw_shot PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tw_shot PRIVATE tw_warnings comctl32 gdi32 user32 ole32 windowscodecs)
target_link_options(tw_shot PRIVATE -municode ${TW_STATIC_LINK})

# Battle-preview frames rendered offscreen, as PNG files: tools/make-battle-gif.sh joins them.
add_executable(tw_battle_frames EXCLUDE_FROM_ALL tools/win/battle_frames.cpp ${TW_RESOURCES})
target_link_libraries(tw_battle_frames PRIVATE tw_win)
target_link_options(tw_battle_frames PRIVATE -municode ${TW_STATIC_LINK})

# The tests read the version resource back and compare it with the build's version.
target_link_libraries(tw_win_tests PRIVATE version)
target_compile_definitions(tw_win_tests PRIVATE TW_EXPECTED_VERSION=L"${TW_VERSION_QUAD}"
                                                TW_EXPECTED_VERSION_NARROW="${TW_VERSION_QUAD}"
                                                TW_EXPECTED_MAJOR_MINOR=L"${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")

# Data files of the tests, reached through Wine's drive for the host's root.
target_compile_definitions(tw_win_tests PRIVATE TW_TEST_DATA_DIR="Z:${CMAKE_SOURCE_DIR}/tests/data")

# The window and start-up benchmarks start the real program.
add_dependencies(bench_window_bench Tintwright)
add_dependencies(bench_startup Tintwright)
add_dependencies(bench_lazy_pages_bench Tintwright)

# Programs the start-up benchmarks launch: the program with its start-up phases recorded and
# the first-paint floor it is compared with, window-subsystem programs like the program itself.
add_executable(Tintwright_timeline WIN32 EXCLUDE_FROM_ALL ui/app/app_main.cpp bench/win/launched/record_timeline.cpp
                                         ${TW_RESOURCES})
add_executable(Tintwright_floor WIN32 EXCLUDE_FROM_ALL bench/win/launched/first_paint_floor.cpp ${TW_RESOURCES})
foreach(launched Tintwright_timeline Tintwright_floor)
  target_link_libraries(${launched} PRIVATE tw_win)
  target_link_options(${launched} PRIVATE -municode -mwindows ${TW_STATIC_LINK} $<$<CONFIG:Release>:-s>)
endforeach()
add_dependencies(bench_startup_timeline Tintwright Tintwright_timeline Tintwright_floor)
add_dependencies(bench_lazy_pages_bench Tintwright_floor)
