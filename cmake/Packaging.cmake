# Desktop integration files and the Debian package. Every file a desktop looks up is named
# after the application id, which the program also gives Qt (setDesktopFileName).

set(VARNEL_APP_ID io.github.varnel.Palette)
install(FILES data/desktop/${VARNEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/desktop/${VARNEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/desktop/${VARNEL_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${VARNEL_APP_ID}.xml)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES data/icons/varnel-palette-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VARNEL_APP_ID}.png)
endforeach()
install(FILES data/icons/varnel-palette.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VARNEL_APP_ID}.svg)
install(FILES data/man/varnel-palette.1 data/man/varnel-palette-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The colour-name list built into the program is under the MIT licence, whose notice goes
# with every copy.
install(FILES src/core/color/data/colornames.LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varnel-palette)

set(CPACK_PACKAGE_NAME varnel-palette)
set(CPACK_PACKAGE_VENDOR "Varnel developers")
set(CPACK_PACKAGE_CONTACT "Varnel developers <dev@varnel.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-palette manager with screen dropper and colour picker")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"colour-palette manager with screen dropper and colour picker
 Varnel Palette keeps named colours in tabbed palettes, shown as swatches with
 their #RRGGBB, RRGGBB and R,G,B forms, and saves them all in one XML file.
 Colours are picked from the screen with a round magnifier, mixed in a docked
 colour picker, and exchanged with other tools as Photoshop .aco and .act
 files, GIMP palettes, Adobe Swatch Exchange files and HTML colour tables.
 Palettes open from the file manager; colours copied or dragged from other
 programs are taken in. Korean and English.
 .
 The package also holds varnel-palette-cli, which lists and converts palette
 files and makes palettes from pictures without a display.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Runtime dependencies are computed from the binaries by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The WebP and TIFF readers are Qt plugins, loaded at run time, which dpkg-shlibdeps cannot see.
# Qt's Korean texts for its standard buttons and dialogs come as translation files too.
# wl-copy keeps the colours of --pick on a Wayland clipboard once the program has ended.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-nanum, qt6-image-formats-plugins, qt6-translations-l10n, wl-clipboard")
# Installing the package brings the new file types, the entry and the icons to the desktop
# at once: the triggers of shared-mime-info, desktop-file-utils and the icon theme run.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/data/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "shared-mime-info, desktop-file-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
