#!/usr/bin/env bash
# Sets up a Debian machine, builds the test front end k739.exe for Windows,
# puts the sample exchange file beside it and starts it under Wine. Without a
# display it runs on Xvfb, saves a screenshot of the window and ends it.
# One line per step; the output of each goes to a log under build/logs/.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh

# The program's folder: k739.exe, the exchange file and the settings file.
run=build/k739-run
sample=samples/utf8/JWC_TEMP.TXT
export run sample   # for the steps, which run in shells of their own

build_k739() {
  cmake --preset mingw
  cmake --build --preset mingw --target k739
  mkdir -p "$run"
  cp build/mingw/app/k739.exe "$run/"
  if [ -f "$sample" ]; then
    cp "$sample" "$run/JWC_TEMP.TXT"   # a fresh copy: OK writes the answer into it
  else
    rm -f "$run/JWC_TEMP.TXT"
  fi
  # The window's place and size come from k739.dat; the first run gets a roomy one.
  [ -f "$run/k739.dat" ] || printf '\xef\xbb\xbf24\r\n24\r\n560\r\n560\r\n250\r\n' >"$run/k739.dat"
}

# On the display, until the window is closed.
show_k739() {
  bash tests/app/e2e/wine-desktop.sh "$run/k739.exe"
}

# On Xvfb: the window cut out of the desktop, at the place k739.dat gives it.
screenshot_k739() {
  bash tests/app/e2e/wine-desktop.sh --screenshot "$run/desktop.png" "$run/k739.exe"
  local g
  mapfile -t g < <(tr -d '\r' <"$run/k739.dat" | sed '1s/^\xef\xbb\xbf//')
  convert "$run/desktop.png" -crop "${g[2]}x${g[3]}+${g[0]}+${g[1]}" +repage "$run/k739.png"
}

start=$SECONDS
stage deps "installing what is missing" bash scripts/install-deps.sh &&
  stage run-main-build "building k739.exe (MinGW-w64)" build_k739 || { finish "$start"; exit 1; }
[ -f "$sample" ] || echo "  note: no $sample: the window shows the defaults"
if [ -n "${DISPLAY:-}" ]; then
  stage run-main "k739.exe under Wine on $DISPLAY (close the window to end)" show_k739 || { finish "$start"; exit 1; }
  echo "exchange file after the run ($run/JWC_TEMP.TXT):"
  head -n 5 "$run/JWC_TEMP.TXT" 2>/dev/null || true
else
  stage run-main "k739.exe under Wine on Xvfb, a screenshot" screenshot_k739 || { finish "$start"; exit 1; }
  echo "screenshot of the window: $run/k739.png"
fi
