#!/bin/sh
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs the test suite there.
# Arguments are passed to ctest (e.g. -R test_app); JOBS limits both.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELQUOR_SANITIZE=ON \
  -DVELQUOR_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "${JOBS:-$(nproc)}"
# Qt's own leaks at exit are not the program's: leaks are not reported.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
cd build-asan && ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" "$@"
