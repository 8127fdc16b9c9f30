#!/bin/sh
# Sets up, builds and starts Velquor (the program only: no tests, no benchmarks).
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh velquor
exec build/src/velquor "$@"
