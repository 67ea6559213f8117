# A small program on the platform layer (drawing, the pointer, events) and its scripted run.
add_executable(layerdemo ${CMAKE_CURRENT_SOURCE_DIR}/demo/layer_demo.cpp)
target_link_libraries(layerdemo PRIVATE platform pc98_video)

add_test(NAME LayerDemo.ReadsKeysClicksAndShiftsUnderAScript
  COMMAND ${CMAKE_COMMAND}
    -DDEMO=$<TARGET_FILE:layerdemo>
    -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/demo/layer_demo.script
    -DOUT=${CMAKE_CURRENT_BINARY_DIR}/layer-demo-dump
    -P ${CMAKE_CURRENT_SOURCE_DIR}/demo/run_layer_demo.cmake)
