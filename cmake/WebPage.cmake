# The browser build's page: castledrop.html (from app/web/shell.html), castledrop.js,
# castledrop.wasm and castledrop.data (scripts/web-release makes the release of them), the game's content and its fonts packed at the paths the
# desktop reads them from. WebGL 2 only; the save folder in IndexedDB (app/web/pre.js); memory
# grows as scenes need it; main() returns and the browser runs the frames. ("SHELL:" keeps each
# option with its file: CMake drops repeated options.)
set(CD_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(CD_WEB_PAGE ${CMAKE_SOURCE_DIR}/app/web/shell.html ${CMAKE_SOURCE_DIR}/app/web/pre.js ${CMAKE_SOURCE_DIR}/app/web/phone.js
                ${CMAKE_SOURCE_DIR}/app/web/library.js)
set(CD_WEB_LINK
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=4MB
  -sMINIFY_HTML=0 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_castledrop_state,_castledrop_find,_castledrop_point,_castledrop_visible -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall
  -lidbfs.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=castledrop_sdl_needs
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/app/web/library.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/pre.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/phone.js"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/app/web/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--exclude-file *README.md")
foreach(font IN LISTS CD_WEB_FONTS)
  if(EXISTS "${font}")
    list(APPEND CD_WEB_LINK "SHELL:--preload-file ${font}@${font}")
  else()
    message(WARNING "${font} is missing (fonts-dejavu-core): the page draws text without it")
  endif()
endforeach()
target_link_options(castledrop PRIVATE ${CD_WEB_LINK})
set_target_properties(castledrop PROPERTIES SUFFIX ".html")
# Packed content changes the page too.
file(GLOB_RECURSE CD_WEB_CONTENT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET castledrop APPEND PROPERTY LINK_DEPENDS ${CD_WEB_PAGE} ${CD_WEB_CONTENT})
