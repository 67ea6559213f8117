# The settings image and its defaults, the settings file and the settings dump.
target_sources(customizer_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../settings_defaults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../settings_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../settings_dump.cpp)

add_executable(customizer_settings_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/settings_defaults_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/settings_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../tests/settings_palette_test.cpp)
target_link_libraries(customizer_settings_tests PRIVATE customizer_lib pc98_video kavro_testsupport GTest::gtest_main)
gtest_discover_tests(customizer_settings_tests DISCOVERY_TIMEOUT 60)
