# The numeric field and the number boxes, the grid list box and the one-column list box
# with the page buttons and paging they share.
target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../numeric_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../number_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../grid_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../list_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../list_paging.cpp)

add_executable(toolkit_boxes_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/numeric_field_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/grid_list_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/list_box_test.cpp)
target_link_libraries(toolkit_boxes_tests PRIVATE toolkit pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(toolkit_boxes_tests)
