# The layer check must refuse what it is there to refuse. In a scratch tree this plants one fault
# per rule and a few includes the rules allow, runs cmake/CheckLayers.cmake on it, and expects it
# to fail naming every planted fault and nothing else; the same tree without the faults passes.
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P PlantedFaults.cmake
cmake_minimum_required(VERSION 3.22)

# file | include line
set(FAULTS
  "engine/core/Planted.cpp|#include \"game/GameSetup.h\""
  "engine/ui/Planted.cpp|#include \"app/Program.h\""
  "engine/render/Planted.cpp|#include \"platform/gl/GlRenderer.h\""
  "engine/core/PlantedGl.cpp|#include <GL/gl.h>"
  "engine/core/PlantedUp.cpp|#include \"../../game/GameSetup.h\""
  "platform/gl/Planted.cpp|#include \"game/GameSetup.h\""
  "game/flow/Planted.cpp|#include \"app/Bot.h\""
  "game/throwing/Planted.cpp|#include \"platform/gl/GlWindow.h\""
  "game/defence/Planted.cpp|  #  include <SDL.h>"
  "game/defence/PlantedBullet.cpp|#include <btBulletDynamicsCommon.h>"
  "game/state/Planted.h|#include \"Missing.h\""
  "tests/engine/core/Planted.cpp|#include \"game/GameSetup.h\""
  "tests/game/Planted.cpp|#include \"app/Program.h\""
  "tests/e2e/Planted.cpp|#include \"engine/core/Scene.h\""
  "tests/elsewhere/Planted.cpp|#include <vector>")
set(ALLOWED
  "app/Fine.cpp|#include \"platform/gl/GlRenderer.h\""
  "app/Fine2.cpp|#include <SDL.h>"
  "app/Fine3.cpp|#include \"game/GameSetup.h\""
  "game/flow/Fine.cpp|#include \"engine/core/Scene.h\""
  "engine/physics/Fine.cpp|#include <btBulletDynamicsCommon.h>"
  "tests/game/throwing/Fine.cpp|#include \"Near.h\""
  "tests/game/throwing/Near.h|#pragma once"
  "tests/window/Fine.cpp|#include \"platform/gl/GlWindow.h\"")

function(plant entries)
  foreach(entry IN LISTS entries)
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} file)
    math(EXPR from "${bar} + 1")
    string(SUBSTRING "${entry}" ${from} -1 line)
    file(APPEND "${WORK}/${file}" "${line}\n")
  endforeach()
endfunction()

function(check out_code out_text)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -P "${CHECK}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_code} ${code} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
plant("${ALLOWED}")
check(code text)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the check refused allowed includes:\n${text}")
endif()

plant("${FAULTS}")
check(code text)
if(code EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with planted faults:\n${text}")
endif()
set(missed "")
foreach(entry IN LISTS FAULTS)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} file)
  string(FIND "${text}" "${file}: " at)
  if(at LESS 0)
    string(APPEND missed "  ${entry}\n")
  endif()
endforeach()
string(REGEX MATCHALL "(^|\n)[^\n:]+\\.(h|cpp): " reported "${text}")
list(LENGTH reported reportedCount)
list(LENGTH FAULTS plantedCount)
if(NOT missed STREQUAL "" OR NOT reportedCount EQUAL plantedCount)
  message(FATAL_ERROR "planted ${plantedCount} faults, ${reportedCount} reported; not reported:\n${missed}\n${text}")
endif()
file(REMOVE_RECURSE "${WORK}")
message("layers: all ${plantedCount} planted faults refused, the allowed includes passed")
