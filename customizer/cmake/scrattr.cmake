# The data-setting and data-change attribute screens with their kind menus, value lists
# and display pieces, and their tests.
target_sources(customizer_lib PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../attr_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../attr_kind_menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../attr_value_lists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../data_set_attr_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../data_set_attr_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../data_change_attr_screen.cpp)
