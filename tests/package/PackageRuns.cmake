# The desktop package made and played where it lies: cpack makes the .deb from the build folder,
# dpkg-deb unpacks it into a scratch root (no install, no root rights), and the unpacked program
# plays a battle headless with its own content and a save in the scratch home's data folder.
# It checks what the package holds (program, content, desktop entry, both icons, the libraries it
# depends on), that the unpacked content is the one read (a scene taken out of it is gone from
# --list-scenes), and that the desktop entry is valid.
#   cmake -DBUILD=<build folder> -DWORK=<scratch folder> -P tests/package/PackageRuns.cmake
foreach(var BUILD WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "PackageRuns.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")

function(run)  # run(<command>...): runs it, stops the test with its output on failure; OUT holds stdout
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " shown "${ARGN}")
    message(FATAL_ERROR "${shown} failed (${rc}):\n${out}\n${err}")
  endif()
  set(OUT "${out}" PARENT_SCOPE)
endfunction()
function(expect what ok)
  if(NOT ok)
    message(FATAL_ERROR "the package: ${what}")
  endif()
  message(STATUS "ok: ${what}")
endfunction()

run(cpack -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${WORK}/out")
file(GLOB debs "${WORK}/out/castledrop_*.deb")
list(LENGTH debs n)
expect("cpack made one castledrop .deb (${debs})" "${n} EQUAL 1")
run(dpkg-deb -f "${debs}" Package Section Depends)
message(STATUS "control:\n${OUT}")
expect("it depends on SDL2 and the font" "\"${OUT}\" MATCHES \"libsdl2\" AND \"${OUT}\" MATCHES \"fonts-dejavu-core\"")

set(root "${WORK}/root")
run(dpkg-deb -x "${debs}" "${root}")
foreach(f usr/games/castledrop usr/share/games/castledrop/content/scenes/FirstLocation.json
          usr/share/applications/castledrop.desktop
          usr/share/icons/hicolor/192x192/apps/castledrop.png usr/share/icons/hicolor/512x512/apps/castledrop.png)
  expect("it holds /${f}" "EXISTS \"${root}/${f}\"")
endforeach()
foreach(size 192 512)
  file(READ "${root}/usr/share/icons/hicolor/${size}x${size}/apps/castledrop.png" head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 magic)
  string(SUBSTRING "${head}" 32 8 w)
  math(EXPR w "0x${w}")
  expect("the ${size} px icon is a PNG ${size} wide" "\"${magic}\" STREQUAL \"89504e470d0a1a0a\" AND w EQUAL ${size}")
endforeach()
file(READ "${root}/usr/share/applications/castledrop.desktop" entry)
expect("the desktop entry starts castledrop with its icon" "\"${entry}\" MATCHES \"\nExec=castledrop\n\" AND \"${entry}\" MATCHES \"\nIcon=castledrop\n\"")
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  run(${VALIDATE} "${root}/usr/share/applications/castledrop.desktop")
  expect("desktop-file-validate finds nothing wrong in the entry" "\"${OUT}\" STREQUAL \"\"")
endif()

# The unpacked program, with no hint where its content is, a scratch home for its save.
set(game "${root}/usr/games/castledrop")
set(env ${CMAKE_COMMAND} -E env --unset=CASTLEDROP_CONTENT --unset=CASTLEDROP_SAVE --unset=XDG_DATA_HOME
        --unset=DISPLAY --unset=WAYLAND_DISPLAY "HOME=${WORK}/home")
file(REMOVE "${root}/usr/share/games/castledrop/content/scenes/third.json")
run(${env} "${game}" --list-scenes)
expect("it reads the content it lies beside (third.json taken out of it)"
       "\"${OUT}\" MATCHES \"\nFirstLocation\n\" AND NOT \"${OUT}\" MATCHES \"\nthird\n\"")
run(${env} "${game}" --headless --scene FirstLocation --autoplay --seconds 12 --report)
string(REGEX MATCH "{\"scene\"[^\n]*" report "${OUT}")
string(JSON errors GET "${report}" errors)
string(JSON wave GET "${report}" prefs wave float)
expect("it plays the first battle headless (${report})" "errors EQUAL 0 AND wave GREATER_EQUAL 1")
expect("its save is in the user's data folder"
       "EXISTS \"${WORK}/home/.local/share/castledrop/prefs.sqlite3\"")
