#!/usr/bin/env bash
# Makes talvera-windows.zip from the Windows build and prints its path: talvera-cli.exe
# (stripped; with any DLL of the MinGW tree that it needs beside it), the folders template/
# and system/ beside the program, and README.txt in Japanese and English.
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

"$TALVERA_MINGW_TRIPLE-strip" -o "$stage/talvera-cli.exe" "$bin/talvera-cli.exe"
cp -r "$bin/template" "$bin/system" "$stage/"

# The program is linked statically; should it ever need a DLL of the compiler or of a
# library, the MinGW tree has it and it goes beside the program. Windows' own DLLs are not
# in that tree.
for dll in $("$TALVERA_MINGW_TRIPLE-objdump" -p "$stage/talvera-cli.exe" | sed -n 's/.*DLL Name: //p'); do
  found=$(find "/usr/$TALVERA_MINGW_TRIPLE" /usr/lib/gcc/"$TALVERA_MINGW_TRIPLE" \
    -iname "$dll" -print -quit 2>/dev/null || true)
  [ -n "$found" ] && cp "$found" "$stage/"
done

# UTF-8 with a byte-order mark and CR LF, as Notepad reads it everywhere.
{
  printf '\xEF\xBB\xBF'
  sed 's/$/\r/' "$TALVERA_ROOT/tools/windows/README-package.txt"
} >"$stage/README.txt"

# In a UTF-8 locale the archive marks its names as UTF-8, so that Windows shows the
# template's Japanese file name as it is.
(cd "$packaging" && LC_ALL=C.UTF-8 cmake -E tar cf "$zip" --format=zip talvera-windows)
echo "$zip"
