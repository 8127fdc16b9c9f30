#!/bin/sh
# Builds the fuzz target of the measurement-file readers with clang
# (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into build-fuzz/
# and runs it for SECONDS (default 60) on a corpus seeded from the import
# test files. Further arguments go to the fuzzer.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
# libclang-rt-14-dev holds libFuzzer and the sanitizer run-times.
sh scripts/setup.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz_io_readers
# Each input starts with the byte of the reader's options (0: no scale check,
# any sample count).
mkdir -p build-fuzz/corpus
for f in tests/io/fixtures/*; do
  seed="build-fuzz/corpus/$(basename "$f")"
  [ -e "$seed" ] || { printf '\000'; cat "$f"; } >"$seed"
done
exec build-fuzz/tests/fuzz_io_readers build-fuzz/corpus -max_total_time="$seconds" -max_len=8192 "$@"
