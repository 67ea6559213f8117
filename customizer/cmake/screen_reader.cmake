# The screen-data reader's hand-over into the settings image belongs to the customizer's
# build (the converter links the reader without it), with its tests.
target_sources(customizer_lib PRIVATE ${CMAKE_SOURCE_DIR}/screendata/sd_read_file.cpp)
target_link_libraries(customizer_lib PUBLIC screendata_reader)

add_executable(screendata_settings_tests ${CMAKE_SOURCE_DIR}/screendata/tests/sd_read_file_test.cpp)
target_link_libraries(screendata_settings_tests PRIVATE customizer_lib converter_lib kavro_testsupport GTest::gtest_main)
gtest_discover_tests(screendata_settings_tests DISCOVERY_TIMEOUT 60)
