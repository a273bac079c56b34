#!/usr/bin/env bash
# The Windows part of the test run: cross-builds talvera-cli.exe and the tests with
# MinGW-w64, runs the tests under Wine, makes the Windows package and converts the bundled
# example with it from a folder whose path holds Japanese characters, comparing the project
# files with the Linux build's byte for byte.
#
# Where MinGW-w64 or Wine cannot be installed (or the sources of libpng or libzip cannot be
# had) it prints one line saying so and skips. Those sources, the dependency prefix and the
# Wine prefix are kept in build-windows/deps between runs.
set -euo pipefail
source "$(dirname "$0")/../common.sh"
source "$(dirname "$0")/windows.sh"

started=$SECONDS
skip() {
  echo "Windows: skipped the cross build and the tests under Wine: ${1//$'\n'/; }"
  exit 0
}

reason=$(install_windows_packages 2>&1) || skip "$reason"
libpng=$(libpng_source 2>/tmp/talvera-source.$$) &&
  libzip=$(libzip_source 2>/tmp/talvera-source.$$) || {
  reason=$(cat /tmp/talvera-source.$$)
  rm -f /tmp/talvera-source.$$
  skip "$reason"
}
rm -f /tmp/talvera-source.$$
use_wine
trap stop_wine EXIT
# The form's programs find the Qt DLLs and plugins where Qt for MinGW lies.
if qt=$(talvera_qt_mingw); then
  use_qt_mingw "$qt"
fi
# A new prefix takes a few seconds to set up; later runs find it ready.
wine64 wineboot --init >/dev/null 2>&1 || skip "Wine does not start here"

build_windows_dependencies "$libpng" "$libzip"
prepared=$SECONDS
build_talvera_windows -DTALVERA_WARNINGS_AS_ERRORS=ON
built=$SECONDS

run_windows_tests
tested=$SECONDS

package=$("$(dirname "$0")/make-package.sh")
"$(dirname "$0")/check-package.sh" "$package"
packaged=$SECONDS

if [ -f "$TALVERA_WINDOWS_BUILD/bin/talvera.exe" ]; then
  setup=$("$(dirname "$0")/make-installer.sh")
  "$(dirname "$0")/check-installer.sh" "$setup"
else
  echo "Windows: skipped the installer: the build has no form"
fi

echo "Windows: dependencies and Wine $((prepared - started)) s, built in $((built - prepared)) s," \
  "tests under Wine $((tested - built)) s, package and its check $((packaged - tested)) s," \
  "installer and its check $((SECONDS - packaged)) s"
