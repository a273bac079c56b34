#!/usr/bin/env bash
# Makes talvera-windows.zip from the Windows build and prints its path: talvera-cli.exe and,
# when the build has it, the form talvera.exe (stripped; with every DLL they need that is
# not Windows' own: the Qt DLLs and plugins from Qt for MinGW, the MinGW runtime), Qt's
# Japanese translations, the folders template/ and system/ beside the programs, the licences
# and README.txt in Japanese and English.
#
#   tools/windows/make-package.sh        (after a build into build-windows)
set -euo pipefail
source "$(dirname "$0")/../common.sh"
source "$(dirname "$0")/windows.sh"

bin=$TALVERA_WINDOWS_BUILD/bin
packaging=$TALVERA_WINDOWS_BUILD/package
stage=$packaging/talvera-windows
zip=$TALVERA_WINDOWS_BUILD/talvera-windows.zip
rm -rf "$packaging" "$zip"
mkdir -p "$stage"

strip_into() {
  mkdir -p "$(dirname "$2")"
  "$TALVERA_MINGW_TRIPLE-strip" -o "$2" "$1"
}

strip_into "$bin/talvera-cli.exe" "$stage/talvera-cli.exe"
cp -r "$bin/template" "$bin/system" "$stage/"
# talvera-cli's Japanese texts: the catalog the build compiled from po/ja.po.
mkdir -p "$stage/locale/ja/LC_MESSAGES"
cp "$bin/../locale/ja/LC_MESSAGES/talvera.mo" "$stage/locale/ja/LC_MESSAGES/"
mkdir -p "$stage/licenses"
cp "$TALVERA_ROOT/LICENSE" "$stage/LICENSE.txt"

# Where the DLLs that the programs name are looked for: Qt for MinGW, then the MinGW tree.
# Windows' own DLLs are in neither and stay behind.
dll_folders=("/usr/$TALVERA_MINGW_TRIPLE" "/usr/lib/gcc/$TALVERA_MINGW_TRIPLE")
qt=""
if [ -f "$bin/talvera.exe" ]; then
  qt=$(talvera_qt_mingw) || {
    echo "make-package: the build has talvera.exe, but Qt for MinGW is gone" >&2
    exit 1
  }
  dll_folders=("$qt/bin" "${dll_folders[@]}")
  strip_into "$bin/talvera.exe" "$stage/talvera.exe"
  # The platform plugins (windows for the author; offscreen for checks without a display)
  # and the style that draws the widgets as Windows does.
  for plugin in platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll; do
    strip_into "$qt/plugins/$plugin" "$stage/$plugin"
  done
  mkdir -p "$stage/translations"
  cp "$bin/translations/qtbase_ja.qm" "$stage/translations/"
fi

# Every DLL that a program or a DLL of the package names, until nothing new is named.
find_dll() {
  find "${dll_folders[@]}" -iname "$1" -print -quit 2>/dev/null || true
}
while :; do
  added=0
  for module in $(find "$stage" -iname '*.exe' -o -iname '*.dll'); do
    for dll in $("$TALVERA_MINGW_TRIPLE-objdump" -p "$module" | sed -n 's/.*DLL Name: //p'); do
      [ -e "$stage/$dll" ] && continue
      found=$(find_dll "$dll")
      [ -n "$found" ] || continue
      strip_into "$found" "$stage/$dll"
      added=1
    done
  done
  [ "$added" -eq 1 ] || break
done

# The licences of what the package carries besides Talvera's own (LICENSE.txt).
licence() {
  if [ -f "$2" ]; then cp "$2" "$stage/licenses/$1"; fi
}
licence zlib.txt /usr/share/doc/libz-mingw-w64/copyright
licence libpng.txt "$(libpng_source)/LICENSE"
licence libzip.txt "$(libzip_source)/LICENSE"
if [ -n "$qt" ]; then
  licence Qt-LGPL-3.0.txt "$qt/LICENSES/LGPL-3.0-only.txt"
  licence Qt-GPL-3.0.txt "$qt/LICENSES/GPL-3.0-only.txt"
  for third in BSD-3-Clause MIT BSL-1.0 Apache-2.0; do
    licence "Qt-bundled-$third.txt" "$qt/LICENSES/$third.txt"
  done
  licence mingw-w64-runtime.txt /usr/share/doc/mingw-w64-common/copyright
  licence gcc-runtime.txt /usr/share/doc/gcc-mingw-w64-base/copyright
  # The version of Debian's source package that Qt for MinGW was built from.
  source_version=$(sed -n 's/.*source package `qt6-base` \([^ ]*\).*/\1/p' "$qt/BUILD.md" | head -n 1)
  sed "s/@QT_SOURCE_VERSION@/${source_version:-6.4.2}/g; s/\$/\r/" \
    "$TALVERA_ROOT/packaging/windows/Qt-source.txt" >"$stage/licenses/Qt-source.txt"
fi

# UTF-8 with a byte-order mark and CR LF, as Notepad reads it everywhere.
{
  printf '\xEF\xBB\xBF'
  sed 's/$/\r/' "$TALVERA_ROOT/tools/windows/README-package.txt"
} >"$stage/README.txt"

# In a UTF-8 locale the archive marks its names as UTF-8, so that Windows shows the
# template's Japanese file name as it is.
(cd "$packaging" && LC_ALL=C.UTF-8 cmake -E tar cf "$zip" --format=zip talvera-windows)
echo "$zip"
