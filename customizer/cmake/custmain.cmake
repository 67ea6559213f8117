# The customizer's start-up, command line, main menu and commands, the program itself
# and its tests.
target_sources(customizer_lib PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/command_line.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/customizer_main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/main_menu.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/menu_commands.cpp)

add_executable(customizer ${CMAKE_CURRENT_SOURCE_DIR}/program_main.cpp)
target_link_libraries(customizer PRIVATE customizer_lib pc98_video)

add_executable(customizer_main_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/command_line_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/startup_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/main_menu_test.cpp)
target_link_libraries(customizer_main_tests PRIVATE customizer_lib pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(customizer_main_tests)
