# The form program "talvera": Qt 6 Widgets over the core. Asked for (TALVERA_BUILD_FORM, on
# by default), it is required: a build without Qt stops here and says what to do.
find_package(Qt6 QUIET COMPONENTS Widgets)
if(NOT Qt6Widgets_FOUND)
  message(FATAL_ERROR "The form program talvera needs Qt 6 Widgets, which was not found "
                      "(Debian and Ubuntu: apt-get install qt6-base-dev libgl-dev; or set "
                      "CMAKE_PREFIX_PATH to your Qt). To build without the form, configure "
                      "with -DTALVERA_BUILD_FORM=OFF.")
endif()
set(CMAKE_AUTOMOC ON)

file(GLOB TALVERA_FORM_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/form/*.cpp ${CMAKE_SOURCE_DIR}/app/*.cpp)
list(FILTER TALVERA_FORM_SOURCES EXCLUDE REGEX "_test\\.cpp$")
list(FILTER TALVERA_FORM_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")
file(GLOB TALVERA_FORM_HEADERS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/form/*.h ${CMAKE_SOURCE_DIR}/app/*.h)

add_library(talvera_form STATIC ${TALVERA_FORM_SOURCES} ${TALVERA_FORM_HEADERS})
target_include_directories(talvera_form PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(talvera_form PUBLIC talvera_core Qt6::Widgets)

add_executable(talvera ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(talvera PRIVATE talvera_form)
# The program's icon (window and about box), compiled in as ":/talvera/talvera.png".
qt_add_resources(talvera talvera_icon PREFIX /talvera BASE ${CMAKE_SOURCE_DIR}/packaging
                 FILES ${CMAKE_SOURCE_DIR}/packaging/talvera.png)
add_dependencies(talvera talvera_resources)
if(WIN32)
  # A Windows application: no console window, its icon and version in the file itself.
  set_target_properties(talvera PROPERTIES WIN32_EXECUTABLE ON)
  set(TALVERA_WINDOWS_ICON ${CMAKE_SOURCE_DIR}/packaging/windows/talvera.ico)
  # The numbers of the file version as plain decimals: the resource compiler reads the "08"
  # of version 1.08 as an octal number that cannot be.
  math(EXPR TALVERA_FILE_VERSION_MAJOR "${PROJECT_VERSION_MAJOR} + 0")
  math(EXPR TALVERA_FILE_VERSION_MINOR "${PROJECT_VERSION_MINOR} + 0")
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/talvera.rc.in
                 ${CMAKE_BINARY_DIR}/generated/talvera.rc @ONLY)
  enable_language(RC)
  target_sources(talvera PRIVATE ${CMAKE_BINARY_DIR}/generated/talvera.rc)
  # Qt's own Japanese texts (the standard dialogs' buttons) beside the program, where the
  # program looks for them on Windows: from Debian's qt6-translations-l10n.
  find_file(TALVERA_QT_JA_TRANSLATION qtbase_ja.qm PATHS /usr/share/qt6/translations
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(TALVERA_QT_JA_TRANSLATION)
    file(COPY ${TALVERA_QT_JA_TRANSLATION} DESTINATION ${TALVERA_PROGRAM_DIR}/translations)
  else()
    message(STATUS "qtbase_ja.qm not found (qt6-translations-l10n): Qt's dialogs speak English")
  endif()
endif()
install(TARGETS talvera RUNTIME DESTINATION bin)

if(TALVERA_BUILD_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  enable_testing()
  file(GLOB TALVERA_FORM_TESTS CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/form/*_test.cpp ${CMAKE_SOURCE_DIR}/app/*_test.cpp
    ${CMAKE_SOURCE_DIR}/form/testing/*.cpp ${CMAKE_SOURCE_DIR}/form/testing/*.h)
  add_executable(talvera_form_tests ${TALVERA_FORM_TESTS})
  # The support library is defined after this file is included; link it by name.
  target_link_libraries(talvera_form_tests PRIVATE talvera_form talvera_test_support
    Qt6::Test GTest::gtest)
  add_dependencies(talvera_form_tests talvera_resources talvera)
  if(MINGW)
    # The play tests start the Windows build's stand-in for the engine (defined with the
    # command line's tests).
    add_dependencies(talvera_form_tests talvera_stand_in_engine)
  endif()
  # One ctest per form test. The program starts Qt's offscreen platform unless
  # QT_QPA_PLATFORM names another (form/testing/form_test_main.cpp), also when it only lists
  # its tests; the runs say so explicitly, so a developer's display is never used.
  if(CMAKE_CROSSCOMPILING)
    # Under Wine every start costs seconds: the whole suite is one test, run in the
    # environment of tools/windows/windows.sh (use_wine, use_qt_mingw), which finds the Qt
    # DLLs and plugins where they lie.
    add_test(NAME FormTestsUnderWine COMMAND talvera_form_tests --gtest_brief=1)
    set_tests_properties(FormTestsUnderWine PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
  else()
    gtest_discover_tests(talvera_form_tests DISCOVERY_TIMEOUT 120
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  endif()
endif()
