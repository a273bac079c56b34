# What `cmake --install` lays out. On Linux the programs go into bin/ and the template and
# the header and footer files into share/talvera/, where the programs look for them
# (bin/../share/talvera); a Windows copy keeps them beside the .exe, like the build tree.
include(GNUInstallDirs)

# (The form program installs itself into bin/ too: cmake/Form.cmake.)
install(TARGETS talvera-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(WIN32)
  set(TALVERA_INSTALL_RESOURCE_DIR ${CMAKE_INSTALL_BINDIR})
else()
  set(TALVERA_INSTALL_RESOURCE_DIR ${CMAKE_INSTALL_DATADIR}/talvera)
endif()
install(DIRECTORY ${TALVERA_PROGRAM_DIR}/template ${TALVERA_PROGRAM_DIR}/system
        DESTINATION ${TALVERA_INSTALL_RESOURCE_DIR})

# The Japanese catalog of talvera-cli's own texts (cmake/Translations.cmake), where the
# program looks for it: bin/../share/locale.
if(TARGET talvera_translations)
  install(FILES ${TALVERA_JA_CATALOG} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/ja/LC_MESSAGES)
endif()

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/docs/script-format.md
              ${CMAKE_SOURCE_DIR}/docs/settings-file.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/talvera)

if(NOT WIN32)
  if(TARGET talvera)
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/talvera.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/talvera.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/talvera.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
  endif()

  # The manual page of talvera-cli, made from its own --help and --version by help2man, so
  # that it never tells another story than the program.
  # Compressed, as manual pages are installed on Debian.
  find_program(TALVERA_HELP2MAN help2man)
  find_program(TALVERA_GZIP gzip)
  if(TALVERA_HELP2MAN AND TALVERA_GZIP AND NOT CMAKE_CROSSCOMPILING)
    set(TALVERA_MAN_PAGE ${CMAKE_BINARY_DIR}/man/talvera-cli.1.gz)
    add_custom_command(
      OUTPUT ${TALVERA_MAN_PAGE}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${TALVERA_HELP2MAN} --no-info --no-discard-stderr --locale=C.UTF-8
              --name "convert a MORVA!NOVEL_SCR script into a Kirikiri/KAG3 game project"
              --include ${CMAKE_SOURCE_DIR}/packaging/talvera-cli.h2m
              --output ${CMAKE_BINARY_DIR}/man/talvera-cli.1 $<TARGET_FILE:talvera-cli>
      COMMAND ${TALVERA_GZIP} -9 -n -f ${CMAKE_BINARY_DIR}/man/talvera-cli.1
      DEPENDS talvera-cli ${CMAKE_SOURCE_DIR}/packaging/talvera-cli.h2m
      COMMENT "Writing the manual page of talvera-cli")
    add_custom_target(talvera_man_page ALL DEPENDS ${TALVERA_MAN_PAGE})
    install(FILES ${TALVERA_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    message(STATUS "help2man or gzip not found: no manual page for talvera-cli")
  endif()
endif()
