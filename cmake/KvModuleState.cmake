# kv_link_module_state(<target>)
#
# Gives a module (a shared library or plug-in) its own module state. The
# archive is linked whole and after the module's own objects, so that its
# static objects run first and last around them. Korvane::kvmodule is the
# archive in this tree and in an installed copy alike.
function(kv_link_module_state target)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,Korvane::kvmodule>")
endfunction()
