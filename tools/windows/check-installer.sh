#!/usr/bin/env bash
# Installs talvera-setup.exe silently (/S) under Wine into a fresh Wine prefix, checks what
# it installed (the programs in %LOCALAPPDATA%\Programs\Talvera, the Start-menu entry, the
# entry in the list of installed programs with the version), converts the bundled example
# with the installed talvera-cli.exe byte for byte as on Linux, starts the installed form,
# then uninstalls silently and checks that nothing of the installation is left.
#
#   tools/windows/check-installer.sh build-windows/talvera-setup.exe
set -euo pipefail
source "$(dirname "$0")/../common.sh"
source "$(dirname "$0")/windows.sh"

setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/talvera-installer.XXXXXX")
use_wine
export WINEPREFIX=$work/wine
unset WINEPATH QT_PLUGIN_PATH
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
fail() {
  echo "Windows installer: $*" >&2
  exit 1
}

wine64 wineboot --init >/dev/null 2>&1 || fail "a fresh Wine prefix does not start"
# The user's folders as Windows names them, as Unix paths.
windows_folder() {
  local folder
  folder=$(wine64 cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
  folder=${folder//\\//}
  echo "$WINEPREFIX/drive_c${folder#[Cc]:}"
}
local_app_data=$(windows_folder LOCALAPPDATA)
app_data=$(windows_folder APPDATA)

wine64 "$setup" /S >/dev/null 2>&1 || fail "the silent install failed"
wineserver -w
installed="$local_app_data/Programs/Talvera"
for file in talvera.exe talvera-cli.exe uninstall.exe Qt6Widgets.dll platforms/qwindows.dll \
  template system; do
  [ -e "$installed/$file" ] || fail "$file is not in $installed"
done
shortcut="$app_data/Microsoft/Windows/Start Menu/Programs/Talvera.lnk"
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvera'
version=$(sed -n 's/^project(Talvera VERSION \([0-9.]*\).*/\1/p' "$TALVERA_ROOT/CMakeLists.txt")
wine64 reg query "$key" /v DisplayVersion 2>/dev/null | tr -d '\r' | grep -q "REG_SZ *$version\$" ||
  fail "the list of installed programs has no Talvera $version"

project=$(convert_example_under_wine "$installed/talvera-cli.exe" "$work/作業フォルダ") ||
  fail "the installed talvera-cli.exe could not convert the example"
check_example_project "$project" "$work/linux" "Windows installer" || exit 1
start_form_under_wine "$installed/talvera.exe" "$work/pictures" || exit 1

# The uninstaller runs from a copy of itself in the temporary folder: wait for it.
wine64 "$installed/uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstall failed"
wineserver -w
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -n 5 | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
if wine64 reg query "$key" >/dev/null 2>&1; then
  fail "the uninstaller left the entry in the list of installed programs"
fi
# Wine's own files change as programs run; none of ours may be left anywhere.
left=$(find "$WINEPREFIX/drive_c" -iname '*talvera*' | grep -v "/Temp/" || true)
[ -z "$left" ] || fail "left behind: $left"
echo "Windows installer: installs per user, converts the example byte for byte as on Linux," \
  "starts the form and uninstalls without a trace"
