# The screen-data reader's hand-over into the settings image belongs to the customizer's
# build (the converter links the reader without it), with its tests.
target_sources(customizer_lib PRIVATE ${CMAKE_SOURCE_DIR}/screendata/sd_read_file.cpp)
target_link_libraries(customizer_lib PUBLIC screendata_reader)

add_executable(screendata_settings_tests ${CMAKE_SOURCE_DIR}/screendata/tests/sd_read_file_test.cpp)
target_link_libraries(screendata_settings_tests PRIVATE customizer_lib converter_lib GTest::gtest_main)
gtest_discover_tests(screendata_settings_tests DISCOVERY_TIMEOUT 60)

# The preview renderer draws the screen the settings image holds; the customizer links it
# and none of its commands calls it.
target_sources(customizer_lib PRIVATE
  ${CMAKE_SOURCE_DIR}/screendata/preview_graphic_layer.cpp
  ${CMAKE_SOURCE_DIR}/screendata/preview_grid.cpp
  ${CMAKE_SOURCE_DIR}/screendata/preview_handles.cpp
  ${CMAKE_SOURCE_DIR}/screendata/preview_objects.cpp
  ${CMAKE_SOURCE_DIR}/screendata/preview_outline.cpp
  ${CMAKE_SOURCE_DIR}/screendata/preview_step.cpp
  ${CMAKE_SOURCE_DIR}/screendata/preview_text_layer.cpp
)
add_executable(screendata_preview_tests
  ${CMAKE_SOURCE_DIR}/screendata/tests/preview_objects_test.cpp
  ${CMAKE_SOURCE_DIR}/screendata/tests/preview_layers_test.cpp
)
target_link_libraries(screendata_preview_tests PRIVATE customizer_lib converter_lib pc98_video GTest::gtest_main)
gtest_discover_tests(screendata_preview_tests DISCOVERY_TIMEOUT 60)
