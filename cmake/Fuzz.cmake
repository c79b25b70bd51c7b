# Fuzz targets built with clang's libFuzzer (tools/run-fuzz runs them):
#   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DKX_FUZZ=ON
# Everything is instrumented for coverage and built with AddressSanitizer and
# UndefinedBehaviorSanitizer; the targets themselves live in fuzz/.
option(KX_FUZZ "Build the fuzz targets with libFuzzer (clang only)" OFF)
if(KX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KX_FUZZ needs clang (libFuzzer): set CMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # The usual switch for code that relaxes checks which fuzzed input cannot
  # pass (libpng's checksums).
  add_compile_definitions(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
  add_link_options(-fsanitize=address,undefined)
  # The targets need the game library, defined further down.
  cmake_language(DEFER CALL include ${CMAKE_SOURCE_DIR}/fuzz/FuzzTargets.cmake)
endif()
