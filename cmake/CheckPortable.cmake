# What the browser build's standard library (emscripten 3.1.6's libc++ 13) lacks may not be used
# in the sources that build for both the desktop and the browser, run as the "portable" test:
#   cmake -DROOT=<source folder> -P cmake/CheckPortable.cmake
# Every line of engine/, platform/, game/ and app/ (.h, .cpp), with its // comment taken off, is
# checked for the features below; each use is printed as "file:line: what (and what to use)".
# engine/core/NumberText.h has the replacements for the number conversions and bit_cast.
cmake_minimum_required(VERSION 3.22)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P CheckPortable.cmake")
endif()

# name @@ pattern @@ what to use instead [@@ the one file that may]
set(RULES
  "<coroutine>@@#[ \t]*include[ \t]*<coroutine>@@engine/core/Coroutine.h@@engine/core/Coroutine.h"
  "std::coroutine_handle or std::suspend_*@@std::(coroutine_handle|suspend_always|suspend_never)@@eng::coro (engine/core/Coroutine.h)@@engine/core/Coroutine.h"
  "std::bit_cast@@bit_cast[ \t]*<@@eng::bitCast (engine/core/NumberText.h)"
  "std::to_chars@@to_chars[ \t]*\\(@@eng::shortestText, std::to_string or fmt"
  "std::from_chars@@from_chars[ \t]*\\(@@eng::readDouble or eng::readInt (engine/core/NumberText.h)"
  "<ranges>@@#[ \t]*include[ \t]*<ranges>@@the algorithms of <algorithm> on iterators"
  "ranges and views@@std::(ranges|views)::@@the algorithms of <algorithm> on iterators, or a loop"
  "<source_location>@@#[ \t]*include[ \t]*<source_location>@@__FILE__ and __LINE__"
  "std::source_location@@std::source_location@@__FILE__ and __LINE__"
  "<format>@@#[ \t]*include[ \t]*<format>@@fmt"
  "std::format@@std::v?format(_to)?[ \t]*\\(@@fmt::format"
  "std::jthread or std::stop_token@@std::(jthread|stop_token|stop_source)@@std::thread and a flag"
  "std::atomic_ref@@std::atomic_ref@@std::atomic"
  "<memory_resource>@@#[ \t]*include[ \t]*<memory_resource>@@eng::Arena (engine/core/Arena.h)"
  "std::pmr@@std::pmr::@@eng::Arena (engine/core/Arena.h) or the default allocator")

include("${CMAKE_CURRENT_LIST_DIR}/SourceFiles.cmake")
cd_source_files(files "${ROOT}" engine platform game app)

set(faults 0)
foreach(file IN LISTS files)
  file(READ "${ROOT}/${file}" code)
  string(REGEX REPLACE "//[^\n]*" "" code "${code}")
  foreach(rule IN LISTS RULES)
    string(REPLACE "@@" ";" parts "${rule}")
    list(GET parts 0 name)
    list(GET parts 1 pattern)
    list(GET parts 2 instead)
    list(LENGTH parts size)
    if(size GREATER 3)
      list(GET parts 3 except)
      if(file STREQUAL except)
        continue()
      endif()
    endif()
    string(REGEX MATCHALL "${pattern}" uses "${code}")
    list(LENGTH uses count)
    if(count GREATER 0)
      message("${file}: uses ${name} (${count}x), which the browser build's libc++ lacks: use ${instead}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files checked)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} use(s) of what the browser build lacks (${checked} files checked)")
endif()
message("portable: ${checked} files use only what both builds have")
