# Runs COMMAND and compares what it prints with the kept file GOLDEN. A difference is a change of
# what scenes may set or call: if it is meant, scripts/golden writes the file again and the diff
# goes into the commit for review.
execute_process(COMMAND ${COMMAND} ${ARGS} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${COMMAND} ${ARGS} failed (${rc})")
endif()
file(READ ${GOLDEN} kept)
if(NOT out STREQUAL kept)
  get_filename_component(name ${GOLDEN} NAME)
  set(fresh ${WORK}/${name})
  file(WRITE ${fresh} "${out}")
  execute_process(COMMAND diff -u ${GOLDEN} ${fresh})
  message(FATAL_ERROR "the registry's description is not the kept one (${GOLDEN}); the diff is above. "
                      "If the change is meant, run scripts/golden and commit the file.")
endif()
