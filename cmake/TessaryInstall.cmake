# What `cmake --install` lays out and what CPack packs: the game, its
# content, the desktop entry, the icons, the AppStream metadata, the
# licence and the notices.
#
#   <prefix>/bin/tessary
#   <prefix>/share/tessary/...                       the staged asset root
#   <prefix>/share/applications/org.tessary.Tessary.desktop
#   <prefix>/share/icons/hicolor/<N>x<N>/apps/org.tessary.Tessary.png
#   <prefix>/share/metainfo/org.tessary.Tessary.metainfo.xml
#   <prefix>/share/man/man6/tessary.6.gz
#   <prefix>/share/doc/tessary/{copyright,changelog.gz,THIRD-PARTY-NOTICES}
#
# The game finds share/tessary relative to its own bin/ folder, so any
# prefix works (see GameRun::UseAssetFolder).

set(TESSARY_APP_ID org.tessary.Tessary)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)

configure_file(${packaging}/${TESSARY_APP_ID}.metainfo.xml.in ${generated}/${TESSARY_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/changelog ${generated}/changelog @ONLY)
configure_file(${packaging}/tessary.6 ${generated}/tessary.6 @ONLY)
# Debian's copyright file: this project's licence, then the notices.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE project_license)
file(READ ${packaging}/THIRD-PARTY-NOTICES notices)
file(WRITE ${generated}/copyright "Tessary\n\n${project_license}\n${notices}")
foreach(file changelog tessary.6)
  add_custom_command(OUTPUT ${generated}/${file}.gz
    COMMAND gzip -9nc ${generated}/${file} > ${generated}/${file}.gz
    DEPENDS ${generated}/${file}
    VERBATIM)
endforeach()
add_custom_target(tessary_package_files ALL DEPENDS ${generated}/changelog.gz ${generated}/tessary.6.gz)

install(TARGETS tessary RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TESSARY_ASSET_ROOT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tessary)
install(FILES ${packaging}/${TESSARY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${TESSARY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${TESSARY_ICON_SIZES})
  install(FILES ${TESSARY_ICON_FOLDER}/${size}/tessary.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TESSARY_APP_ID}.png)
endforeach()
install(FILES ${generated}/tessary.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${generated}/copyright ${generated}/changelog.gz ${packaging}/THIRD-PARTY-NOTICES
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessary)

# cpack -G DEB in a release build folder makes tessary_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME tessary)
set(CPACK_PACKAGE_VENDOR "The Tessary developers")
set(CPACK_PACKAGE_CONTACT "The Tessary developers <support@tessary.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word game: four hidden words, four boards, one keyboard")
set(CPACK_PACKAGE_DESCRIPTION "Four boards share one keyboard: every guess lands on each unsolved board,
and each board has nine rows to find its own hidden five-letter word. A
daily puzzle, a practice mode, seasonal events, statistics and sharing.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY tessary)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tessary.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
