# fmt, CLI11 and nlohmann-json for the MinGW cross build: header-only, from the dependency prefix
# (TALVERA_WINDOWS_DEPS, where tools/windows/windows.sh copies Debian's headers), since the
# build machine's CMake packages describe Linux libraries.
find_path(TALVERA_FMT_INCLUDE_DIR fmt/format.h REQUIRED)
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${TALVERA_FMT_INCLUDE_DIR}
  INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)

find_path(TALVERA_CLI11_INCLUDE_DIR CLI/CLI.hpp REQUIRED)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${TALVERA_CLI11_INCLUDE_DIR})

find_path(TALVERA_JSON_INCLUDE_DIR nlohmann/json.hpp REQUIRED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${TALVERA_JSON_INCLUDE_DIR})
