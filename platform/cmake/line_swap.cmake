# The two-byte swap of the line-pattern editor and the converter.
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../line_swap.cpp)
