# The start-up, screen and operation environment screens with their option lists, and
# their tests.
target_sources(customizer_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../env_screen_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../startup_env_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../startup_env_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../screen_env_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../screen_env_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../operation_env_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../operation_env_screen.cpp)

add_executable(customizer_screnv_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/startup_env_screen_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/screen_env_screen_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/operation_env_screen_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/env_lists_test.cpp)
target_link_libraries(customizer_screnv_tests PRIVATE customizer_lib pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(customizer_screnv_tests DISCOVERY_TIMEOUT 60)
