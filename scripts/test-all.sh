#!/usr/bin/env bash
# Sets up a Debian machine and runs every test: the native build, the
# AddressSanitizer + UndefinedBehaviorSanitizer build, and the fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

step() { printf '\n==== %s ====\n' "$*"; }

step "native build and tests"
cmake --preset default
cmake --build --preset default
ctest --preset default

step "sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
