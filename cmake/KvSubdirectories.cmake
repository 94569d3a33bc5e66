# kv_add_subdirectories([<folder> ...])
#
# Adds the named sub-folders of the current folder, or every sub-folder when
# none is named, that has a CMakeLists.txt. A layer or test folder that does
# not exist yet is simply skipped.
function(kv_add_subdirectories)
  if(ARGN)
    set(folders ${ARGN})
  else()
    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  endif()
  foreach(folder ${folders})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
