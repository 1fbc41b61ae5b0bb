# A check must refuse what it is there to refuse. In a scratch tree this plants one fault per
# rule and a few lines the rules allow (the lists FAULTS and ALLOWED of "file|line" in CASES), runs
# the check on it, and expects it to fail naming every planted fault's file and nothing else; the
# same tree without the faults passes.
#   cmake -DCHECK=<check.cmake> -DCASES=<cases.cmake> -DNAME=<check's name> -DWORK=<scratch folder> -P PlantedFaults.cmake
cmake_minimum_required(VERSION 3.22)
include("${CASES}")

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
  message(FATAL_ERROR "the check refused allowed lines:\n${text}")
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
message("${NAME}: all ${plantedCount} planted faults refused, the allowed lines passed")
