# The core in layers, one static library per folder, each linked only to the layers below
# it (see docs/development.md, "Layout"); tests/check_layers.cmake holds every include to the
# same order. A folder's *_test.cpp files go into the test program instead.
set(TALVERA_CORE_TESTS)

function(talvera_layer target folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(tests ${sources})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARGN})
  set(TALVERA_CORE_TESTS ${TALVERA_CORE_TESTS} ${tests} PARENT_SCOPE)
endfunction()

set(TALVERA_BASE_LIBRARIES fmt::fmt)
set(TALVERA_ENGINE_LIBRARIES)
if(NOT WIN32)
  list(APPEND TALVERA_BASE_LIBRARIES Iconv::Iconv)
  list(APPEND TALVERA_ENGINE_LIBRARIES Fontconfig::Fontconfig)
endif()

# The XP3 archives need zlib; zip files of a packed game need libzip (the Windows cross build
# takes a static one that tools/windows/windows.sh builds from Debian's source package).
find_package(ZLIB REQUIRED)
find_package(libzip REQUIRED)

talvera_layer(talvera_base base ${TALVERA_BASE_LIBRARIES})
talvera_layer(talvera_script script talvera_base)
talvera_layer(talvera_image image talvera_base PNG::PNG)
talvera_layer(talvera_settings settings talvera_script)
talvera_layer(talvera_engine engine talvera_settings ${TALVERA_ENGINE_LIBRARIES})
talvera_layer(talvera_translate translate talvera_engine talvera_image)
talvera_layer(talvera_storymap storymap talvera_translate)
talvera_layer(talvera_check check talvera_storymap)
talvera_layer(talvera_convert convert talvera_check)
talvera_layer(talvera_archive archive talvera_base ZLIB::ZLIB libzip::zip)
talvera_layer(talvera_pack pack talvera_convert talvera_archive)

# What the front ends link: the whole core.
add_library(talvera_core INTERFACE)
target_link_libraries(talvera_core INTERFACE talvera_convert)
target_link_libraries(talvera_core INTERFACE talvera_pack)
