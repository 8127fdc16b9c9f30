#!/bin/sh
# Sets up, builds and runs the whole test suite.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
cd build && ctest --output-on-failure --parallel "$(nproc)"
