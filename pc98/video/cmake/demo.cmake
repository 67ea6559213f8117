# The demo of the machine's screen, graphics package and mouse (what `make run` starts
# until the suite's programs exist), and its run under a script as a test.
add_executable(pc98vdemo ${CMAKE_CURRENT_SOURCE_DIR}/demo/video_demo.cpp)
target_link_libraries(pc98vdemo PRIVATE pc98_video)

add_test(NAME VideoDemo.RunsUnderAScriptAndDumps
  COMMAND ${CMAKE_COMMAND}
    -DDEMO=$<TARGET_FILE:pc98vdemo>
    -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/demo/demo_test.script
    -DOUT=${CMAKE_CURRENT_BINARY_DIR}/demo-dump
    -P ${CMAKE_CURRENT_SOURCE_DIR}/demo/run_demo_test.cmake)

add_test(NAME VideoDemo.AFaultAtStartEndsWithStatusOneAndItsMessage
  COMMAND ${CMAKE_COMMAND}
    -DDEMO=$<TARGET_FILE:pc98vdemo>
    -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/demo/demo_test.script
    -DOUT=${CMAKE_CURRENT_BINARY_DIR}/demo-start-fault
    -P ${CMAKE_CURRENT_SOURCE_DIR}/demo/run_start_faults_test.cmake)
