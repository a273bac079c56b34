#!/usr/bin/env bash
# Installs what Talvera needs, checks that the code is formatted (tools/check-format), builds
# it and runs every test: first the normal build (with warnings as errors), then the Windows
# build under Wine, then the tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer. The engine tests (label "engine"), which
# play converted games in the Kirikiri engine beside the checkout, run in the first pass
# only. Ends with the test runner's summary.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

install_packages
# Formatting first: a file that is off fails the run before the long builds.
"$TALVERA_ROOT/tools/check-format"
prepare_engine
export QT_QPA_PLATFORM=offscreen

build_talvera "$TALVERA_BUILD" -DTALVERA_WARNINGS_AS_ERRORS=ON
(cd "$TALVERA_BUILD" && ctest --output-on-failure -j "$(nproc)")

# The Debian package round trip installs into the system, so it runs only where that is
# wanted: on CI's fresh machine (CI=true, as root) or when TALVERA_TEST_PACKAGE=1 asks.
if [ "${TALVERA_TEST_PACKAGE:-${CI:-}}" = "1" ] || [ "${TALVERA_TEST_PACKAGE:-${CI:-}}" = "true" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Package round trip skipped: it needs root."
  elif [ "$(dpkg-query -W -f='${Status}' talvera 2>/dev/null)" = "install ok installed" ]; then
    echo "Package round trip skipped: a talvera package is installed here."
  else
    "$TALVERA_ROOT/packaging/test-deb.sh"
  fi
fi

# talvera-cli.exe and the tests cross-built with MinGW-w64 and run under Wine, and the
# Windows package (skipped with one line where MinGW-w64 or Wine cannot be installed).
"$TALVERA_ROOT/tools/windows/test-wine.sh"

sanitized="$TALVERA_BUILD-sanitize"
# Warnings are held by the first build; with the sanitizers GCC warns falsely inside its own
# <regex>, so this build does not treat warnings as errors. The form and the engine's games
# were tested by the first pass; this one checks the core and the command line for memory
# and undefined-behaviour faults. (A small Qt Widgets program runs clean under both
# sanitizers here; the form's whole suite has not been tried under them yet.)
echo "Sanitizer pass: the core and talvera-cli; the form (Qt) is left out until its tests are known to pass under AddressSanitizer (they ran in the first pass)."
build_talvera "$sanitized" -DTALVERA_WARNINGS_AS_ERRORS=OFF -DTALVERA_SANITIZE=ON \
  -DTALVERA_BUILD_FORM=OFF -DTALVERA_PLAY_TESTS=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$sanitized" && ctest --output-on-failure -j "$(nproc)" -LE engine)
