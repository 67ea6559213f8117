# The instrumented build of the fuzz targets (`make fuzz`: clang, -DKAVRO_FUZZ=ON, its own
# build directory). Included before any library is defined, so that every library the
# targets link carries the coverage and the sanitizers. Sets KAVRO_FUZZ_READY when the
# compiler can build libFuzzer targets.
option(KAVRO_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)
set(KAVRO_FUZZ_READY OFF)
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
    message(STATUS "Fuzz targets skipped: they need clang with its libFuzzer runtime "
                   "(Debian: clang, libclang-rt-14-dev)")
  else()
    set(KAVRO_FUZZ_READY ON)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()
