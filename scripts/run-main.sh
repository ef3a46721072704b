#!/usr/bin/env bash
# Sets up a Debian machine, builds the test front end k739.exe for Windows,
# puts the sample exchange file beside it and starts it under Wine. Without a
# display it runs on Xvfb, saves a screenshot of the window and ends it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset mingw >/dev/null
cmake --build --preset mingw --target k739

# The program's folder: k739.exe, the exchange file and the settings file.
run=build/k739-run
mkdir -p "$run"
cp build/mingw/app/k739.exe "$run/"
sample=samples/utf8/JWC_TEMP.TXT
if [ -f "$sample" ]; then
  cp "$sample" "$run/JWC_TEMP.TXT"   # a fresh copy: OK writes the answer into it
else
  rm -f "$run/JWC_TEMP.TXT"
  echo "no $sample: the window shows the defaults" >&2
fi
# The window's place and size come from k739.dat; the first run gets a roomy one.
[ -f "$run/k739.dat" ] || printf '\xef\xbb\xbf24\r\n24\r\n560\r\n560\r\n250\r\n' >"$run/k739.dat"

if [ -n "${DISPLAY:-}" ]; then
  bash tests/e2e/wine-desktop.sh "$run/k739.exe"
  echo "exchange file after the run ($run/JWC_TEMP.TXT):"
  cat "$run/JWC_TEMP.TXT" 2>/dev/null | head -5 || true
else
  bash tests/e2e/wine-desktop.sh --screenshot "$run/desktop.png" "$run/k739.exe"
  # Cut the window out of the desktop, at the place k739.dat gives it.
  mapfile -t g < <(tr -d '\r' <"$run/k739.dat" | sed '1s/^\xef\xbb\xbf//')
  convert "$run/desktop.png" -crop "${g[2]}x${g[3]}+${g[0]}+${g[1]}" +repage "$run/k739.png"
  echo "screenshot of the window: $run/k739.png"
fi
