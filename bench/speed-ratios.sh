#!/usr/bin/env bash
# The speed ratios that docs/performance.md keeps, each from interleaved whole
# processes (bench/interleaved.py: median processor and wall time of a run):
#
#   1. native load of the 60 MB files against the lean reader of the UTF-8 file
#      (bench/process/LeanReader.cpp), processor time;
#   2. the Windows build under Wine against the native build, the same program
#      on the same file, wall time (load and round trip of the 60 MB UTF-8 file);
#   3. the 10 KB round trip against an empty C++ program linked the same way,
#      and against rirevade_blocks, the floor the block rule sets.
#
#   bash bench/speed-ratios.sh [--rounds N] [--no-wine]
#
# Builds what it needs (presets bench and mingw), makes the files as
# bench/whole-process.sh does, and writes the tables to build/bench-ratios/
# and to standard output.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/build/bench-ratios
rounds=10
wine=1
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift ;;
    --no-wine) wine=0 ;;
    *) echo "usage: $0 [--rounds N] [--no-wine]" >&2; exit 2 ;;
  esac
  shift
done
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
targets=(rirevade_roundtrip rirevade_lean_reader rirevade_empty rirevade_blocks)

cd "$root"
[ -f build/bench/CMakeCache.txt ] || cmake --preset bench >/dev/null
cmake --build --preset bench --target "${targets[@]}" rirevade_make_exchange >/dev/null
native=$root/build/bench/bench/process
if [ $wine = 1 ]; then
  [ -f build/mingw/CMakeCache.txt ] || cmake --preset mingw >/dev/null
  cmake --build --preset mingw --target "${targets[@]}" >/dev/null
  windows=$root/build/mingw/bench/process
fi

files=$root/build/bench-whole/files
mkdir -p "$files" "$out"
declare -A entities=([10KB]=20 [60MB]=840000)
for size in 10KB 60MB; do
  for enc in utf8 sjis; do
    f=$files/$size-$enc.txt
    [ -s "$f" ] || "$native/rirevade_make_exchange" "${entities[$size]}" "$enc" "$f" >/dev/null
  done
done

run() {  # run NAME ARGS...: one table
  local name=$1
  shift
  echo "## $name"
  python3 "$root/bench/interleaved.py" --rounds "$rounds" --json "$out/$name.json" "$@"
  echo
}

{
  echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores," \
       "transparent huge pages: $(cat /sys/kernel/mm/transparent_hugepage/enabled 2>/dev/null || echo unknown)"
  echo "start: $(uptime)"
  echo
  run native-load \
    "lean=$native/rirevade_lean_reader $files/60MB-utf8.txt" \
    "load-utf8=$native/rirevade_roundtrip --load-only $files/60MB-utf8.txt" \
    "load-sjis=$native/rirevade_roundtrip --load-only $files/60MB-sjis.txt"
  run small-round-trip \
    "empty=$native/rirevade_empty" \
    "blocks=$native/rirevade_blocks" \
    "roundtrip-utf8=$native/rirevade_roundtrip $files/10KB-utf8.txt $out/10KB-utf8.out" \
    "roundtrip-sjis=$native/rirevade_roundtrip $files/10KB-sjis.txt $out/10KB-sjis.out"
  if [ $wine = 1 ]; then
    prefix=$root/build/mingw/wine
    "$root/cmake/wine-run.sh" "$prefix" --start >/dev/null
    trap '"$root/cmake/wine-run.sh" "$prefix" --stop' EXIT
    export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=ja_JP.UTF-8
    run wine-load \
      "native=$native/rirevade_roundtrip --load-only $files/60MB-utf8.txt" \
      "wine=wine $windows/rirevade_roundtrip.exe --load-only Z:$files/60MB-utf8.txt" \
      "wine-lean=wine $windows/rirevade_lean_reader.exe Z:$files/60MB-utf8.txt"
    run wine-round-trip \
      "native=$native/rirevade_roundtrip $files/60MB-utf8.txt $out/60MB-utf8.out" \
      "wine=wine $windows/rirevade_roundtrip.exe Z:$files/60MB-utf8.txt Z:$out/60MB-utf8.out"
    run wine-start \
      "native-empty=$native/rirevade_empty" \
      "wine-empty=wine $windows/rirevade_empty.exe" \
      "wine-roundtrip-10KB=wine $windows/rirevade_roundtrip.exe Z:$files/10KB-utf8.txt Z:$out/10KB-utf8.out"
  fi
  echo "end: $(uptime)"
} | tee "$out/ratios.md"
