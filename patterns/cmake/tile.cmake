# The hatch tile shared by both pattern editors' screens, and the tile-pattern editor:
# its model, screen, handlers and files, the program tileedit and its tests.
target_sources(patterns_common PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/hatch_tile.cpp)

add_library(tile_editor STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tile_model.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tile_files.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tile_glyphs.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tile_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tile_keys.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tile_mouse.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tile_commands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tile_main.cpp)
target_link_libraries(tile_editor PUBLIC patterns_common)

add_executable(tileedit ${CMAKE_CURRENT_SOURCE_DIR}/tile/tileedit.cpp)
target_link_libraries(tileedit PRIVATE tile_editor pc98_video)

add_executable(tile_editor_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tests/tile_model_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tests/tile_files_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tests/tile_editor_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tile/tests/tileedit_program_test.cpp)
target_link_libraries(tile_editor_tests PRIVATE tile_editor pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(tile_editor_tests)
