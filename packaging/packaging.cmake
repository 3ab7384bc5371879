# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry, the icon, the AppStream metadata, the manual pages, the
# package's copyright and changelog, and the Debian package (cpack -G DEB in
# the build folder). The program itself is installed by app/.
include(GNUInstallDirs)

set(SPAR_PACKAGE_MAINTAINER "Pou-du-Ciel aile avant <maintainer@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(package_docdir ${CMAKE_INSTALL_DATADIR}/doc/pouduciel-aile-avant)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${SPAR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${SPAR_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS SPAR_ICON_SIZES)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/${size}x${size}/${SPAR_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# The PNG renderings are kept in the source tree; after a change to the SVG:
#   cmake --build build/release --target icon_renderings
add_executable(render_icons EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/render_icons.cpp)
target_link_libraries(render_icons PRIVATE Qt6::Gui)
add_custom_target(icon_renderings
                  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:render_icons>
                          ${CMAKE_CURRENT_LIST_DIR}/${SPAR_APP_ID}.svg ${CMAKE_CURRENT_LIST_DIR}/icons ${SPAR_ICON_SIZES}
                  DEPENDS render_icons VERBATIM)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${SPAR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${package_docdir})

# Debian policy: manual pages and the changelog compressed with gzip -9n (no
# name or time stamp in the header, so that the package is reproducible).
find_program(SPAR_GZIP gzip REQUIRED)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
set(packaging_outputs)
function(spar_gzipped source plain destination)
  add_custom_command(OUTPUT ${plain}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
                     COMMAND ${SPAR_GZIP} -9nf ${plain}
                     DEPENDS ${source} VERBATIM)
  install(FILES ${plain}.gz DESTINATION ${destination})
  set(packaging_outputs ${packaging_outputs} ${plain}.gz PARENT_SCOPE)
endfunction()

# The changelog is signed with the package's Maintainer field.
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${packaging_out}/changelog.signed @ONLY)
spar_gzipped(${packaging_out}/changelog.signed ${packaging_out}/changelog ${package_docdir})
spar_gzipped(${CMAKE_CURRENT_LIST_DIR}/man/pouduciel-aile-avant.1 ${packaging_out}/man/pouduciel-aile-avant.1
             ${CMAKE_INSTALL_MANDIR}/man1)
spar_gzipped(${CMAKE_CURRENT_LIST_DIR}/man/pouduciel-aile-avant.fr.1 ${packaging_out}/man/fr/pouduciel-aile-avant.1
             ${CMAKE_INSTALL_MANDIR}/fr/man1)
add_custom_target(packaging_files ALL DEPENDS ${packaging_outputs})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pouduciel-aile-avant)
set(CPACK_PACKAGE_CONTACT "${SPAR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front-wing spar calculator for the Pou-du-Ciel light aircraft")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Computes, for the front wing of a Pou-du-Ciel tandem-wing light aircraft,\n"
    "the useful half-span, the bending moments at the strut and cabane\n"
    "attachments, the shear forces on either side of each attachment and the\n"
    "support reactions of the spar, a continuous beam on four supports, and\n"
    "draws the shear-force and bending-moment diagrams of the half-wing.\n"
    "The interface is in French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries come from dpkg-shlibdeps, read off the binary. What it loads
# by name at run time cannot be read off it: Qt's X11 platform plugin (only
# recommended by libqt6gui6), Qt's SVG icon engine for the icon theme's
# scalable icons, and the metric-compatible Arial that the window's fixed layout was
# measured in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation2")

include(CPack)
