# Installation layout and the Debian package (cpack -G DEB in the build folder). Programs go to
# games/ and the content to share/games/duskfold, as Debian places games; the game finds its
# content relative to its own location, so any prefix works.
set(DUSKFOLD_GAMES_DIR games)
set(DUSKFOLD_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/duskfold)
set(DUSKFOLD_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/duskfold)
set(_desktop ${CMAKE_SOURCE_DIR}/tools/desktop)
set(_id io.github.duskfold.Duskfold)

# Manual pages and the changelog ship compressed, byte-for-byte reproducible (gzip -n).
set(_compressed)
foreach(_source ${_desktop}/man/duskfold.6 ${_desktop}/man/duskfold-sim.6
                ${_desktop}/man/duskfold-check.6 ${CMAKE_SOURCE_DIR}/tools/package/changelog)
  get_filename_component(_name ${_source} NAME)
  set(_out ${CMAKE_BINARY_DIR}/package/${_name}.gz)
  add_custom_command(OUTPUT ${_out} DEPENDS ${_source}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
    COMMAND gzip -9n -c ${_source} > ${_out} VERBATIM)
  list(APPEND _compressed ${_out})
endforeach()
add_custom_target(package_files ALL DEPENDS ${_compressed})

install(TARGETS duskfold duskfold-sim RUNTIME DESTINATION ${DUSKFOLD_GAMES_DIR})
if(TARGET duskfold-check)
  install(TARGETS duskfold-check RUNTIME DESTINATION ${DUSKFOLD_GAMES_DIR})
endif()
install(DIRECTORY content/ DESTINATION ${DUSKFOLD_DATA_DIR})
install(DIRECTORY docs/ DESTINATION ${DUSKFOLD_DOC_DIR})
install(FILES README.md tools/package/copyright DESTINATION ${DUSKFOLD_DOC_DIR})
install(FILES ${CMAKE_BINARY_DIR}/package/changelog.gz DESTINATION ${DUSKFOLD_DOC_DIR})
install(FILES ${CMAKE_BINARY_DIR}/package/duskfold.6.gz ${CMAKE_BINARY_DIR}/package/duskfold-sim.6.gz
              ${CMAKE_BINARY_DIR}/package/duskfold-check.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_desktop}/${_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop}/${_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(_size 32 48 64 128 256 512)
  install(FILES ${_desktop}/icons/${_size}.png RENAME ${_id}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()
install(FILES ${_desktop}/${_id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME duskfold)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Duskfold developers <duskfold@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-by-side space shoot-'em-up on two playfields")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://duskfold.github.io/")
set(CPACK_PACKAGE_DESCRIPTION "Duskfold is a single-player 2D space shoot-'em-up played on two playfields
at once, the human side on the left and the alien side on the right. The
ship crosses between them through wormholes, through five scripted levels
and two bosses, with keyboard and mouse or a game controller.

The package also holds duskfold-check, which checks a content folder or a
mod, and duskfold-sim, which runs the game headless and traces it.")
# The SDL2 family, libepoxy and LuaJIT come from the programs' own links; the font is read from
# its system path and GL is loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-crosextra-carlito, libgl1")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
