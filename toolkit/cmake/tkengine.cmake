# The option-list engine with the lists it holds, and the settings-dialog engine.
target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../option_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../option_descriptors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../dialog.cpp)

add_executable(toolkit_engine_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/option_list_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/dialog_test.cpp)
target_link_libraries(toolkit_engine_tests PRIVATE toolkit pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(toolkit_engine_tests)
