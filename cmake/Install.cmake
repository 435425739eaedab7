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
list(JOIN VANTREL_LANGUAGE_LOCALES "," vantrel_menu_locales)
set(vantrel_menu_files)
foreach(entry vantrel.desktop:desktop vantrel-widget.desktop:desktop org.vantrel.Vantrel.metainfo.xml:metainfo)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 kind)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/menu/${name}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/resources/${name}.in -DKIND=${kind}
      -DTS_DIR=${PROJECT_SOURCE_DIR}/translations -DLANGUAGES=${vantrel_menu_languages} -DLOCALES=${vantrel_menu_locales}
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

# The manual pages, and the package's changelog and copyright, compressed as Debian wants them.
set(vantrel_gzipped)
foreach(file man/vantrel.1 man/vantrel-widget.1 debian/changelog)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/gz/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/gz
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/resources/${file} -DOUTPUT=${PROJECT_BINARY_DIR}/gz/${name}.gz
      -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/${file} ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
    VERBATIM)
  list(APPEND vantrel_gzipped ${PROJECT_BINARY_DIR}/gz/${name}.gz)
endforeach()
add_custom_target(vantrel_documents ALL DEPENDS ${vantrel_gzipped})
add_dependencies(vantrel vantrel_documents)
install(FILES ${PROJECT_BINARY_DIR}/gz/vantrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET vantrel-widget)
  install(FILES ${PROJECT_BINARY_DIR}/gz/vantrel-widget.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${PROJECT_BINARY_DIR}/gz/changelog.gz ${PROJECT_SOURCE_DIR}/resources/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantrel)

# A Debian package of the same files, installed under /usr, its library dependencies
# computed from the binaries. scripts/package configures it with the prefix /usr, so that
# the interface's library lies in the multiarch library folder's private "vantrel" folder,
# which the dynamic loader never searches: the package calls no ldconfig.
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR "Vantrel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see where disk space goes and free it safely")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vantrel developers <dev@vantrel.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# OpenSSL's libcrypto is loaded by the first duplicate digest, so no binary names it: the
# package that holds the library the build found.
set(vantrel_crypto_package libssl3)
file(REAL_PATH "${OPENSSL_CRYPTO_LIBRARY}" vantrel_crypto_file)
find_program(VANTREL_DPKG_QUERY dpkg-query)
if(VANTREL_DPKG_QUERY)
  execute_process(COMMAND ${VANTREL_DPKG_QUERY} -S ${vantrel_crypto_file}
    OUTPUT_VARIABLE vantrel_crypto_owner RESULT_VARIABLE vantrel_crypto_status ERROR_QUIET)
  if(vantrel_crypto_status EQUAL 0 AND vantrel_crypto_owner MATCHES "^([a-z0-9][a-z0-9.+-]*)")
    set(vantrel_crypto_package ${CMAKE_MATCH_1})
  endif()
endif()
# What the program cannot do without (besides the libraries its binaries name): the Qt
# platform plugins, which are loaded at run time; lsof and ps, which tell the temporary
# folders in use that a cleanup must leave alone; and the package of libcrypto (above).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, lsof, procps, ${vantrel_crypto_package}")
# Each of these serves one part, which is missing (and says so) without it: switching system
# services (pkexec, systemd), ejecting (udisks2, and gio for FUSE and GVfs mounts), showing a
# folder in the file manager (xdg-open), asking windows to close before quitting an
# application (wmctrl), the Japanese, Korean and Chinese interface (fonts-noto-cjk), and Qt's
# own texts in the interface language (qt6-translations-l10n).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "pkexec, systemd, udisks2, libglib2.0-bin, xdg-utils, wmctrl, fonts-noto-cjk, qt6-translations-l10n")
# The long description below the summary line (CPack indents its lines).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vantrel measures caches, logs, developer data and personal folders in the home
folder, grades every finding by safety level and removes only what the user has
reviewed and confirmed. It also shows a space map, large and duplicate files,
applications with their leftovers, startup services and a system monitor, and
comes with a free-space widget for the desktop.")
include(CPack)
