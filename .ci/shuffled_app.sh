#!/bin/sh
# The README's shuffled command: test_app run whole, shuffled and repeated
# 3 times, its tests shared out among SHARDS processes (through GoogleTest's
# GTEST_TOTAL_SHARDS; by default as many as the machine has cores) that run
# at once, so that it takes minutes. Each process runs its share whole, in
# its own shuffled order. A shard that has not ended after 20 minutes (a
# test that hangs) is ended and fails with the last test it began; one that
# crashed shows where, its threads' stacks (tests/support/crash_trace.h).
set -eu
cd "$(dirname "$0")/../build/tests"
shards=${SHARDS:-$(nproc)}
logs=$(mktemp -d "${TMPDIR:-/tmp}/velquor-shuffled.XXXXXX")
pids=""
trap 'for p in $pids; do kill "$p" 2>/dev/null || true; done; rm -rf "$logs"' EXIT
trap 'exit 1' INT TERM
i=0
while [ "$i" -lt "$shards" ]; do
  (rc=0
   GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
     timeout -k 30 1200 ./test_app --gtest_shuffle --gtest_repeat=3 --gtest_random_seed=11 >"$logs/$i.log" 2>&1 || rc=$?
   echo "$rc" >"$logs/$i.rc") &
  pids="$pids $!"
  i=$((i + 1))
done
wait
pids=""
failed=0
i=0
while [ "$i" -lt "$shards" ]; do
  if [ "$(cat "$logs/$i.rc")" != 0 ]; then
    echo "shuffled test_app, shard $i of $shards failed$( [ "$(cat "$logs/$i.rc")" = 124 ] && echo ', timed out after 20 minutes'):"
    # Each failure with what it said (its check, the values, the trace).
    grep -E -A8 'Failure$' "$logs/$i.log" | head -80
    grep -E '^\[  FAILED  \]' "$logs/$i.log" | head -10
    if grep -q '^\*\*\* fatal signal' "$logs/$i.log"; then
      # A crash: the test it came in, then its threads' stacks.
      grep -E '^\[ RUN      \]' "$logs/$i.log" | tail -n 3
      sed -n '/^\*\*\* fatal signal/,$p' "$logs/$i.log" | head -n 400
    else
      tail -n 20 "$logs/$i.log"
    fi
    failed=1
  fi
  i=$((i + 1))
done
[ "$failed" -eq 0 ] || exit 1
echo "shuffled test_app: $shards shards passed, each shuffled and repeated 3 times"
