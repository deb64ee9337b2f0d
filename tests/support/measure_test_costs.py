#!/usr/bin/env python3
"""Measures the CPU time (user + system) of every CTest entry and writes the cost table
the test registration orders the entries by (tests/test_costs.txt).

Run from the source folder after a build, on a machine as quiet as can be had:
    tests/support/measure_test_costs.py build > tests/test_costs.txt
CPU time, not wall time, is measured: it barely changes when other work shares the
machine. Entries run a few at a time (--jobs); each one's time comes from wait4().
"""
import argparse
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# A shard that costs this much (tenths of a CPU second) or more, and half as much again as
# the average shard of its suite, is named on its own line; every suite's shards are also
# summed on the suite's line, which gives the other shards (and other shard counts) theirs.
OWN_LINE_TENTHS = 10


def entries(build):
    listing = json.loads(subprocess.check_output(["ctest", "--show-only=json-v1"], cwd=build))
    for test in listing["tests"]:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        folder = build
        for prop in test.get("properties", []):
            if prop["name"] == "ENVIRONMENT":
                env.update(kv.split("=", 1) for kv in prop["value"])
            elif prop["name"] == "WORKING_DIRECTORY":
                folder = prop["value"]
        yield test["name"], test["command"], env, folder


def cpu_seconds(entry):
    name, command, env, folder = entry
    process = subprocess.Popen(command, env=env, cwd=folder, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(process.pid, 0)
    return name, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build folder")
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    with ThreadPoolExecutor(args.jobs) as pool:
        measured = dict(pool.map(cpu_seconds, entries(args.build)))
    suites = {}
    for name, seconds in measured.items():
        suite = re.sub(r"#\d+of\d+$", "", name)
        suites[suite] = suites.get(suite, 0.0) + seconds
    lines = {}
    for suite, seconds in suites.items():
        lines[suite] = max(1, round(seconds * 10))
    shards = {}
    for name in measured:
        suite = re.sub(r"#\d+of\d+$", "", name)
        shards[suite] = shards.get(suite, 0) + 1
    for name, seconds in measured.items():
        suite = re.sub(r"#\d+of\d+$", "", name)
        if name == suite or round(seconds * 10) < OWN_LINE_TENTHS:
            continue
        if seconds > 1.5 * suites[suite] / shards[suite]:
            lines[name] = round(seconds * 10)
    print("# What each CTest entry costs, in tenths of a CPU second: a suite's line for all its")
    print("# shards together, a shard's own line where it costs far more than the others. The")
    print("# test registration gives each entry this cost, so that ctest starts the long ones")
    print("# first.")
    print("# Written by tests/support/measure_test_costs.py; total %.0f CPU seconds over %d entries."
          % (sum(measured.values()), len(measured)))
    for name in sorted(lines, key=lambda n: (-lines[n], n)):
        print(name, lines[name])


if __name__ == "__main__":
    sys.exit(main())
