#!/bin/sh
# Sets up, builds and runs the whole test suite. JOBS in the environment
# limits the parallel compile jobs and the tests run at once.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
cd build && ctest --output-on-failure --parallel "${JOBS:-$(nproc)}"
