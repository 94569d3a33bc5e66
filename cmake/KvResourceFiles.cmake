# kv_resource_files(<script> <names-var> <paths-var>)
#
# The files a resource script names for its BITMAP resources: <names-var>
# gets each name as the script writes it (a C string, "..\\bitmaps\\a.bmp"),
# <paths-var> the file it names, taken from the script's folder ("\\" or "/"
# as separators).
function(kv_resource_files script names_var paths_var)
  file(READ ${script} text)
  get_filename_component(folder ${script} DIRECTORY)
  set(flags "((PRELOAD|LOADONCALL|FIXED|MOVEABLE|DISCARDABLE|PURE|IMPURE|SHARED|NONSHARED)[ \t]+)*")
  string(REGEX MATCHALL "[ \t]BITMAP[ \t]+${flags}\"[^\"\n]+\"" statements "${text}")
  set(names "")
  set(paths "")
  foreach(statement ${statements})
    string(REGEX REPLACE ".*\"([^\"]+)\"$" "\\1" name "${statement}")
    string(REPLACE "\\\\" "/" relative "${name}")
    get_filename_component(path ${relative} ABSOLUTE BASE_DIR ${folder})
    list(APPEND names "${name}")
    list(APPEND paths "${path}")
  endforeach()
  set(${names_var} "${names}" PARENT_SCOPE)
  set(${paths_var} "${paths}" PARENT_SCOPE)
endfunction()
