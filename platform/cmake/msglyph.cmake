# Bus mouse driver and pointer, glyphs and graphic strings, screen save and restore, the
# event reader.
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../mouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../glyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../screen_save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../events.cpp)

add_executable(platform_msglyph_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/mouse_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/glyphs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/screen_save_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/events_test.cpp)
target_link_libraries(platform_msglyph_tests PRIVATE platform pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(platform_msglyph_tests)
