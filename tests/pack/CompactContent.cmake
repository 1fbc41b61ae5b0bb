# The content the browser build packs (cmake/CompactContent.py: its JSON without comments and
# spaces) makes the same game as the content it comes from: castledrop_describe prints the same
# for both trees, scene by scene; and a file written with a key twice is refused, not quietly cut.
#   cmake -DPYTHON=... -DDESCRIBE=... -DSOURCE=content -DWORK=... -P CompactContent.cmake
file(REMOVE_RECURSE "${WORK}/compact")
execute_process(COMMAND "${PYTHON}" "${SOURCE}/../cmake/CompactContent.py" "${SOURCE}" "${WORK}/compact"
                RESULT_VARIABLE rc ERROR_VARIABLE kept)
if(rc OR kept)
  message(FATAL_ERROR "CompactContent.py failed (${rc}) or kept files as written: ${kept}")
endif()
foreach(tree IN ITEMS "${SOURCE}" "${WORK}/compact")
  execute_process(COMMAND "${DESCRIBE}" "${tree}" RESULT_VARIABLE rc OUTPUT_VARIABLE described ERROR_VARIABLE err)
  if(rc)
    message(FATAL_ERROR "castledrop_describe ${tree} failed: ${err}")
  endif()
  list(APPEND descriptions "${described}")
endforeach()
list(GET descriptions 0 original)
list(GET descriptions 1 compact)
string(LENGTH "${original}" length)
if(length LESS 10000 OR NOT original STREQUAL compact)
  message(FATAL_ERROR "the compacted content describes another game (${length} characters described)")
endif()
file(SIZE "${SOURCE}/scenes/GraveNight.json" before)
file(SIZE "${WORK}/compact/scenes/GraveNight.json" after)
if(NOT after LESS before)
  message(FATAL_ERROR "GraveNight.json is no smaller compacted (${before} -> ${after} bytes)")
endif()

# A key written twice: the file is kept as written (the engine reports it), and the script says so.
file(MAKE_DIRECTORY "${WORK}/twice/scenes")
file(WRITE "${WORK}/twice/scenes/Twice.json" "{\"objects\": [], // a comment\n \"objects\": []}")
execute_process(COMMAND "${PYTHON}" "${SOURCE}/../cmake/CompactContent.py" "${WORK}/twice" "${WORK}/twice-compact"
                ERROR_VARIABLE said)
file(READ "${WORK}/twice-compact/scenes/Twice.json" kept)
if(NOT said MATCHES "written twice" OR NOT kept MATCHES "// a comment")
  message(FATAL_ERROR "a key written twice was not kept as written: ${said} / ${kept}")
endif()
