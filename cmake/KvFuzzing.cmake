# KV_FUZZ builds the libFuzzer harnesses of fuzz/ as well. They link from the
# AddressSanitizer build made with clang (the asan preset, where tools/fuzz.sh
# builds them), every target of which is then also instrumented for coverage.
option(KV_FUZZ "Build the libFuzzer harnesses in fuzz/ (needs clang and KV_SANITIZE=address)" OFF)
if(KV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_C_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KV_FUZZ needs clang: configure with the asan preset (tools/fuzz.sh does)")
  endif()
  if(NOT KV_SANITIZE STREQUAL "address")
    message(FATAL_ERROR "KV_FUZZ builds on the AddressSanitizer build: configure with the asan preset (tools/fuzz.sh does)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
