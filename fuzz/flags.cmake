# The instrumented build of the fuzz targets (`make fuzz`: clang, -DKAVRO_FUZZ=ON, its own
# build directory). Included before any library is defined, so that every library the
# targets link carries the coverage and the sanitizers. The configuration fails when the
# compiler cannot build libFuzzer targets.
option(KAVRO_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)
if(KAVRO_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  check_cxx_source_compiles([=[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }
  ]=] KAVRO_HAS_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR NOT KAVRO_HAS_LIBFUZZER)
    message(FATAL_ERROR "KAVRO_FUZZ needs clang with its libFuzzer runtime "
                        "(Debian: clang, libclang-rt-dev; `make fuzz` installs them)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
