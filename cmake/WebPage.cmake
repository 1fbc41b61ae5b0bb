# The browser build's page: castledrop.html (from app/web/shell.html), castledrop.js,
# castledrop.wasm and castledrop.data (scripts/web-release makes the release of them), the game's content and its fonts packed at the paths the
# desktop reads them from. WebGL 2 only; the save folder in IndexedDB (app/web/pre.js); memory
# grows as scenes need it; main() returns and the browser runs the frames. ("SHELL:" keeps each
# option with its file: CMake drops repeated options.)
set(CD_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
# What is packed is made small first: the content's JSON without comments and spaces
# (cmake/CompactContent.py), the fonts cut to the characters the UI bakes (cmake/SubsetFonts.py,
# with Debian's python3-fonttools; the whole fonts without it). The desktop reads both as they are.
set(CD_WEB_PACK ${CMAKE_BINARY_DIR}/web-pack)
file(GLOB_RECURSE CD_WEB_CONTENT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
find_program(CD_WEB_PYTHON python3 REQUIRED)
add_custom_command(OUTPUT ${CD_WEB_PACK}/content.done
  COMMAND ${CD_WEB_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/CompactContent.py ${CMAKE_SOURCE_DIR}/content ${CD_WEB_PACK}/content
  COMMAND ${CMAKE_COMMAND} -E touch ${CD_WEB_PACK}/content.done
  DEPENDS ${CD_WEB_CONTENT} ${CMAKE_SOURCE_DIR}/cmake/CompactContent.py
  COMMENT "Compacting the content for the page")
set(CD_WEB_PACKED ${CD_WEB_PACK}/content.done)
# fontTools is Debian's module: the system's Python has it, another one on the PATH may not.
set(CD_FONT_PYTHON ${CD_WEB_PYTHON})
if(EXISTS /usr/bin/python3)
  set(CD_FONT_PYTHON /usr/bin/python3)
endif()
execute_process(COMMAND ${CD_FONT_PYTHON} -c "import fontTools.subset" RESULT_VARIABLE CD_NO_FONTTOOLS OUTPUT_QUIET ERROR_QUIET)
set(CD_WEB_FONT_FILES "")
foreach(font IN LISTS CD_WEB_FONTS)
  if(NOT EXISTS "${font}")
    message(WARNING "${font} is missing (fonts-dejavu-core): the page draws text without it")
  elseif(CD_NO_FONTTOOLS)
    message(WARNING "python3-fonttools is missing (scripts/deps --web): the page packs the whole fonts")
    list(APPEND CD_WEB_FONT_FILES "${font}@${font}")
  else()
    get_filename_component(name "${font}" NAME)
    add_custom_command(OUTPUT ${CD_WEB_PACK}/fonts/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CD_WEB_PACK}/fonts
      COMMAND ${CD_FONT_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/SubsetFonts.py ${CMAKE_SOURCE_DIR}/engine/ui/UiFonts.cpp
              ${font} ${CD_WEB_PACK}/fonts/${name}
      DEPENDS ${font} ${CMAKE_SOURCE_DIR}/cmake/SubsetFonts.py ${CMAKE_SOURCE_DIR}/engine/ui/UiFonts.cpp
      COMMENT "Cutting ${name} to the UI's characters")
    list(APPEND CD_WEB_PACKED ${CD_WEB_PACK}/fonts/${name})
    list(APPEND CD_WEB_FONT_FILES "${CD_WEB_PACK}/fonts/${name}@${font}")
  endif()
endforeach()
add_custom_target(cd_web_pack DEPENDS ${CD_WEB_PACKED})
add_dependencies(castledrop cd_web_pack)
set(CD_WEB_PAGE ${CMAKE_SOURCE_DIR}/app/web/shell.html ${CMAKE_SOURCE_DIR}/app/web/pre.js ${CMAKE_SOURCE_DIR}/app/web/phone.js
                ${CMAKE_SOURCE_DIR}/app/web/library.js)
set(CD_WEB_LINK
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=4MB
  -sMINIFY_HTML=0 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_castledrop_state,_castledrop_find,_castledrop_point,_castledrop_visible,_castledrop_frames -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall
  -lidbfs.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=castledrop_sdl_needs
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/app/web/library.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/pre.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/phone.js"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/app/web/shell.html"
  "SHELL:--preload-file ${CD_WEB_PACK}/content@/content")
foreach(file IN LISTS CD_WEB_FONT_FILES)
  list(APPEND CD_WEB_LINK "SHELL:--preload-file ${file}")
endforeach()
target_link_options(castledrop PRIVATE ${CD_WEB_LINK})
set_target_properties(castledrop PROPERTIES SUFFIX ".html")
# Packed content changes the page too.
set_property(TARGET castledrop APPEND PROPERTY LINK_DEPENDS ${CD_WEB_PAGE} ${CD_WEB_PACKED})
