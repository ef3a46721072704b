#!/usr/bin/env bash
# Sets up a Debian machine and runs every test: the native build, a project
# that adds this one with add_subdirectory(), the AddressSanitizer +
# UndefinedBehaviorSanitizer build, the fuzzer, the Windows build under Wine,
# and the download packages with their tests (RIREVADE_WITH_WINDOWS=0 leaves
# the last two out).
#
# Prints one line per stage: its result, its time and its log under
# build/logs/, then the tests it skipped and why. A failed stage shows the end
# of its log; the next stages still run, and the exit status is 1.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh

all_stages_start=$SECONDS

# ---- the stages ------------------------------------------------------------

build_and_test_preset() {
  cmake --preset "$1"
  cmake --build --preset "$1"
  ctest --preset "$1"
}

build_parent_project() {
  cmake -DWORK_DIR=build/parent -P tests/package/parent/RunParent.cmake
}

run_fuzzers() {
  cmake --preset fuzz
  cmake --build --preset fuzz
  # New inputs go to working folders under build/fuzz, and so does an input
  # that fails; fuzz/corpus and fuzz/writer-corpus hold the seeds. Reader
  # inputs may grow to 1 MB at once (-len_control=0), and one input of that
  # size, the ANSI seeds repeated, starts its working folder. An input that
  # runs for more than a minute fails the run.
  mkdir -p build/fuzz/corpus-work build/fuzz/writer-corpus-work
  local long_seed=build/fuzz/corpus-work/long-ansi-seed
  if [ ! -f "$long_seed" ]; then
    : >"$long_seed"
    while [ "$(stat -c %s "$long_seed")" -lt 1048576 ]; do
      cat fuzz/corpus/sample-sjis.txt fuzz/corpus/sjis-broken.txt >>"$long_seed"
    done
    truncate -s 1048576 "$long_seed"
  fi
  ./build/fuzz/fuzz/tempfile_fuzzer -max_total_time=60 -max_len=1048576 -len_control=0 \
    -timeout=60 -rss_limit_mb=2048 -artifact_prefix=build/fuzz/ build/fuzz/corpus-work fuzz/corpus
  ./build/fuzz/fuzz/writer_fuzzer -max_total_time=60 -timeout=60 -rss_limit_mb=2048 \
    -artifact_prefix=build/fuzz/ build/fuzz/writer-corpus-work fuzz/writer-corpus
}

# The download packages into dist/, then their tests from the packages alone
# (tests/package/artifacts), each in a temporary folder.
package_and_test() {
  bash scripts/package.sh
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/package-linux/CMakeCache.txt)
  rm -rf build/package-tests
  cmake -S tests/package/artifacts -B build/package-tests -DDIST="$PWD/dist" -DVERSION="$version"
  ctest --test-dir build/package-tests -j 2 --output-on-failure
}

build_and_test_windows() {
  cmake --preset mingw
  cmake --build --preset mingw
  # A persistent wineserver, warmed up before CTest starts, so that no test
  # pays for a cold Wine start or starts while the server comes up.
  local wine_prefix=build/mingw/wine
  trap "cmake/wine-run.sh $wine_prefix --stop" EXIT
  cmake/wine-run.sh "$wine_prefix" --start
  ctest --preset mingw
}

# ---- the run ---------------------------------------------------------------

if ! stage deps "installing what is missing" bash scripts/install-deps.sh; then
  finish "$all_stages_start"
  exit 1
fi
stage native "native build and tests" build_and_test_preset default
show_skipped build/default
stage parent "a parent project with add_subdirectory(), then its tests" build_parent_project
show_skipped build/parent/build
stage asan "sanitizer build and tests" build_and_test_preset asan
show_skipped build/asan
stage fuzz "fuzzing the reader and the writer, 60 seconds each" run_fuzzers
if [ "${RIREVADE_WITH_WINDOWS:-1}" = 1 ]; then
  stage mingw "Windows build (MinGW-w64) and tests under Wine" build_and_test_windows
  show_skipped build/mingw
  stage package "download packages (dist/) and their tests" package_and_test
  show_skipped build/package-tests
else
  skip_stage "Windows build (MinGW-w64) and tests under Wine" "RIREVADE_WITH_WINDOWS=$RIREVADE_WITH_WINDOWS"
  skip_stage "download packages (dist/) and their tests" "RIREVADE_WITH_WINDOWS=$RIREVADE_WITH_WINDOWS"
fi
finish "$all_stages_start"
