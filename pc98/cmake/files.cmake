# MS-DOS files, names and directories over host directories, and the C library's streams.
target_sources(pc98 PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/crt_console.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/crt_dos.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/crt_streams.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dos_find.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dos_handles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dos_names.cpp
)

add_executable(pc98_files_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/crt_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/dos_files_test.cpp
)
target_link_libraries(pc98_files_tests PRIVATE pc98 kavro_testsupport GTest::gtest_main)
gtest_discover_tests(pc98_files_tests DISCOVERY_TIMEOUT 60)
