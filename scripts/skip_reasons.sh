#!/bin/sh
# Prints each test that skipped itself in the last ctest run with the reason
# it gave (ctest shows a skip but not its reason). Argument: the build tree.
log="${1:-build}/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
/^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); grab = 0; reason = "" }
/: Skipped$/ { grab = 1; reason = ""; next }
grab && /^\[  SKIPPED \]/ { found[++n] = name ": " reason; grab = 0; next }
grab && NF { reason = reason (reason == "" ? "" : " ") $0 }
END {
    if (n) print "The tests that skipped themselves, and why:"
    for (i = 1; i <= n; i++) print "  " found[i]
}' "$log"
