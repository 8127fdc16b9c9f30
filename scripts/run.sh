#!/bin/sh
# Sets up, builds and starts Velquor.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
exec build/src/velquor "$@"
