# The shell, the pointer and the hex-digit field shared by the pattern editors.
target_sources(patterns_common PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/editor_shell.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/editor_cursor.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hex_field.cpp)
