# Graphics layer state, modes and palettes, drawing calls, shapes and outlines.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../graphics_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../graphics_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../shapes.cpp)

add_executable(platform_grlayer_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/graphics_state_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/graphics_draw_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/shapes_test.cpp)
target_link_libraries(platform_grlayer_tests PRIVATE platform pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(platform_grlayer_tests)
