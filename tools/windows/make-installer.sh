#!/usr/bin/env bash
# Makes the installer talvera-setup.exe with NSIS (makensis) from the Windows package that
# make-package.sh staged, and prints its path. The installer holds the same files as
# talvera-windows.zip; its uninstaller deletes exactly those files, then each of their
# folders that is empty.
#
#   tools/windows/make-installer.sh      (after make-package.sh)
set -euo pipefail
source "$(dirname "$0")/../common.sh"
source "$(dirname "$0")/windows.sh"

packaging=$TALVERA_WINDOWS_BUILD/package
stage=$packaging/talvera-windows
setup=$TALVERA_WINDOWS_BUILD/talvera-setup.exe
[ -f "$stage/talvera.exe" ] || {
  echo "make-installer: no form in $stage (run make-package.sh after a build with Qt for MinGW)" >&2
  exit 1
}
version=$(sed -n 's/^project(Talvera VERSION \([0-9.]*\).*/\1/p' "$TALVERA_ROOT/CMakeLists.txt")

# Windows spelling of a path below the stage.
windows_relative() {
  local path=${1#"$stage"}
  path=${path#/}
  echo "${path//\//\\}"
}

files=$packaging/installer-files.nsh
removals=$packaging/installer-removals.nsh
: >"$files"
: >"$removals"
while IFS= read -r -d '' folder; do
  relative=$(windows_relative "$folder")
  echo "SetOutPath \"\$INSTDIR${relative:+\\$relative}\"" >>"$files"
  find "$folder" -mindepth 1 -maxdepth 1 -type f -print0 | sort -z |
    while IFS= read -r -d '' file; do
      echo "File \"$file\"" >>"$files"
      echo "Delete \"\$INSTDIR\\$(windows_relative "$file")\"" >>"$removals"
    done
done < <(find "$stage" -type d -print0 | sort -z)
# Folders after their files, deepest first; RMDir leaves a folder that still holds a file of
# the user's.
find "$stage" -mindepth 1 -type d -print0 | sort -rz |
  while IFS= read -r -d '' folder; do
    echo "RMDir \"\$INSTDIR\\$(windows_relative "$folder")\"" >>"$removals"
  done

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" \
  -DICON="$TALVERA_ROOT/packaging/windows/talvera.ico" -DFILES="$files" \
  -DREMOVALS="$removals" -DOUTFILE="$setup" "$TALVERA_ROOT/packaging/windows/talvera.nsi" >&2
echo "$setup"
