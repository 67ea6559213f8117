# The text attribute editor, the graphic colour picker and the palette editor, and their
# tests.
target_sources(customizer_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../text_attr_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../colour_picker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../palette_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../palette_glyphs.cpp)

add_executable(customizer_scredit_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/text_attr_editor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/colour_picker_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/palette_editor_test.cpp)
target_link_libraries(customizer_scredit_tests PRIVATE customizer_lib pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(customizer_scredit_tests DISCOVERY_TIMEOUT 60)
