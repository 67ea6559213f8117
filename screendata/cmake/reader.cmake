# The reader of screen-data files into the settings image and the loaders and savers of
# the video-memory image files.
add_library(screendata_reader STATIC
  ${CMAKE_CURRENT_LIST_DIR}/../image_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../sd_reader.cpp
)
target_link_libraries(screendata_reader PUBLIC screendata platform)

add_executable(screendata_reader_tests
  ${CMAKE_CURRENT_LIST_DIR}/../tests/image_files_test.cpp
)
target_link_libraries(screendata_reader_tests PRIVATE screendata_reader kavro_testsupport GTest::gtest_main)
gtest_discover_tests(screendata_reader_tests DISCOVERY_TIMEOUT 60)
target_sources(screendata_reader_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../tests/sd_reader_test.cpp)
