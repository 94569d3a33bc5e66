# KV_PRECOMPILED_HEADERS precompiles, once per library, the platform and
# standard headers that nearly every source of the platform stand-ins and of
# the settings library reads. The sanitizer and fuzzing builds take it: those
# sources are small, and reading these headers was most of their time. The
# Release build keeps every source reading its own headers, so that each
# still includes what it uses.
option(KV_PRECOMPILED_HEADERS "Precompile the headers the libraries' sources share" OFF)

# kv_precompile_headers(<target> <header> ...)
#
# The named system-style headers (<...>), for the target's C++ sources.
function(kv_precompile_headers target)
  if(NOT KV_PRECOMPILED_HEADERS)
    return()
  endif()
  foreach(header ${ARGN})
    target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:<${header}$<ANGLE-R>>")
  endforeach()
endfunction()
