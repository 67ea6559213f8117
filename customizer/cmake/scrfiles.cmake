# The file-name screen and the function-key screen with its function names, and their
# tests.
target_sources(customizer_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../file_names_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../function_keys_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../function_names.cpp)

add_executable(customizer_scrfiles_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/file_names_screen_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/function_keys_screen_test.cpp)
target_link_libraries(customizer_scrfiles_tests PRIVATE customizer_lib pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(customizer_scrfiles_tests DISCOVERY_TIMEOUT 60)
