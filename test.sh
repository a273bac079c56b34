#!/usr/bin/env bash
# Installs what Talvera needs, checks that the code is formatted (tools/check-format), builds
# it and runs every test: one build, with warnings as errors and with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, the form's and the games played in the
# Kirikiri engine beside the checkout (label "engine") included; then the Debian package
# round trip (CI only) and the Windows build under Wine. Prints how long each phase took.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

started=$SECONDS
phases=()
phase_done() {
  phases+=("$(printf '%-40s %4d s' "$1" $((SECONDS - started)))")
  started=$SECONDS
}
trap 'echo; echo "Time per phase:"; printf "  %s\n" "${phases[@]}"' EXIT

install_packages
# Formatting first: a file that is off fails the run before the long builds.
"$TALVERA_ROOT/tools/check-format"
prepare_engine
phase_done "packages, format, engine set-up"

# The tested build has a folder of its own: build/ stays the plain build that setup.sh makes
# and the README's commands use. -O1: a third less compiling than -O2, and the sanitizers'
# reports still name file and line. The Windows build below compiles the same code at -O2
# with warnings as errors, which holds the warnings that only optimisation finds.
tested="$TALVERA_BUILD-sanitize"
build_talvera "$tested" -DTALVERA_WARNINGS_AS_ERRORS=ON -DTALVERA_SANITIZE=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
phase_done "build (warnings as errors, sanitizers)"

export QT_QPA_PLATFORM=offscreen
# The engine's driver starts the engine under stdbuf, which preloads its own small library; a
# play test that puts talvera-cli in the engine's place runs it with that preload before the
# sanitizers' runtime, which ASan refuses unless told that the order is meant.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A game in the engine spends much of its time waiting for the driver's next click, so three
# play at once (cmake/test-resources.json) beside three of the other tests.
(cd "$tested" && ctest --output-on-failure -j 6 \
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

# talvera-cli.exe, talvera.exe and the tests cross-built with MinGW-w64 and run under Wine,
# the Windows package and the installer (skipped with one line where MinGW-w64 or Wine
# cannot be installed). Its conversion of the example is compared with the tested build's.
TALVERA_LINUX_BUILD=$tested "$TALVERA_ROOT/tools/windows/test-wine.sh"
phase_done "Windows build and tests under Wine"
