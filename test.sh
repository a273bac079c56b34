#!/usr/bin/env bash
# Installs what Talvera needs, checks that the code is formatted (tools/check-format), builds
# it and runs every test: first the normal build (with warnings as errors) with the games
# played in the Kirikiri engine beside the checkout (label "engine"), then the Debian package
# round trip (CI only), then the Windows build under Wine, then the core and the command
# line again built with AddressSanitizer and UndefinedBehaviorSanitizer. Prints how long
# each phase took.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

started=$SECONDS
phases=()
phase_done() {
  phases+=("$(printf '%-34s %4d s' "$1" $((SECONDS - started)))")
  started=$SECONDS
}
trap 'echo; echo "Time per phase:"; printf "  %s\n" "${phases[@]}"' EXIT

install_packages
# Formatting first: a file that is off fails the run before the long builds.
"$TALVERA_ROOT/tools/check-format"
prepare_engine
phase_done "packages, format, engine set-up"

build_talvera "$TALVERA_BUILD" -DTALVERA_WARNINGS_AS_ERRORS=ON
phase_done "build (warnings as errors)"

export QT_QPA_PLATFORM=offscreen
# A game in the engine spends most of its time waiting for the driver's next click, so two
# play at once (cmake/test-resources.json) beside the other tests.
(cd "$TALVERA_BUILD" && ctest --output-on-failure -j 4 \
  --resource-spec-file "$TALVERA_ROOT/cmake/test-resources.json")
phase_done "tests"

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
  phase_done "Debian package round trip"
fi

# talvera-cli.exe and the tests cross-built with MinGW-w64 and run under Wine, and the
# Windows package (skipped with one line where MinGW-w64 or Wine cannot be installed).
"$TALVERA_ROOT/tools/windows/test-wine.sh"
phase_done "Windows build and tests under Wine"

# Warnings are held by the first build; with the sanitizers GCC warns falsely inside its own
# <regex>, so this build does not treat warnings as errors. The form and the engine's games
# were tested by the first pass; this one checks the core and the command line for memory
# and undefined-behaviour faults. (The form's suite does not pass under them yet: see
# docs/development.md.) -O1: a third less compiling than -O2.
sanitized="$TALVERA_BUILD-sanitize"
echo "Sanitizer pass: the core and talvera-cli; the form (Qt) is left out until its tests pass under the sanitizers (they ran in the first pass)."
build_talvera "$sanitized" -DTALVERA_WARNINGS_AS_ERRORS=OFF -DTALVERA_SANITIZE=ON \
  -DTALVERA_BUILD_FORM=OFF -DTALVERA_PLAY_TESTS=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$sanitized" && ctest --output-on-failure -j "$(nproc)" -LE engine)
phase_done "sanitizer build and tests"
