#!/bin/sh
# Sets up, builds and runs the whole test suite. JOBS in the environment
# limits the parallel compile jobs and the tests run at once. The tests that
# skip themselves are listed at the end with their reasons.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
rc=0
(cd build && ctest --output-on-failure --parallel "${JOBS:-$(nproc)}") || rc=$?
sh scripts/skip_reasons.sh build
exit "$rc"
