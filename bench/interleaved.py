#!/usr/bin/env python3
"""Interleaved whole-process timing: runs each command once per round, in
turn, for the given rounds (after one warm-up round), and reports per
command the median wall time and the median processor time (user and
system, of the process and its children) of a run, and both as a ratio to
the first command (or to --base). On a machine that other work shares,
interleaving gives every command the same share of the load, and processor
time is the fairer figure.

  python3 bench/interleaved.py [--rounds N] [--base NAME] NAME=COMMAND ...

COMMAND is split on blanks and run without a shell, its output discarded.
--json FILE also writes the figures as JSON.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import time


def run(argv):
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"interleaved.py: {' '.join(argv)} exited with {proc.returncode}")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--base", help="the command the ratios are taken to (default: the first)")
    parser.add_argument("--json")
    parser.add_argument("commands", nargs="+", metavar="NAME=COMMAND")
    args = parser.parse_args()
    commands = []
    for entry in args.commands:
        name, _, command = entry.partition("=")
        if not command:
            parser.error(f"{entry}: NAME=COMMAND expected")
        commands.append((name, command.split()))
    base = args.base or commands[0][0]
    if base not in dict(commands):
        parser.error(f"--base {base}: no such command")

    for _, argv in commands:  # warm-up round: caches, page cache, wineserver
        run(argv)
    times = {name: [] for name, _ in commands}
    for _ in range(args.rounds):
        for name, argv in commands:
            times[name].append(run(argv))

    figures = {}
    for name, _ in commands:
        figures[name] = {
            "wall": statistics.median(w for w, _ in times[name]),
            "cpu": statistics.median(c for _, c in times[name]),
        }
    b = figures[base]
    load = os.getloadavg()
    print(f"{args.rounds} interleaved rounds, load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}")
    print(f"{'command':<24} {'wall':>10} {'cpu':>10} {'wall/' + base:>14} {'cpu/' + base:>14}")
    for name, f in figures.items():
        f["wall_ratio"] = f["wall"] / b["wall"]
        f["cpu_ratio"] = f["cpu"] / b["cpu"] if b["cpu"] else float("nan")
        print(f"{name:<24} {f['wall'] * 1e3:>8.1f}ms {f['cpu'] * 1e3:>8.1f}ms "
              f"{f['wall_ratio']:>14.3f} {f['cpu_ratio']:>14.3f}")
    if args.json:
        with open(args.json, "w") as out:
            json.dump({"rounds": args.rounds, "load": load, "figures": figures}, out, indent=1)


if __name__ == "__main__":
    main()
