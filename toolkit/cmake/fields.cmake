# The one-line input field and the fixed-width text field, with the cell editing they share.
target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../line_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../text_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../field_cells.cpp)

add_executable(toolkit_field_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/line_field_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/text_field_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/field_results_test.cpp)
target_link_libraries(toolkit_field_tests PRIVATE toolkit pc98_video GTest::gtest_main)
gtest_discover_tests(toolkit_field_tests)
