# Shared by the Windows scripts: the cross build with MinGW-w64, its dependencies and Wine.
# shellcheck shell=bash
# Source tools/common.sh first.

TALVERA_WINDOWS_BUILD=${TALVERA_WINDOWS_BUILD:-$TALVERA_BUILD-windows}
# Everything that outlives a build of Talvera itself: the libpng sources, the dependency
# prefix and the Wine prefix. Kept between runs; delete the folder to start afresh.
TALVERA_WINDOWS_DEPS=$TALVERA_WINDOWS_BUILD/deps
TALVERA_WINDOWS_PREFIX=$TALVERA_WINDOWS_DEPS/prefix
TALVERA_MINGW_TRIPLE=x86_64-w64-mingw32
TALVERA_WINDOWS_TOOLCHAIN=$TALVERA_ROOT/cmake/toolchains/mingw-w64-x86_64.cmake

windows_note() {
  echo "Windows: $*" >&2
}

# Installs the Windows packages that are missing. Returns 1, with the reason on stderr, when
# they are missing and cannot be installed here.
install_windows_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "not a Debian or Ubuntu machine; install ${TALVERA_WINDOWS_PACKAGES[*]} by hand" >&2
    return 1
  fi
  local missing=()
  for package in "${TALVERA_WINDOWS_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep "install ok installed" >/dev/null ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing ${missing[*]} (run: sudo apt-get install -y ${missing[*]})" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}" >&2
  if ! { apt-get -o DPkg::Lock::Timeout=300 update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
      --no-install-recommends "${missing[@]}"; } >/dev/null 2>&1; then
    echo "apt-get could not install ${missing[*]}" >&2
    return 1
  fi
}

# Debian packages no libpng or libzip for MinGW: their source packages are built instead.
# apt-get source needs a deb-src entry; one is added for the Debian archive that the machine
# already uses.
has_libpng_source() {
  # grep reads to the end: with pipefail an early exit would fail apt-cache on SIGPIPE.
  apt-cache showsrc libpng1.6 2>/dev/null | grep '^Version:' >/dev/null
}

add_debian_source_entry() {
  has_libpng_source && return 0
  [ "$(id -u)" -eq 0 ] || return 1
  local sources=/etc/apt/sources.list.d/debian.sources
  local entry=/etc/apt/sources.list.d/talvera-deb-src
  if [ -f "$sources" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$sources" >"$entry.sources"
  elif grep -q '^deb ' /etc/apt/sources.list 2>/dev/null; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$entry.list"
  else
    return 1
  fi
  # Another apt-get may hold the package lists for a while.
  local attempt
  for attempt in 1 2 3 4 5 6; do
    apt-get update -qq >/dev/null 2>&1 && has_libpng_source && return 0
    sleep 10
  done
  return 1
}

# Unpacks Debian's source package $1 into its own folder $2 and prints the unpacked folder.
# The newest version the archive lists is tried first; an entry whose files the archive no
# longer holds gives way to the next.
fetch_debian_source() {
  local package=$1 into=$2 version
  mkdir -p "$into"
  for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -ruV); do
    rm -rf "${into:?}"/*
    if (cd "$into" && apt-get source -qq "$package=$version" >/dev/null 2>&1); then
      find "$into" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1
      return 0
    fi
  done
  return 1
}

# Configures, builds and installs one CMake project for Windows into the dependency prefix.
install_windows_dependency() {
  local source=$1 build=$2
  shift 2
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$TALVERA_WINDOWS_TOOLCHAIN" \
    -DCMAKE_INSTALL_PREFIX="$TALVERA_WINDOWS_PREFIX" "$@" >/dev/null
  cmake --build "$build" -j "$(nproc)" >/dev/null
  cmake --install "$build" >/dev/null
}

# Debian's source package $1, unpacked once below the dependency folder; prints its folder.
# Returns 1 when the archive cannot give it.
debian_source() {
  local package=$1 into=$TALVERA_WINDOWS_DEPS/src/$1 unpacked
  unpacked=$(find "$into" -mindepth 1 -maxdepth 1 -type d -name "$package-*" 2>/dev/null | head -n 1)
  if [ -z "$unpacked" ]; then
    if ! add_debian_source_entry; then
      echo "no deb-src entry for $package, and none can be added here" >&2
      return 1
    fi
    unpacked=$(fetch_debian_source "$package" "$into") || {
      echo "apt-get source $package failed" >&2
      return 1
    }
  fi
  echo "$unpacked"
}

libpng_source() {
  debian_source libpng1.6
}

libzip_source() {
  debian_source libzip
}

# Fills the dependency prefix once: libpng and libzip from Debian's source packages in $1 and
# $2 (zlib comes from libz-mingw-w64-dev), GoogleTest from Debian's googletest sources, the
# header-only fmt, CLI11 and nlohmann-json from their Debian packages. The stamp's name
# changes when the list does, so that an older prefix is filled again.
build_windows_dependencies() {
  local libpng=$1 libzip=$2 stamp=$TALVERA_WINDOWS_PREFIX/.complete-zip
  [ -f "$stamp" ] && return 0
  # The build folders go too: a source may have moved since they were configured.
  rm -rf "$TALVERA_WINDOWS_PREFIX" "$TALVERA_WINDOWS_DEPS/build"
  mkdir -p "$TALVERA_WINDOWS_PREFIX/include"
  local zlib=/usr/$TALVERA_MINGW_TRIPLE
  install_windows_dependency "$libpng" "$TALVERA_WINDOWS_DEPS/build/libpng" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DSKIP_INSTALL_PROGRAMS=ON \
    -DZLIB_INCLUDE_DIR="$zlib/include" -DZLIB_LIBRARY="$zlib/lib/libz.a"
  # A static libzip with zlib alone: no other compressions, no encryption, no tools.
  install_windows_dependency "$libzip" "$TALVERA_WINDOWS_DEPS/build/libzip" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF \
    -DBUILD_DOC=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF \
    -DZLIB_INCLUDE_DIR="$zlib/include" -DZLIB_LIBRARY="$zlib/lib/libz.a"
  install_windows_dependency /usr/src/googletest "$TALVERA_WINDOWS_DEPS/build/googletest" \
    -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
  cp -r /usr/include/fmt /usr/include/CLI /usr/include/nlohmann "$TALVERA_WINDOWS_PREFIX/include/"
  touch "$stamp"
}

# Wine in a prefix of the build's own, quiet, without a display and without the Mono and
# Gecko installers that a new prefix would otherwise offer.
use_wine() {
  export WINEPREFIX=$TALVERA_WINDOWS_DEPS/wine
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export PATH=/usr/lib/wine:$PATH
  unset DISPLAY WAYLAND_DISPLAY
}

# The Wine prefix's server: started by the first program, ended here with the prefix's own
# command (never by name, so other Wine users are left alone).
stop_wine() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1 || true
}

# Runs each test program of the Windows build under Wine, all its tests in one Wine process:
# a process per test, as ctest starts them, costs Wine's start-up every time.
run_windows_tests() {
  local program status=0 start
  for program in "$TALVERA_WINDOWS_BUILD"/bin/talvera_*tests.exe; do
    echo "Windows: $(basename "$program") under Wine"
    start=$SECONDS
    wine64 "$program" --gtest_brief=1 || status=1
    echo "Windows: $(basename "$program") took $((SECONDS - start)) s"
  done
  return "$status"
}

# Qt 6 built for MinGW-w64, a build tool like the engine: TALVERA_QT_MINGW, else
# ../shared/qt-mingw beside the checkout. Prints its folder; returns 1 when there is none.
talvera_qt_mingw() {
  local qt=${TALVERA_QT_MINGW:-$TALVERA_ROOT/../shared/qt-mingw}
  [ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] || return 1
  (cd "$qt" && pwd)
}

# The MinGW-w64 runtime DLLs that the Qt DLLs need (the programs of the build link it
# statically): libstdc++, libgcc's unwinder and the POSIX threads.
mingw_runtime_dlls() {
  local name
  for name in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    realpath "$("$TALVERA_MINGW_TRIPLE-g++-posix" -print-file-name="$name")"
  done
}

# A Unix path as Wine's Windows programs see it (drive Z: is the root).
wine_path() {
  local path="Z:$1"
  echo "${path//\//\\}"
}

# A Windows path list for WINEPATH: the folders of the Qt DLLs and of the MinGW runtime.
windows_dll_path() {
  local qt=$1 folder list
  list=$(wine_path "$qt/bin")
  for folder in $(mingw_runtime_dlls | xargs -n1 dirname | sort -u); do
    list="$list;$(wine_path "$folder")"
  done
  echo "$list"
}

# Lets the form's programs of the build start under Wine: the Qt DLLs, the MinGW runtime and
# Qt's plugins are found where they lie, nothing is copied.
use_qt_mingw() {
  local qt=$1
  export WINEPATH
  WINEPATH=$(windows_dll_path "$qt")
  export QT_PLUGIN_PATH
  QT_PLUGIN_PATH=$(echo "Z:$qt/plugins" | tr / '\\')
}

# Configures (once) and builds talvera-cli.exe, the form talvera.exe when Qt for MinGW is
# there (else one line says it is skipped) and the tests into the Windows build folder.
build_talvera_windows() {
  local generator=(-G Ninja) form=(-DTALVERA_BUILD_FORM=OFF) qt
  [ -f "$TALVERA_WINDOWS_BUILD/CMakeCache.txt" ] && generator=()
  if qt=$(talvera_qt_mingw); then
    form=(-DTALVERA_BUILD_FORM=ON -DTALVERA_QT_MINGW="$qt" -DCMAKE_PREFIX_PATH="$qt"
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
  else
    echo "Windows: skipped the form talvera.exe: no Qt for MinGW at" \
      "${TALVERA_QT_MINGW:-$TALVERA_ROOT/../shared/qt-mingw} (set TALVERA_QT_MINGW)"
  fi
  cmake -S "$TALVERA_ROOT" -B "$TALVERA_WINDOWS_BUILD" "${generator[@]}" \
    "${TALVERA_BUILD_OPTIONS[@]}" -DCMAKE_TOOLCHAIN_FILE="$TALVERA_WINDOWS_TOOLCHAIN" \
    -DTALVERA_WINDOWS_DEPS="$TALVERA_WINDOWS_PREFIX" "${form[@]}" "$@" >/dev/null
  cmake --build "$TALVERA_WINDOWS_BUILD" -j "$(nproc)"
}

# Compares the bundled example's project converted under Wine ($1) with the end-to-end
# fixture (first.ks) and with the conversion of the Linux build (the talvera-cli of
# $TALVERA_LINUX_BUILD, else of $TALVERA_BUILD) into $2 (first.ks, Config.tjs,
# about.ks), byte for byte. Names each file that differs, prefixed by $3; returns 1 then.
check_example_project() {
  local project=$1 linux=$2 who=$3 failed=0 file
  same() {
    if ! cmp -s "$1" "$2"; then
      echo "$who: $3 differs from $(basename "$2")" >&2
      failed=1
    fi
  }
  same "$project/scenario/first.ks" "$TALVERA_ROOT/testdata/end-to-end/demo_first.ks" first.ks
  local linux_build=${TALVERA_LINUX_BUILD:-$TALVERA_BUILD}
  local linux_cli=$linux_build/bin/talvera-cli
  if [ -x "$linux_cli" ]; then
    mkdir -p "$linux"
    (cd "$TALVERA_ROOT" && TALVERA_USER_TEMPLATE="$linux/none" "$linux_cli" convert \
      examples/demo/story.txt --output "$linux" --settings examples/demo/settings.txt \
      --yes >/dev/null 2>&1)
    for file in scenario/first.ks system/Config.tjs scenario/about.ks; do
      same "$project/$file" "$linux/story_kr/$file" "$file"
    done
  else
    echo "$who: no Linux build at $linux_build to compare Config.tjs and about.ks with" >&2
  fi
  [ "$failed" -eq 0 ]
}

# Converts the bundled example with the Windows program $1 under Wine, as a user keeps it:
# in the folder $2 (made), with its settings naming its pictures relative to that folder,
# into $2/出力. Prints the project folder; on failure prints the program's output and
# returns 1.
convert_example_under_wine() {
  local program=$1 game=$2
  mkdir -p "$game/examples" "$game/出力"
  cp -r "$TALVERA_ROOT/examples/demo" "$game/examples/"
  if ! (cd "$game" && wine64 "$program" convert examples/demo/story.txt --output 出力 \
    --settings examples/demo/settings.txt --yes >"$game/out.txt" 2>"$game/err.txt"); then
    cat "$game/out.txt" "$game/err.txt" >&2
    return 1
  fi
  echo "$game/出力/story_kr"
}

# Starts the form $1 under Wine on the offscreen platform with only what lies beside it
# (no WINEPATH, no QT_PLUGIN_PATH): it builds its window, saves pictures of it into $2 and
# ends. Returns 1, with the reason on stderr, when it does not.
start_form_under_wine() {
  local program=$1 pictures=$2
  mkdir -p "$pictures"
  if ! env -u WINEPATH -u QT_PLUGIN_PATH QT_QPA_PLATFORM=offscreen \
    wine64 "$program" --screenshots "$(wine_path "$pictures")" >/dev/null 2>&1; then
    echo "talvera.exe did not start under Wine" >&2
    return 1
  fi
  if [ ! -s "$pictures/tab-0-general.png" ]; then
    echo "talvera.exe started but drew no window" >&2
    return 1
  fi
}
