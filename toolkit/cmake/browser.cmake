# The file prompt and directory browser, and the pattern picker.
target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../file_prompt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../dir_browser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../pattern_picker.cpp)

add_executable(toolkit_browser_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/file_prompt_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/pattern_picker_test.cpp)
target_link_libraries(toolkit_browser_tests PRIVATE toolkit pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(toolkit_browser_tests)
