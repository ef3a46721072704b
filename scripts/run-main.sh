#!/usr/bin/env bash
# Sets up a Debian machine, builds the library and its inspector, and shows
# what the library reads from the sample exchange file.
set -euo pipefail
cd "$(dirname "$0")/.."
RIREVADE_WITH_WINDOWS=0 RIREVADE_WITH_DESKTOP=0 bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target jgdump
./build/default/tools/jgdump/jgdump samples/utf8/JWC_TEMP.TXT
