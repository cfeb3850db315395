# What `cmake --install` puts where (GNU layout under the prefix), and the Debian
# package CPack makes of it (`make package`).
#   bin/button-rush, bin/button-rush-save
#   share/button-rush/                      the assets (the game finds them from bin/)
#   share/applications/, share/metainfo/    desktop entry and AppStream metainfo
#   share/icons/hicolor/<size>/apps/        the icon (tools/gen-desktop writes them all)
set(BR_APP_ID "com.brambel.ButtonRush")
set(BR_PACKAGING "${CMAKE_SOURCE_DIR}/packaging/linux")

install(TARGETS button-rush button-rush-save RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${BR_ASSET_DIR}/" DESTINATION "${BR_INSTALL_ASSET_DIR}" PATTERN "*.md" EXCLUDE)
install(FILES "${BR_PACKAGING}/${BR_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${BR_PACKAGING}/${BR_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES "${BR_PACKAGING}/icons/button-rush-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME "${BR_APP_ID}.png")
endforeach()
install(FILES "${BR_PACKAGING}/icons/button-rush.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${BR_APP_ID}.svg")

# The Debian package: runtime libraries found by dpkg-shlibdeps from what the game
# links (never the -dev packages), plus Mesa's drivers, without which EGL draws nothing.
file(READ "${BR_PACKAGING}/description.txt" br_description)
string(FIND "${br_description}" "\n" br_line_end)
string(SUBSTRING "${br_description}" 0 ${br_line_end} br_summary)
math(EXPR br_line_end "${br_line_end} + 1")
string(SUBSTRING "${br_description}" ${br_line_end} -1 br_long_description)
string(STRIP "${br_long_description}" br_long_description)
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "button-rush")
set(CPACK_PACKAGE_VENDOR "Brambel")
set(CPACK_PACKAGE_CONTACT "Brambel <games@brambel.invalid>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${br_summary}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${br_long_description}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://brambel.invalid/button-rush")
include(CPack)
