# Compiler settings shared by every target of the project.
add_library(trix_options INTERFACE)
target_compile_options(trix_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wcast-align -Wformat=2 -Wimplicit-fallthrough)
# GCC 12 reports overlapping copies inside std::string's own operator+ once it is inlined at -O2
# and above (a known false positive of the compiler), so that one check is left to other builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
  target_compile_options(trix_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
if(TRIX_WERROR)
  target_compile_options(trix_options INTERFACE -Werror)
endif()

if(TRIX_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_san})
  add_link_options(${_san})
endif()

# Debug-only invariant checks: TRIX_DCHECK compiles away in release builds.
target_compile_definitions(trix_options INTERFACE $<$<CONFIG:Debug>:TRIX_DEBUG_CHECKS=1>)

# Fuzzing: every target is compiled with libFuzzer's coverage hooks; the fuzz programs link the
# fuzzer's own main (fuzz/CMakeLists.txt).
if(TRIX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TRIX_FUZZ needs clang (cmake --preset fuzz)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link
    -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/sanitizer_ignorelist.txt)
endif()
