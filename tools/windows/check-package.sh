#!/usr/bin/env bash
# Unpacks the Windows package into a folder whose path holds Japanese characters and a
# space, converts the bundled example with its talvera-cli.exe under Wine, and compares the
# project's first.ks with the end-to-end fixture and first.ks, Config.tjs and about.ks with
# the Linux build's conversion, byte for byte.
#
#   tools/windows/check-package.sh build-windows/talvera-windows.zip
set -euo pipefail
source "$(dirname "$0")/../common.sh"
source "$(dirname "$0")/windows.sh"

zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/talvera-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

installed="$work/配布版 テスト"
mkdir -p "$installed"
(cd "$installed" && cmake -E tar xf "$zip")
program="$installed/talvera-windows/talvera-cli.exe"

use_wine
project=$(convert_example_under_wine "$program" "$work/作業フォルダ") || {
  echo "Windows package: the conversion under Wine failed" >&2
  exit 1
}
check_example_project "$project" "$work/linux" "Windows package" || exit 1
# Its own texts come from the package's catalog under a Japanese locale.
said=$(LANGUAGE=ja LC_ALL=C.UTF-8 wine64 "$program" frobnicate 2>&1 || true)
case "$said" in
  *"不明なコマンド"*) echo "Windows package: talvera-cli.exe speaks Japanese from its catalog" ;;
  *)
    echo "Windows package: talvera-cli.exe did not find its Japanese catalog: $said" >&2
    exit 1
    ;;
esac
# The form, when the package has it: the programs, plugins, translations and licences it
# needs are there, and it starts with nothing but them.
form="$installed/talvera-windows/talvera.exe"
if [ -f "$form" ]; then
  for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll translations/qtbase_ja.qm licenses/Qt-LGPL-3.0.txt \
    licenses/Qt-source.txt licenses/libpng.txt licenses/libzip.txt licenses/zlib.txt LICENSE.txt README.txt; do
    [ -f "$installed/talvera-windows/$file" ] || {
      echo "Windows package: $file is missing" >&2
      exit 1
    }
  done
  start_form_under_wine "$form" "$work/pictures" || exit 1
  echo "Windows package: talvera.exe starts under Wine with what the package holds"
fi
echo "Windows package: the example converts under Wine from \"$installed\"," \
  "byte for byte as on Linux"
