# The desktop package. `cpack` in a build folder makes castledrop_<version>_<arch>.deb: the
# program in /usr/games, its content in /usr/share/games/castledrop/content (the program finds it
# from its own place, so the package unpacked into any folder runs where it lies), a desktop
# entry for the menu of a Linux desktop, and icons of 192 and 512 pixels that the game draws of
# itself as the package is made (cmake/DrawIcon.cmake). The save stays in the user's data folder.
# `cmake --install build --prefix DIR` lays out the same tree.
install(TARGETS castledrop RUNTIME DESTINATION ${CD_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CD_INSTALL_DATA_DIR}/content PATTERN README.md EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/app/desktop/castledrop.desktop DESTINATION share/applications)
foreach(size 192 512)
  install(CODE "execute_process(COMMAND \${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:castledrop> -DSIZE=${size}
    -DFILE=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/${size}x${size}/apps/castledrop.png
    -P ${CMAKE_SOURCE_DIR}/cmake/DrawIcon.cmake COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME castledrop)
set(CPACK_PACKAGE_VENDOR "castledrop")
set(CPACK_PACKAGE_CONTACT "castledrop developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-finger 3D zombie castle defence")
set(CPACK_PACKAGE_DESCRIPTION "Zombies walk to your castle over 27 waves in six places. Pick up what
the spawner supplies, carry it through the air with one finger and let it drop onto the zombies
before they sink the castle. Rescue missions, a skeleton-house chase, a furniture mode and an
exploration run share the same save.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links (dpkg-shlibdeps) and the font its text is drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
