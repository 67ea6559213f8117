# The one-line input field and the fixed-width text field.
target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../line_field.cpp)
