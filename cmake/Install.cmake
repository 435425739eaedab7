# Installing the program as a desktop application, in the XDG places under the prefix:
# the program, its desktop entry (which registers the "vantrel" link scheme), its icon in
# the hicolor theme at the usual sizes and as a drawing, and its AppStream metainfo.
include(GNUInstallDirs)
# Installing and packaging take the programs as they are built: making the package builds
# no test or benchmark (scripts/package builds the two programs first).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS vantrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The interface's library, which the program loads through its run path.
install(TARGETS vantrel_interface LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vantrel)
install(FILES ${PROJECT_SOURCE_DIR}/resources/vantrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.vantrel.Vantrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/vantrel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vantrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# A Debian package of the same files, installed under /usr, its library dependencies
# computed from the binaries. The Qt platform plugins are loaded at run time, so no binary
# names them; lsof tells which temporary folders are in use.
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR "Vantrel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "See where disk space goes and free it safely")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vantrel <vantrel@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, lsof")
# The long description below the summary line (CPack indents its lines).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vantrel measures caches, logs, developer data and personal folders in the home
folder, grades every finding by safety level and removes only what the user has
reviewed and confirmed. It comes with a free-space widget for the desktop.")
include(CPack)
