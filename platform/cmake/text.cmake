# Text screen modes and cursor, text output, Shift-JIS text and cells.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../text_mode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../text_output.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../sjis.cpp)

add_executable(platform_text_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/text_mode_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/text_output_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/sjis_test.cpp)
target_link_libraries(platform_text_tests PRIVATE platform kavro_testsupport GTest::gtest_main)
gtest_discover_tests(platform_text_tests)
