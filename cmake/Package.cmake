# `cpack -G DEB` in a build folder makes talvera_VERSION_ARCH.deb: the programs, the template,
# the header and footer files, the desktop entry with its icon, the manual page and the
# documents, installed below /usr. The libraries it needs are found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME talvera)
set(CPACK_PACKAGE_VENDOR "The Talvera developers")
set(CPACK_PACKAGE_CONTACT "The Talvera developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "converter from MORVA!NOVEL_SCR novel-game scripts to Kirikiri/KAG3 projects")
set(CPACK_PACKAGE_DESCRIPTION
    "Talvera turns a novel-game script in the MORVA!NOVEL_SCR format (Shift_JIS) into a
complete, runnable game project for the Kirikiri engine and its KAG3 scenario language.
It comes as a desktop form (talvera) and a command line (talvera-cli).")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Japanese glyphs for the form, and Qt's own dialogs in Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-translations-l10n")

include(CPack)
