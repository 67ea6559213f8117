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
target_link_libraries(screendata_reader_tests PRIVATE screendata_reader GTest::gtest_main)
gtest_discover_tests(screendata_reader_tests DISCOVERY_TIMEOUT 60)
target_sources(screendata_reader_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../tests/sd_reader_test.cpp)

# The hand-over into the settings image needs the customizer's library, which is set up
# after this directory: attach it once the whole tree is configured.
set(SCREENDATA_READER_DIR ${CMAKE_CURRENT_LIST_DIR}/.. CACHE INTERNAL "")
function(screendata_reader_attach_settings)
  if(NOT TARGET customizer_lib)
    return()
  endif()
  target_sources(screendata_reader PRIVATE ${SCREENDATA_READER_DIR}/sd_read_file.cpp)
  target_link_libraries(screendata_reader PUBLIC toolkit customizer_lib)
  add_executable(screendata_settings_tests ${SCREENDATA_READER_DIR}/tests/sd_read_file_test.cpp)
  target_link_libraries(screendata_settings_tests PRIVATE screendata_reader converter_lib GTest::gtest_main)
  gtest_discover_tests(screendata_settings_tests DISCOVERY_TIMEOUT 60)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL screendata_reader_attach_settings)
