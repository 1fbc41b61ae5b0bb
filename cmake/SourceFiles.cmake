# cd_source_files(OUT ROOT TOP...): the sources (.h, .cpp) under the folders TOP of ROOT, with
# their paths relative to ROOT, sorted. The checks of the sources (CheckLayers, CheckPortable) read them.
function(cd_source_files out root)
  set(globs "")
  foreach(top IN LISTS ARGN)
    list(APPEND globs "${root}/${top}/*.h" "${root}/${top}/*.cpp")
  endforeach()
  file(GLOB_RECURSE files RELATIVE "${root}" ${globs})
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()
