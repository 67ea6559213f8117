# The line-pattern editor: its model, screen, handlers and files, the program lineedit
# and its tests.
add_library(line_editor STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/line/line_model.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/line/line_files.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/line/line_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/line/line_handlers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/line/line_main.cpp)
target_link_libraries(line_editor PUBLIC patterns_common)

add_executable(lineedit ${CMAKE_CURRENT_SOURCE_DIR}/line/lineedit.cpp)
target_link_libraries(lineedit PRIVATE line_editor pc98_video)

add_executable(line_editor_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/line/tests/line_files_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/line/tests/line_editor_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/line/tests/lineedit_program_test.cpp)
target_link_libraries(line_editor_tests PRIVATE line_editor pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(line_editor_tests)
