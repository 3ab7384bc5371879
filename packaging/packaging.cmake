# The menu entry, the icon and the Debian package (cpack -G DEB in the build
# folder). The program itself is installed by app/.
include(GNUInstallDirs)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/pouduciel-aile-avant.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pouduciel-aile-avant.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(SPAR_PACKAGE_MAINTAINER "Pou-du-Ciel aile avant <maintainer@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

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
# recommended by libqt6gui6), and the metric-compatible Arial that the
# window's fixed layout was measured in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")

include(CPack)
