#!/bin/sh
# Sets up (when needed), configures and builds Velquor into build/.
# Arguments name the targets to build (all of them when none is given);
# JOBS in the environment limits the number of parallel compile jobs.
set -eu
cd "$(dirname "$0")/.."
case "${JOBS:-}" in
  "") PARALLEL="--parallel" ;;
  *[!0-9]*|0) echo "JOBS must be a positive whole number, not '$JOBS'" >&2; exit 2 ;;
  *) PARALLEL="--parallel $JOBS" ;;
esac
sh scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
TARGETS=""
for t in "$@"; do TARGETS="$TARGETS --target $t"; done
# shellcheck disable=SC2086
cmake --build build $PARALLEL $TARGETS
