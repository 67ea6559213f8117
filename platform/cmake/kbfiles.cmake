# Keyboard and beeper, file names and paths, directory listing and sorting, numbers.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../keyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../directory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../numbers.cpp)

add_executable(platform_kbfiles_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/keyboard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/paths_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/directory_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/numbers_test.cpp)
target_link_libraries(platform_kbfiles_tests PRIVATE platform kavro_testsupport GTest::gtest_main)
gtest_discover_tests(platform_kbfiles_tests DISCOVERY_TIMEOUT 60)
