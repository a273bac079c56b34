# Shared by setup.sh and test.sh: the packages Talvera needs and the build itself.
# shellcheck shell=bash

TALVERA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TALVERA_BUILD=${TALVERA_BUILD:-$TALVERA_ROOT/build}

# Debian/Ubuntu packages: compiler and build tools, libpng, fmt, CLI11, nlohmann-json (the
# check's JSON report), GoogleTest,
# fontconfig (a font for games played on Linux), Qt 6
# with its Japanese translations and a Japanese font for the form, help2man for the manual
# page, what `cpack -G DEB` calls (dpkg-shlibdeps, file), Graphviz (the story map),
# clang-format for tools/check-format, and libzip for `pack --zip` (Debian's CMake files of
# libzip refuse to configure without its three tools, zipcmp, zipmerge and ziptool), and
# gettext (msgfmt) for the Japanese catalog of talvera-cli's own texts.
TALVERA_PACKAGES=(
  g++ cmake ninja-build pkg-config clang-format
  libpng-dev libfmt-dev libcli11-dev nlohmann-json3-dev libgtest-dev libfontconfig-dev
  qt6-base-dev libgl-dev qt6-translations-l10n fonts-ipafont-gothic
  help2man dpkg-dev file
  libgraphviz-dev
  libzip-dev zipcmp zipmerge ziptool
  gettext
)

# The Windows cross build and its tests under Wine (tools/windows/test-wine.sh): MinGW-w64,
# zlib for it, GoogleTest's sources, dpkg-dev for apt-get source (libpng), Wine, NSIS for
# the installer talvera-setup.exe.
TALVERA_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest dpkg-dev wine64 nsis
)

missing_packages() {
  local missing=()
  for package in "${TALVERA_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  echo "${missing[@]}"
}

# Installs what is missing (as root), or prints the line that would and stops.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This script knows Debian and Ubuntu; install by hand: ${TALVERA_PACKAGES[*]}" >&2
    return 0
  fi
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Talvera needs these packages; please run:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y $missing" >&2
    exit 1
  fi
  echo "Installing: $missing"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
}

# The Kirikiri engine that the engine tests play the generated games in (a test tool, never
# part of Talvera): TALVERA_ENGINE_DIR, else ../shared/engine beside the checkout.
talvera_engine_dir() {
  echo "${TALVERA_ENGINE_DIR:-$TALVERA_ROOT/../shared/engine}"
}

# When there is an engine, installs what it needs with its own install-deps (quiet, and
# only what is missing; it needs root) and hands its full path to the tests. Without one,
# or when that fails, the engine tests skip; this says so in one line.
prepare_engine() {
  local engine
  engine=$(talvera_engine_dir)
  if [ ! -x "$engine/install-deps" ]; then
    echo "No Kirikiri engine at $engine (set TALVERA_ENGINE_DIR): the engine tests skip."
    return 0
  fi
  TALVERA_ENGINE_DIR=$(cd "$engine" && pwd)
  export TALVERA_ENGINE_DIR
  if ! "$engine/install-deps"; then
    echo "The engine's install-deps failed (see above): the engine tests skip." >&2
  fi
}

# How the scripts build, native and for Windows: a few sources compiled as one (CMake's
# unity build; on two cores a whole build takes less than half the time, since the standard,
# Qt and GoogleTest headers are read once a batch instead of once a file), and line tables
# only (-g1: a quarter less compiling, and a crash still names file and line).
TALVERA_BUILD_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")

# Configures (once) and builds into $1 with the extra CMake options that follow.
build_talvera() {
  local folder=$1
  shift
  local generator=(-G Ninja)
  [ -f "$folder/CMakeCache.txt" ] && generator=()
  cmake -S "$TALVERA_ROOT" -B "$folder" "${generator[@]}" "${TALVERA_BUILD_OPTIONS[@]}" "$@" >/dev/null
  cmake --build "$folder" -j "$(nproc)"
}
