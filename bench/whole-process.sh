#!/usr/bin/env bash
# Whole-process benchmark: a plug-in's real life is a fresh process that reads
# the exchange file, gives its entities back, writes the answer and exits.
# Times that (and the load alone) from start to exit with hyperfine, on
# generated files of about 10 KB, 1 MB and 60 MB in UTF-8 and Windows-31J,
# beside a floor program (read, find the line ends, fill 1.5 times the file of
# new memory), `wc -l`, `cp` and an empty C++ program. Peak memory is the
# process's own peak resident set (working set under Wine).
#
#   bash bench/whole-process.sh [--quick] [--wine]
#
# --quick  fewer runs (a first look, not figures to keep)
# --wine   the same rows for the Windows build under Wine, beside the native ones
#
# Builds what it needs (presets bench and, with --wine, mingw) and writes its
# tables to build/bench-whole/ and to standard output.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/build/bench-whole
quick=0
wine=0
for arg in "$@"; do
  case $arg in
    --quick) quick=1 ;;
    --wine) wine=1 ;;
    *) echo "usage: $0 [--quick] [--wine]" >&2; exit 2 ;;
  esac
done
for tool in hyperfine python3 cmake; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
targets=(rirevade_roundtrip rirevade_floor rirevade_empty rirevade_make_exchange)

# ---- building ----
cd "$root"
[ -f build/bench/CMakeCache.txt ] || cmake --preset bench >/dev/null
cmake --build --preset bench --target "${targets[@]}" >/dev/null
native=$root/build/bench/bench/process
if [ $wine = 1 ]; then
  [ -f build/mingw/CMakeCache.txt ] || cmake --preset mingw >/dev/null
  cmake --build --preset mingw --target rirevade_roundtrip rirevade_floor rirevade_empty >/dev/null
  windows=$root/build/mingw/bench/process
fi

# ---- the files ----
# Entity counts that give about 10 KB, 1 MB and 60 MB; the generator gives
# the same file for the same count, so files are made once.
mkdir -p "$out/files"
sizes=(10KB 1MB 60MB)
declare -A entities=([10KB]=20 [1MB]=14000 [60MB]=840000)
for size in "${sizes[@]}"; do
  for enc in utf8 sjis; do
    f=$out/files/$size-$enc.txt
    [ -s "$f" ] || "$native/rirevade_make_exchange" "${entities[$size]}" "$enc" "$f" >/dev/null
  done
done

if [ $quick = 1 ]; then
  small_runs=(--warmup 1 --min-runs 5)
  large_runs=(--warmup 1 --runs 3)
else
  small_runs=(--warmup 3 --min-runs 30)
  large_runs=(--warmup 1 --runs 7)
fi

# ---- running ----
rm -rf "$out/json"   # a table never mixes runs
# run_set PLATFORM: hyperfine JSON per file into $out/json/PLATFORM-*.json and
# the peaks into $out/json/PLATFORM-peaks.txt. The commands run without a
# shell; RT, FLOOR, EMPTY and PATHOF (file path as the program sees it) are
# set by the caller.
run_set() {
  local platform=$1
  mkdir -p "$out/json"
  : >"$out/json/$platform-peaks.txt"
  hyperfine -N "${small_runs[@]}" --export-json "$out/json/$platform-empty.json" \
    --command-name empty "${EMPTY[*]}" >/dev/null
  for size in "${sizes[@]}"; do
    local runs=("${small_runs[@]}")
    [ "$size" = 60MB ] && runs=("${large_runs[@]}")
    for enc in utf8 sjis; do
      local f=$out/files/$size-$enc.txt
      local p
      p=$(PATHOF "$f")
      local cmds=(--command-name roundtrip "${RT[*]} $p $p.out"
                  --command-name load "${RT[*]} --load-only $p"
                  --command-name floor "${FLOOR[*]} $p")
      if [ "$platform" = native ]; then
        cmds+=(--command-name "wc -l" "wc -l $f" --command-name cp "cp $f $out/files/copy.tmp")
      fi
      hyperfine -N "${runs[@]}" --export-json "$out/json/$platform-$size-$enc.json" "${cmds[@]}" >/dev/null
      for mode in roundtrip load floor; do
        local line
        case $mode in
          roundtrip) line=$("${RT[@]}" --peak "$p" "$p.out") ;;
          load) line=$("${RT[@]}" --load-only --peak "$p") ;;
          floor) line=$("${FLOOR[@]}" --peak "$p" | tail -n 1) ;;
        esac
        echo "$size $enc $mode ${line##* }" | tr -d '\r' >>"$out/json/$platform-peaks.txt"
      done
    done
  done
}

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores," \
     "transparent huge pages: $(cat /sys/kernel/mm/transparent_hugepage/enabled 2>/dev/null || echo unknown)" >"$out/machine.txt"
echo "native start: $(uptime)" >>"$out/machine.txt"
RT=("$native/rirevade_roundtrip")
FLOOR=("$native/rirevade_floor")
EMPTY=("$native/rirevade_empty")
PATHOF() { echo "$1"; }
run_set native
echo "native end:   $(uptime)" >>"$out/machine.txt"

if [ $wine = 1 ]; then
  prefix=$root/build/mingw/wine
  "$root/cmake/wine-run.sh" "$prefix" --start
  trap '"$root/cmake/wine-run.sh" "$prefix" --stop' EXIT
  export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=ja_JP.UTF-8
  RT=(wine "$windows/rirevade_roundtrip.exe")
  FLOOR=(wine "$windows/rirevade_floor.exe")
  EMPTY=(wine "$windows/rirevade_empty.exe")
  PATHOF() { echo "Z:$1"; }
  echo "wine start:   $(uptime)" >>"$out/machine.txt"
  run_set wine
  echo "wine end:     $(uptime)" >>"$out/machine.txt"
fi

python3 "$root/bench/whole-process-table.py" "$out" | tee "$out/table.md"
