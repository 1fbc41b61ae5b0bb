# Draws the game's icon: the game itself opens its Icon scene on a square screen and saves a
# screenshot of its first frames. Under a virtual display (xvfb-run) when there is no display;
# the run's save and analytics go to a scratch folder beside the picture.
#   cmake -DGAME=<castledrop> -DSIZE=<pixels> -DFILE=<png> -P cmake/DrawIcon.cmake
foreach(var GAME SIZE FILE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "DrawIcon.cmake needs -D${var}=...")
  endif()
endforeach()
get_filename_component(dir "${FILE}" DIRECTORY)
set(scratch "${FILE}.run")
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${dir}" "${scratch}")
# The window shows the screen at half its size (one screen pixel a window point at twice the size).
math(EXPR screen "${SIZE} * 2")
set(run "${GAME}" --scene Icon --size ${screen}x${screen} --mute --save "${scratch}/save.sqlite3"
        --screenshot "${FILE}@0.5" --seconds 0.6)
if("$ENV{DISPLAY}" STREQUAL "")
  find_program(XVFB_RUN xvfb-run REQUIRED)
  set(run ${XVFB_RUN} -a -s "-screen 0 1600x1600x24" ${run})
endif()
execute_process(COMMAND ${run} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${scratch}")
if(NOT rc EQUAL 0 OR NOT EXISTS "${FILE}")
  message(FATAL_ERROR "the game could not draw its ${SIZE} px icon (${rc}):\n${out}${err}")
endif()
# A PNG's width and height are the big-endian words at bytes 16 and 20.
file(READ "${FILE}" head LIMIT 24 HEX)
string(SUBSTRING "${head}" 32 8 w)
string(SUBSTRING "${head}" 40 8 h)
math(EXPR w "0x${w}")
math(EXPR h "0x${h}")
if(NOT w EQUAL SIZE OR NOT h EQUAL SIZE)
  message(FATAL_ERROR "the ${SIZE} px icon came out ${w} x ${h} (${FILE})")
endif()
message(STATUS "drew the icon ${FILE} (${SIZE} px)")
