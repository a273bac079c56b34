# The Japanese catalog of talvera-cli's own texts: po/ja.po compiled into
# <build>/locale/ja/LC_MESSAGES/talvera.mo, where the program finds it beside bin/ (an
# installed copy: share/locale, cmake/Install.cmake). The build fails on a broken entry
# (msgfmt --check) and on an entry left untranslated or fuzzy.
# The Windows build reads the same catalog itself (cli/message_catalog.h).

# Run as a script (cmake -DMSGFMT=... -DPO=... -DMO=... -P Translations.cmake): one catalog.
if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(
    COMMAND ${MSGFMT} --check --statistics -o ${MO} ${PO}
    RESULT_VARIABLE status
    ERROR_VARIABLE statistics)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgfmt --check failed on ${PO}:\n${statistics}")
  endif()
  if(statistics MATCHES "untranslated|fuzzy")
    file(REMOVE ${MO})
    message(FATAL_ERROR "${PO} is not complete: ${statistics}"
                        "Translate the new entries (po/update-catalog merges them in).")
  endif()
  return()
endif()

find_program(TALVERA_MSGFMT msgfmt)
if(NOT TALVERA_MSGFMT)
  message(FATAL_ERROR "msgfmt not found: install Debian's package gettext")
endif()

set(TALVERA_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set(TALVERA_JA_CATALOG ${TALVERA_LOCALE_DIR}/ja/LC_MESSAGES/talvera.mo)
add_custom_command(
  OUTPUT ${TALVERA_JA_CATALOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TALVERA_LOCALE_DIR}/ja/LC_MESSAGES
  COMMAND ${CMAKE_COMMAND} -DMSGFMT=${TALVERA_MSGFMT} -DPO=${CMAKE_SOURCE_DIR}/po/ja.po
          -DMO=${TALVERA_JA_CATALOG} -P ${CMAKE_SOURCE_DIR}/cmake/Translations.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/po/ja.po ${CMAKE_SOURCE_DIR}/cmake/Translations.cmake
  COMMENT "Compiling the Japanese catalog po/ja.po")
add_custom_target(talvera_translations ALL DEPENDS ${TALVERA_JA_CATALOG})
add_dependencies(talvera-cli talvera_translations)
