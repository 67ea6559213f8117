# The console, the keyboard, INT 18h and the text display ports.
target_sources(pc98 PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/console_extension.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/console_output.cpp
)

add_executable(pc98_console_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/console_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/keyboard_test.cpp
)
target_link_libraries(pc98_console_tests PRIVATE pc98 kavro_testsupport GTest::gtest_main)
gtest_discover_tests(pc98_console_tests DISCOVERY_TIMEOUT 60)

# Not a test: the process time of empty keyboard polls, run by hand.
add_executable(pc98_console_bench ${CMAKE_CURRENT_SOURCE_DIR}/console_bench.cpp)
target_link_libraries(pc98_console_bench PRIVATE pc98)
