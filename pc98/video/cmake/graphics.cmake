# The graphics planes and pages, the ROM graphics package and the graphics BIOS line.
target_sources(pc98_video PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../graphics_memory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../grpkg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../grpkg_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../grpkg_circles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../grpkg_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../grpkg_paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../grpkg_rom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../grpkg_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../gdc_line.cpp
)

add_executable(pc98_grpkg_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/grpkg_draw_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/grpkg_paint_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/grpkg_state_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/grpkg_text_test.cpp
)
target_link_libraries(pc98_grpkg_tests PRIVATE pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(pc98_grpkg_tests DISCOVERY_TIMEOUT 60)

find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(pc98_grpkg_bench ${CMAKE_CURRENT_LIST_DIR}/../tests/grpkg_bench.cpp)
  target_link_libraries(pc98_grpkg_bench PRIVATE pc98_video benchmark::benchmark)
endif()
