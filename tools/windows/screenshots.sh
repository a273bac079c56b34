#!/usr/bin/env bash
# Pictures of the Windows form for the README: talvera.exe of the Windows build under Wine,
# with Qt's windows platform on a virtual display (Xvfb), opened on the bundled example,
# saves its main window and its Japanese file dialog. Writes
# docs/screenshots/windows-main.png and docs/screenshots/windows-file-dialog.png.
#
#   tools/windows/screenshots.sh          (after a Windows build with the form)
set -euo pipefail
source "$(dirname "$0")/../common.sh"
source "$(dirname "$0")/windows.sh"

program=$TALVERA_WINDOWS_BUILD/bin/talvera.exe
[ -f "$program" ] || {
  echo "screenshots: no $program (build the Windows form first)" >&2
  exit 1
}
qt=$(talvera_qt_mingw) || {
  echo "screenshots: no Qt for MinGW (set TALVERA_QT_MINGW)" >&2
  exit 1
}
command -v Xvfb >/dev/null || {
  echo "screenshots: Xvfb is missing (apt-get install xvfb)" >&2
  exit 1
}
work=$(mktemp -d "${TMPDIR:-/tmp}/talvera-screenshots.XXXXXX")
use_wine
use_qt_mingw "$qt"

# A display of our own: the first free number from 90 on.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'stop_wine; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done

cp -r "$TALVERA_ROOT/examples/demo" "$work/"
DISPLAY=:$display QT_QPA_PLATFORM=windows wine64 "$program" \
  --screenshots "$(wine_path "$work/pictures")" "$(wine_path "$work/demo/story.txt")" \
  >/dev/null 2>&1
cp "$work/pictures/tab-0-general.png" "$TALVERA_ROOT/docs/screenshots/windows-main.png"
cp "$work/pictures/dialog-open-script.png" "$TALVERA_ROOT/docs/screenshots/windows-file-dialog.png"
ls "$TALVERA_ROOT"/docs/screenshots/windows-*.png
