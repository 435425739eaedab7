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

# The desktop entries and the metainfo, written from their templates with every text in
# every offered language (cmake/MenuEntries.cmake); made with the program, so that
# installing and packaging find them.
list(JOIN VANTREL_LANGUAGE_CODES "," vantrel_menu_languages)
set(vantrel_menu_files)
foreach(entry vantrel.desktop:desktop vantrel-widget.desktop:desktop org.vantrel.Vantrel.metainfo.xml:metainfo)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 kind)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/menu/${name}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/resources/${name}.in -DKIND=${kind}
      -DTS_DIR=${PROJECT_SOURCE_DIR}/translations -DLANGUAGES=${vantrel_menu_languages}
      -DOUTPUT=${PROJECT_BINARY_DIR}/menu/${name} -P ${PROJECT_SOURCE_DIR}/cmake/MenuEntries.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/${name}.in ${PROJECT_SOURCE_DIR}/cmake/MenuEntries.cmake
      ${PROJECT_SOURCE_DIR}/cmake/TranslationLookup.cmake ${VANTREL_TS_FILES} ${PROJECT_SOURCE_DIR}/translations/vantrel_vi.ts
    VERBATIM)
  list(APPEND vantrel_menu_files ${PROJECT_BINARY_DIR}/menu/${name})
endforeach()
add_custom_target(vantrel_menu_entries ALL DEPENDS ${vantrel_menu_files})
add_dependencies(vantrel vantrel_menu_entries)
install(FILES ${PROJECT_BINARY_DIR}/menu/vantrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(TARGET vantrel-widget)
  install(FILES ${PROJECT_BINARY_DIR}/menu/vantrel-widget.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
install(FILES ${PROJECT_BINARY_DIR}/menu/org.vantrel.Vantrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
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
