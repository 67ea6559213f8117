# Running programs on the machine: input scripts and text dumps, and their tests.
target_sources(pc98 PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/script.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/text_dump.cpp
)

add_executable(pc98_runner_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/script_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/text_dump_test.cpp
)
target_link_libraries(pc98_runner_tests PRIVATE pc98 GTest::gtest_main)
gtest_discover_tests(pc98_runner_tests DISCOVERY_TIMEOUT 60)
