# kv_add_resources(<target> HEADER <resource.h> SCRIPTS <a.rc> [<b.rc> ...])
#
# Embeds resource scripts into <target>, which must link kvplatform. Each
# script is stored with the header's text in front of it (so its #define ids
# resolve) and with the bitmap files its BITMAP statements name, registered
# with the module's resource table when the module is loaded and dropped from
# it when the module is unloaded. Relative paths are taken from the calling
# folder. One call per target.
set(kv_embed_resources_script ${CMAKE_CURRENT_LIST_DIR}/KvEmbedResources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/KvResourceFiles.cmake)

function(kv_add_resources target)
  cmake_parse_arguments(KVR "" "HEADER" "SCRIPTS" ${ARGN})
  if(NOT KVR_SCRIPTS)
    message(FATAL_ERROR "kv_add_resources(${target}): no SCRIPTS given")
  endif()
  set(scripts "")
  set(files "")
  foreach(script ${KVR_SCRIPTS})
    get_filename_component(script ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND scripts ${script})
    kv_resource_files(${script} names paths)
    list(APPEND files ${paths})
  endforeach()
  set(header "")
  if(KVR_HEADER)
    get_filename_component(header ${KVR_HEADER} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DHEADER=${header} "-DSCRIPTS=${scripts}"
            -P ${kv_embed_resources_script}
    DEPENDS ${header} ${scripts} ${files} ${kv_embed_resources_script}
    COMMENT "Embedding resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
