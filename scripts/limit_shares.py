#!/usr/bin/env python3
"""Lists each test's time as a share of its time limit, the largest first.

The times come from ctest's record of its last run (BUILD/Testing/Temporary/
LastTest.log, kept after each run), from the printed output of ctest runs
(the lines "Test #N: name ... Passed 12.34 sec") or from ctest's cost record
(BUILD/Testing/Temporary/CTestCostData.txt: each test's mean time over the
runs it holds); a test found in several files counts with its longest time.
The limits are the tests' TIMEOUT properties as ctest reads them in BUILD.

    python3 scripts/limit_shares.py                  # build/'s last run
    python3 scripts/limit_shares.py -n 5 run1.log run2.log run3.log
    python3 scripts/limit_shares.py --over 0.333 build/Testing/Temporary/LastTest.log

A test of a limit of L seconds that takes more than L/3 on a machine twice
overloaded has too little room: give it more (tests/slow_tests.cmake) or
split its work.
"""
import argparse
import json
import os
import re
import subprocess
import sys

# ctest's printed line of a finished test, and LastTest.log's records.
PRINTED = re.compile(r"Test\s+#\d+: (.+?) \.+\**\s*(?:Passed|Failed|\*\*\*\w+|Not Run|Skipped|Exception)[^\d]*"
                     r"([\d.]+) sec")
RECORD_NAME = re.compile(r"^\d+/\d+ Test: (.+)$")
RECORD_TIME = re.compile(r"^Test time =\s*([\d.]+) sec")


def limits(build):
    out = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True, capture_output=True,
                         text=True).stdout
    found = {}
    for test in json.loads(out).get("tests", []):
        for prop in test.get("properties", []):
            if prop.get("name") == "TIMEOUT":
                found[test["name"]] = float(prop["value"])
    return found


def times(path):
    found = {}

    def keep(name, seconds):
        found[name] = max(found.get(name, 0.0), seconds)

    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    if os.path.basename(path).startswith("CTestCostData"):
        for line in lines:
            if line.strip() == "---":
                break  # the names of the tests that failed last follow
            parts = line.rsplit(" ", 2)  # a name may hold blanks
            try:
                if len(parts) == 3 and int(parts[1]) > 0:  # ctest also keeps lines of no run
                    keep(parts[0], float(parts[2]))
            except ValueError:
                pass
        return found
    current = None
    for line in lines:
        if m := RECORD_NAME.match(line):
            current = m.group(1)
        elif current and (m := RECORD_TIME.match(line)):
            keep(current, float(m.group(1)))
            current = None
        elif m := PRINTED.search(line):
            keep(m.group(1).strip(), float(m.group(2)))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="*", help="ctest logs, LastTest.log or CTestCostData.txt files")
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--build", default=os.path.join(here, "..", "build"),
                        help="the build whose tests' limits count (default build/ of this tree)")
    parser.add_argument("-n", type=int, default=0, help="only the N largest shares")
    parser.add_argument("--over", type=float, default=0.0, help="only shares above this")
    args = parser.parse_args()
    files = args.files or [os.path.join(args.build, "Testing", "Temporary", "LastTest.log")]
    taken = {}
    for path in files:
        for name, seconds in times(path).items():
            taken[name] = max(taken.get(name, 0.0), seconds)
    limit = limits(args.build)
    rows = sorted(((t / limit[n], t, limit[n], n) for n, t in taken.items() if limit.get(n)), reverse=True)
    rows = [r for r in rows if r[0] > args.over]
    if args.n:
        rows = rows[:args.n]
    for share, seconds, lim, name in rows:
        print(f"{share:5.2f}  {seconds:7.1f} s of {lim:5.0f} s  {name}")
    unknown = sorted(n for n in taken if n not in limit)
    if unknown:
        print(f"({len(unknown)} tests without a limit in {args.build}, e.g. {unknown[0]})", file=sys.stderr)


if __name__ == "__main__":
    main()
