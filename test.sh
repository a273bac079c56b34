#!/usr/bin/env bash
# Installs what Talvera needs, builds it and runs every test: first the normal build (with
# warnings as errors), then the tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer. The engine tests (label "engine"), which play converted games
# in the Kirikiri engine beside the checkout, run in the first pass only. Ends with the
# test runner's summary.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

install_packages
prepare_engine
export QT_QPA_PLATFORM=offscreen

build_talvera "$TALVERA_BUILD" -DTALVERA_WARNINGS_AS_ERRORS=ON
(cd "$TALVERA_BUILD" && ctest --output-on-failure -j "$(nproc)")

sanitized="$TALVERA_BUILD-sanitize"
# Warnings are held by the first build; with the sanitizers GCC warns falsely inside its own
# <regex>, so this build does not treat warnings as errors.
build_talvera "$sanitized" -DTALVERA_WARNINGS_AS_ERRORS=OFF -DTALVERA_SANITIZE=ON \
  -DTALVERA_BUILD_FORM=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$sanitized" && ctest --output-on-failure -j "$(nproc)" -LE engine)
