# The shell, the pointer and the hex-digit field shared by the pattern editors.
target_sources(patterns_common PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/editor_shell.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/editor_cursor.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hex_field.cpp)

add_executable(patterns_common_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/editor_cursor_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/editor_shell_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/hex_field_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/shell_texts_test.cpp)
target_link_libraries(patterns_common_tests PRIVATE patterns_common pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(patterns_common_tests)
