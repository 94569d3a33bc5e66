# KV_FUZZ builds the libFuzzer harnesses of fuzz/ with clang, every target
# instrumented for coverage, AddressSanitizer and UndefinedBehaviorSanitizer.
# tools/fuzz.sh configures such a build and runs the harnesses.
option(KV_FUZZ "Build the libFuzzer harnesses in fuzz/ (needs clang)" OFF)
if(KV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_C_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KV_FUZZ needs clang: configure with CC=clang CXX=clang++ (tools/fuzz.sh does)")
  endif()
  # The warning gate is the GCC build; what clang alone warns about must
  # not keep the harnesses from being built.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-error)
  add_link_options(-fsanitize=address,undefined)
endif()
