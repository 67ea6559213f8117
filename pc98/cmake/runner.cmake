# Running programs on the machine: the runner, input scripts, text dumps; their tests,
# and the runner's benchmark.
target_sources(pc98 PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/runner.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/runner_env.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/script.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/text_dump.cpp
)

add_executable(pc98_runner_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/runner_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/script_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/text_dump_test.cpp
)
target_link_libraries(pc98_runner_tests PRIVATE pc98 kavro_testsupport GTest::gtest_main)
gtest_discover_tests(pc98_runner_tests DISCOVERY_TIMEOUT 60)

# Not run by CTest: `build/bin/pc98_bench`.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(pc98_bench ${CMAKE_CURRENT_SOURCE_DIR}/bench/runner_bench.cpp)
  target_link_libraries(pc98_bench PRIVATE pc98 benchmark::benchmark)
else()
  message(STATUS "Google Benchmark not found: pc98_bench is not built")
endif()
