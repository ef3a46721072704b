#!/usr/bin/env bash
# Sets up a Debian machine and runs every test: the native build, the
# AddressSanitizer + UndefinedBehaviorSanitizer build, the fuzzer, and the
# Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

step() { printf '\n==== %s ====\n' "$*"; }

step "native build and tests"
cmake --preset default
cmake --build --preset default
ctest --preset default
bash scripts/show-skipped.sh build/default

step "sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
bash scripts/show-skipped.sh build/asan

step "fuzzing the exchange-file reader for 60 seconds"
cmake --preset fuzz
cmake --build --preset fuzz
# New inputs go to a working folder; fuzz/corpus holds the seeds.
mkdir -p build/fuzz/corpus-work
./build/fuzz/fuzz/tempfile_fuzzer -max_total_time=60 -rss_limit_mb=2048 \
  build/fuzz/corpus-work fuzz/corpus

if [ "${RIREVADE_WITH_WINDOWS:-1}" = 1 ]; then
  step "Windows build (MinGW-w64) and tests under Wine"
  cmake --preset mingw
  cmake --build --preset mingw
  # A persistent wineserver, warmed up before CTest starts, so that no test
  # pays for a cold Wine start or starts while the server comes up.
  wine_prefix=build/mingw/wine
  trap 'cmake/wine-run.sh "$wine_prefix" --stop' EXIT
  cmake/wine-run.sh "$wine_prefix" --start
  ctest --preset mingw
  bash scripts/show-skipped.sh build/mingw
fi
