# Windows, frames and key guide; the message box and key help; the shared records.
target_sources(toolkit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../message_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../key_help.cpp)
