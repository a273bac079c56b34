# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix):
#
#   cmake -S . -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
#     -DTALVERA_WINDOWS_DEPS=build-windows/deps/prefix -DTALVERA_BUILD_FORM=OFF
#
# TALVERA_WINDOWS_DEPS is the prefix that holds what Debian does not package for MinGW
# (libpng, GoogleTest, the header-only fmt and CLI11); tools/windows/windows.sh fills it.
# TALVERA_QT_MINGW, when given, is Qt 6 built for MinGW-w64 (the form talvera.exe; add
# -DCMAKE_PREFIX_PATH=<it> -DQT_HOST_PATH=/usr
# -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake so that the host's moc, uic and
# rcc of the same Qt version serve the build).
# When Wine is installed, programs of the build (the template generators, the tests) run
# under it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALVERA_MINGW_TRIPLE x86_64-w64-mingw32)
# The posix flavour has std::thread and the rest of the C++ threads library.
set(CMAKE_C_COMPILER ${TALVERA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALVERA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TALVERA_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW tree and the dependency prefix, never from the
# build machine's own /usr.
set(CMAKE_FIND_ROOT_PATH /usr/${TALVERA_MINGW_TRIPLE} ${TALVERA_WINDOWS_DEPS} ${TALVERA_QT_MINGW})
# The compiler checks' own projects see the same folders.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TALVERA_WINDOWS_DEPS TALVERA_QT_MINGW)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static libraries, so that the programs need no DLL of the compiler's runtime or of zlib
# (libpng is built static only).
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian's wine64 puts its loader in /usr/lib/wine.
find_program(TALVERA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TALVERA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TALVERA_WINE})
endif()
