# KV_SANITIZE instruments every target of the build:
#   address  AddressSanitizer with UndefinedBehaviorSanitizer and the leak checker
#   thread   ThreadSanitizer
# Any undefined behaviour ends the program, so a test run cannot pass over it.
set(KV_SANITIZE "" CACHE STRING "Sanitizers for the whole build: address, thread or empty")
set_property(CACHE KV_SANITIZE PROPERTY STRINGS "" address thread)

if(KV_SANITIZE STREQUAL "address")
  set(kv_sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(KV_SANITIZE STREQUAL "thread")
  set(kv_sanitizer_flags -fsanitize=thread)
elseif(NOT KV_SANITIZE STREQUAL "")
  message(FATAL_ERROR "KV_SANITIZE must be address, thread or empty, not '${KV_SANITIZE}'")
endif()

if(kv_sanitizer_flags)
  add_compile_options(${kv_sanitizer_flags} -fno-omit-frame-pointer)
  add_link_options(${kv_sanitizer_flags})
endif()
