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

step "fuzzing the exchange-file reader and writer for 60 seconds each"
cmake --preset fuzz
cmake --build --preset fuzz
# New inputs go to working folders under build/fuzz, and so does an input that
# fails; fuzz/corpus and fuzz/writer-corpus hold the seeds. Reader inputs may
# grow to 1 MB at once (-len_control=0), and one input of that size, the ANSI
# seeds repeated, starts its working folder. An input that runs for more than
# a minute fails the run.
mkdir -p build/fuzz/corpus-work build/fuzz/writer-corpus-work
long_seed=build/fuzz/corpus-work/long-ansi-seed
if [ ! -f "$long_seed" ]; then
  : > "$long_seed"
  while [ "$(stat -c %s "$long_seed")" -lt 1048576 ]; do
    cat fuzz/corpus/sample-sjis.txt fuzz/corpus/sjis-broken.txt >> "$long_seed"
  done
  truncate -s 1048576 "$long_seed"
fi
./build/fuzz/fuzz/tempfile_fuzzer -max_total_time=60 -max_len=1048576 -len_control=0 \
  -timeout=60 -rss_limit_mb=2048 -artifact_prefix=build/fuzz/ build/fuzz/corpus-work fuzz/corpus
./build/fuzz/fuzz/writer_fuzzer -max_total_time=60 -timeout=60 -rss_limit_mb=2048 \
  -artifact_prefix=build/fuzz/ build/fuzz/writer-corpus-work fuzz/writer-corpus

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
