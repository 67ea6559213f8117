# The data-setting and data-change attribute screens with their kind menus, value lists
# and display pieces, and their tests.
target_sources(customizer_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../attr_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../attr_kind_menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../attr_value_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../data_set_attr_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../data_set_attr_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../data_change_attr_screen.cpp)

add_executable(customizer_scrattr_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/data_set_attr_screen_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/data_change_attr_screen_test.cpp)
target_link_libraries(customizer_scrattr_tests PRIVATE customizer_lib pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(customizer_scrattr_tests DISCOVERY_TIMEOUT 60)
