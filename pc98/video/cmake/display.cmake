# Fonts and the kanji ROM, the screen composer and PNG output.
target_sources(pc98_video PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../composer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../fonts_drawn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../kanji_rom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../png_writer.cpp
)

add_executable(pc98_display_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/fonts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/kanji_rom_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/display_composer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/display_png_test.cpp
)
target_link_libraries(pc98_display_tests PRIVATE pc98_video PkgConfig::PNG kavro_testsupport GTest::gtest_main)
gtest_discover_tests(pc98_display_tests DISCOVERY_TIMEOUT 60)

# Not a test: font loading and frame composing times, run by hand.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(pc98_display_bench ${CMAKE_CURRENT_LIST_DIR}/../tests/display_bench.cpp)
  target_link_libraries(pc98_display_bench PRIVATE pc98_video benchmark::benchmark)
endif()
