#!/usr/bin/env bash
# jgbench's peak memory against the size of the answer it checks: answers of
# about 10 MB and 100 MB (and with --large 1 GB), each checked plainly, with
# --expect (the same answer), with --report, and with --expect of an answer
# that differs on every line together with --report. The plug-in is a shell
# script that copies the prepared answer, so the peak is jgbench's own.
#
#   bash bench/jgbench-memory.sh [--large]
#
# Builds jgbench and the recolour example (preset default), makes the
# answers once under build/bench-jgbench/ (recolour's answer to a drawing of
# `jgbench drawing`; the 1 GB answer is the 100 MB one ten times) and prints a
# table of peaks (getrusage of the finished child, through Python).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/build/bench-jgbench
large=0
for arg in "$@"; do
  case $arg in
    --large) large=1 ;;
    *) echo "usage: $0 [--large]" >&2; exit 2 ;;
  esac
done
command -v python3 >/dev/null || { echo "$0: python3 is missing" >&2; exit 1; }
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}

cd "$root"
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target jgbench recolour >/dev/null
jgbench=$root/build/default/tools/jgbench/jgbench
recolour=$root/build/default/examples/recolour/recolour

# ---- the answers ----
mkdir -p "$out/plugin" "$out/files"
cat >"$out/plugin/plugin.sh" <<'EOF'
#!/bin/sh
# Answers with the prepared file.
cp "$JGBENCH_ANSWER" "$(dirname "$0")/JWC_TEMP.TXT"
EOF
chmod +x "$out/plugin/plugin.sh"
declare -A entities=([10MB]=150000 [100MB]=1500000)
sizes=(10MB 100MB)
for size in "${sizes[@]}"; do
  answer=$out/files/answer-$size.txt
  [ -s "$answer" ] && continue
  "$jgbench" drawing --entities "${entities[$size]}" -o "$out/files/drawing-$size.txt"
  work=$out/files/recolour-$size
  rm -rf "$work" && mkdir -p "$work"
  cp "$recolour" "$work/" && cp "$out/files/drawing-$size.txt" "$work/JWC_TEMP.TXT"
  (cd "$work" && ./recolour)
  mv "$work/JWC_TEMP.TXT" "$answer"
  rm -rf "$work"
done
if [ $large = 1 ]; then
  sizes+=(1GB)
  answer=$out/files/answer-1GB.txt
  if [ ! -s "$answer" ]; then
    cp "$out/files/answer-100MB.txt" "$answer"
    for _ in 2 3 4 5 6 7 8 9 10; do tail -c +4 "$out/files/answer-100MB.txt" >>"$answer"; done
  fi
fi
# An expected answer that differs from the answer on every line.
for size in "${sizes[@]}"; do
  other=$out/files/other-$size.txt
  [ -s "$other" ] || sed 's/$/ 1/' "$out/files/answer-$size.txt" >"$other"
done

# ---- the runs ----
peak() {
  python3 - "$@" <<'EOF'
import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024)
EOF
}
echo "| Answer | Run | Peak | Peak / answer |"
echo "|---|---|---|---|"
for size in "${sizes[@]}"; do
  answer=$out/files/answer-$size.txt
  megabytes=$(( $(stat -c %s "$answer") / 1048576 ))
  export JGBENCH_ANSWER=$answer
  drawing=$out/files/drawing-$size.txt
  [ -f "$drawing" ] || drawing=$out/files/drawing-100MB.txt
  run=("$jgbench" run "$out/plugin/plugin.sh" --drawing "$drawing")
  rm -rf "$out/report"
  for mode in plain expect report differs; do
    case $mode in
      plain) args=(); name="plain" ;;
      expect) args=(--expect "$answer"); name="--expect (matches)" ;;
      report) args=(--report "$out/report"); name="--report" ;;
      differs) args=(--expect "$out/files/other-$size.txt" --report "$out/report"); name="--expect (every line differs), --report" ;;
    esac
    mb=$(peak "${run[@]}" "${args[@]}")
    echo "| $megabytes MB | $name | $mb MB | $(python3 -c "print(f'{$mb / $megabytes:.1f}')") |"
  done
done
