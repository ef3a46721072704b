#!/usr/bin/env python3
"""Markdown tables of bench/whole-process.sh from its hyperfine JSON files.

    whole-process-table.py OUT_DIR

Wall: the median of the runs' wall-clock times; CPU: the mean processor time
(user and system) of a run, the fairer figure where other work shares the
machine. MB/s is the file size over that time.
"""
import json
import os
import sys

SIZES = ["10KB", "1MB", "60MB"]
ENCODINGS = [("utf8", "UTF-8"), ("sjis", "Windows-31J")]


def medians(path):
    with open(path) as f:
        return {r["command"]: r["median"] for r in json.load(f)["results"]}


def cpu_times(path):
    with open(path) as f:
        return {r["command"]: r["user"] + r["system"] for r in json.load(f)["results"]}


def peaks(path):
    found = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                size, enc, mode, value = line.split()
                found[(size, enc, mode)] = int(value)
    return found


def cell(seconds, size_bytes):
    ms = seconds * 1e3
    text = f"{ms:.1f} ms" if ms < 100 else f"{ms:.0f} ms"
    if size_bytes >= 500_000:
        text += f" ({size_bytes / 1e6 / seconds:.0f} MB/s)"
    return text


def table(out, platform):
    json_dir = os.path.join(out, "json")
    empty_path = os.path.join(json_dir, f"{platform}-empty.json")
    if not os.path.exists(empty_path):
        return ""
    empty = medians(empty_path)["empty"]
    peak = peaks(os.path.join(json_dir, f"{platform}-peaks.txt"))
    native = platform == "native"
    empty_cpu = cpu_times(empty_path)["empty"]
    head = ["File", "Size", "Round trip", "Load", "Floor", "Round trip CPU", "Load CPU", "Floor CPU"]
    if native:
        head += ["`wc -l`", "`cp`"]
    head += ["Load / floor (wall, CPU)", "Round trip / empty (wall, CPU)", "Peak: round trip",
             "Peak: load", "Peak: floor"]
    lines = [f"### {'Native (Linux)' if native else 'Windows build under Wine'}", "",
             "| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for size in SIZES:
        for enc, enc_name in ENCODINGS:
            path = os.path.join(json_dir, f"{platform}-{size}-{enc}.json")
            if not os.path.exists(path):
                continue
            m = medians(path)
            c = cpu_times(path)
            n = os.path.getsize(os.path.join(out, "files", f"{size}-{enc}.txt"))
            row = [f"{size} {enc_name}", f"{n / 1e6:.3f} MB" if n < 1e6 else f"{n / 1e6:.1f} MB",
                   cell(m["roundtrip"], n), cell(m["load"], n), cell(m["floor"], n),
                   cell(c["roundtrip"], n), cell(c["load"], n), cell(c["floor"], n)]
            if native:
                row += [cell(m["wc -l"], n), cell(m["cp"], n)]
            row += [f"{m['load'] / m['floor']:.2f}, {c['load'] / c['floor']:.2f}",
                    f"{m['roundtrip'] / empty:.2f}, {c['roundtrip'] / empty_cpu:.2f}"]
            for mode in ("roundtrip", "load", "floor"):
                value = peak.get((size, enc, mode))
                row.append(f"{value / 1e6:.0f} MB ({value / n:.2f} ×)" if value else "-")
            lines.append("| " + " | ".join(row) + " |")
    lines += ["", f"Empty C++ program: {empty * 1e3:.2f} ms wall, {empty_cpu * 1e3:.2f} ms CPU.", ""]
    return "\n".join(lines)


def main():
    out = sys.argv[1]
    parts = []
    machine = os.path.join(out, "machine.txt")
    if os.path.exists(machine):
        with open(machine) as f:
            parts.append("```\n" + f.read().rstrip() + "\n```\n")
    for platform in ("native", "wine"):
        parts.append(table(out, platform))
    print("\n".join(p for p in parts if p))


if __name__ == "__main__":
    main()
