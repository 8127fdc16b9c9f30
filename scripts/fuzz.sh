#!/bin/sh
# Builds the fuzz target of the measurement-file import (its file entry and
# both readers) with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs it for SECONDS
# (default 60) on a corpus seeded from the import test files. Further
# arguments go to the fuzzer. JOBS in the environment limits the parallel
# compile jobs.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
# libclang-rt-14-dev holds libFuzzer and the sanitizer run-times.
sh scripts/setup.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "${JOBS:-$(nproc)}" --target fuzz_io_readers
# Each input starts with the byte of the import's options (no scale check,
# any sample count, and the file's extension: 0 .txt, 16 .csv, 32 another).
# Two of the test files also in UTF-16 (little- and big-endian, each with
# its byte-order mark), as no test file is.
mkdir -p build-fuzz/corpus
for f in tests/io/fixtures/*; do
  case "$f" in *.csv) options='\020' ;; *.txt) options='\000' ;; *) options='\040' ;; esac
  seed="build-fuzz/corpus/$(basename "$f")"
  [ -e "$seed" ] || { printf "$options"; cat "$f"; } >"$seed"
done
for f in tests/io/fixtures/excel_semicolon.csv tests/io/fixtures/cgats_two_fields.txt; do
  for order in LE BE; do
    seed="build-fuzz/corpus/utf16$order-$(basename "$f")"
    [ -e "$seed" ] || { printf '\000'; printf '\357\273\277' | iconv -f UTF-8 -t "UTF-16$order"; \
      iconv -f UTF-8 -t "UTF-16$order" "$f"; } >"$seed"
  done
done
exec build-fuzz/tests/fuzz_io_readers build-fuzz/corpus -max_total_time="$seconds" -max_len=8192 "$@"
