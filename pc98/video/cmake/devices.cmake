# The bus mouse, the interrupt controllers, the beeper's sound and the window.
target_sources(pc98_video PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/bus_mouse.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pic.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sound.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/window.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/window_events.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/window_keys.cpp
)

add_executable(pc98_devices_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/bus_mouse_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/pic_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/window_test.cpp
)
target_link_libraries(pc98_devices_tests PRIVATE pc98_video PkgConfig::SDL2 kavro_testsupport GTest::gtest_main)
gtest_discover_tests(pc98_devices_tests DISCOVERY_TIMEOUT 60)

# Not a test: the idle window's CPU share, run by hand on a display.
add_executable(pc98_window_idle_bench ${CMAKE_CURRENT_SOURCE_DIR}/window_idle_bench.cpp)
target_link_libraries(pc98_window_idle_bench PRIVATE pc98_video)
