# Install layout, desktop integration, the Debian package and the source tarball.
#
#   cmake --install build --prefix P     P/bin/quintavo, P/share/quintavo/ (content), desktop entry,
#                                        icons, AppStream metadata, manual page, documentation
#   make package                         a .deb (cpack -G DEB) of the same layout under /usr
#   make dist                            quintavo-VERSION.tar.xz of the sources (builds offline)

include(GNUInstallDirs)

set(QUINTAVO_APP_ID io.github.quintavo.Quintavo)
set(QUINTAVO_RELEASE_DATE 2026-12-21)
# Where the release's screenshots (make screenshots) are published for software centres.
set(QUINTAVO_SCREENSHOT_URL "https://quintavo.github.io/screenshots/${PROJECT_VERSION}"
    CACHE STRING "Address of the published screenshots named in the AppStream metadata")
set(QUINTAVO_DATADIR ${CMAKE_INSTALL_FULL_DATADIR})
set(QUINTAVO_DOCDIR ${CMAKE_INSTALL_FULL_DATADIR}/doc/quintavo)

configure_file(${CMAKE_SOURCE_DIR}/data/${QUINTAVO_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/data/${QUINTAVO_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/quintavo.6.in ${CMAKE_BINARY_DIR}/data/quintavo.6 @ONLY)

# ---- the installed layout ---------------------------------------------------------------------
install(TARGETS quintavo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The generated content tree; the game finds it as ../share/quintavo/ from its executable.
foreach(folder Images Sounds Music Texts Levels Extras Icons)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/${folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/quintavo)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/${QUINTAVO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_BINARY_DIR}/Icons/quintavo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${QUINTAVO_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/Icons/quintavo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QUINTAVO_APP_ID}.svg)
install(FILES ${CMAKE_BINARY_DIR}/data/${QUINTAVO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/data/quintavo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md LICENSE.md COPYING CREDITS.md CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quintavo)

# ---- screenshots for the metadata, taken by the headless harness ------------------------------
set(SHOTS ${CMAKE_BINARY_DIR}/screenshots)
set(SHOT_COMMANDS)
foreach(shot "menu;--start-scene;gsMenu;60" "map;--start-scene;map;60" "level;--start-level;2-05;300"
             "garden;--start-scene;garden-preview;80")
  list(GET shot 0 name)
  list(GET shot 1 flag)
  list(GET shot 2 what)
  list(GET shot 3 tick)
  list(APPEND SHOT_COMMANDS
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${SHOTS}/save
    COMMAND $<TARGET_FILE:quintavo> --headless --seed 1 --save-dir ${SHOTS}/save ${flag} ${what}
            --ticks ${tick} --screenshot-at ${tick}:${SHOTS}/${name}.png)
endforeach()
add_custom_target(screenshots
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SHOTS}
  ${SHOT_COMMANDS}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SHOTS}/save
  DEPENDS quintavo content
  COMMENT "Taking the screenshots for the AppStream metadata into ${SHOTS}"
  VERBATIM)

# ---- the Debian package and the source tarball ------------------------------------------------
set(CPACK_PACKAGE_NAME quintavo)
set(CPACK_PACKAGE_VENDOR "The Quintavo developers")
set(CPACK_PACKAGE_CONTACT "The Quintavo developers <quintavo@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-3 puzzle game on five islands")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/quintavo/quintavo")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/COPYING)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found by the library scan.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Swap neighbouring lockers of three colours on a board of ten by ten cells;\n\
groups of three or more open and show the fruit inside. More than a hundred\n\
levels on five islands, boss monsters, bonus stages, casino mini-games, a\n\
garden to grow and up to six players with their own progress.")

set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME quintavo-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build[^/]*/" "/\\\\.cache/" "~$" "\\\\.swp$")
include(CPack)

# ---- checks of the installed layout (ctest) ---------------------------------------------------
# The validators are optional: a machine without them skips those checks (exit code 77).
add_test(NAME Install.LayoutRunsFromPrefix
         COMMAND ${CMAKE_SOURCE_DIR}/tests/install/install-check.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/install-check)
add_test(NAME Install.DesktopEntryValidates
         COMMAND sh -c "command -v desktop-file-validate >/dev/null || exit 77; desktop-file-validate \"$0\""
                 ${CMAKE_SOURCE_DIR}/data/${QUINTAVO_APP_ID}.desktop)
add_test(NAME Install.MetainfoValidates
         COMMAND sh -c "command -v appstreamcli >/dev/null || exit 77; appstreamcli validate --no-net \"$0\""
                 ${CMAKE_BINARY_DIR}/data/${QUINTAVO_APP_ID}.metainfo.xml)
add_test(NAME Install.ManPageRenders
         COMMAND sh -c "command -v man >/dev/null || exit 77; w=$(MANWIDTH=80 man --warnings -l \"$0\" 2>&1 >/dev/null); [ -z \"$w\" ] || { echo \"$w\"; exit 1; }"
                 ${CMAKE_BINARY_DIR}/data/quintavo.6)
set_tests_properties(Install.DesktopEntryValidates Install.MetainfoValidates Install.ManPageRenders
                     PROPERTIES SKIP_RETURN_CODE 77)
