# Windows, frames and key guide; the message box and key help; the shared records.
target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../message_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../key_help.cpp)

add_executable(toolkit_win_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/windows_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/message_box_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/records_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/tool_startup_test.cpp)
target_link_libraries(toolkit_win_tests PRIVATE toolkit pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(toolkit_win_tests)
