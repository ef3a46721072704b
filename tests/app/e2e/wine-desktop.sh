#!/usr/bin/env bash
# Runs a Windows program under Wine in a throwaway prefix, on a virtual
# desktop of its own, with Japanese as the system locale (code page 932 as
# the ANSI code page) and a CJK font linked behind Tahoma so that Japanese
# text renders (the locale and the prefix as cmake/wine-env.sh sets them up).
# Without a DISPLAY it starts itself again under xvfb-run.
#
#   wine-desktop.sh [--screenshot FILE [--after SECONDS]] PROGRAM.exe [ARGUMENTS...]
#
# Without --screenshot it waits for the program and exits with its exit code.
# With it, it takes a picture of the desktop SECONDS (default 5) after the
# start; on a real display the program then runs on until the user ends it,
# under Xvfb it is ended.
# WINE_DESKTOP_PREFIX names a prefix to use (and keep) instead of a new one.
set -euo pipefail

screenshot=""
after=5
while [ $# -gt 0 ]; do
  case "$1" in
    --screenshot) screenshot="$2"; shift 2 ;;
    --after) after="$2"; shift 2 ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || { echo "usage: $0 [--screenshot FILE [--after SECONDS]] PROGRAM.exe [ARGS...]" >&2; exit 2; }

if [ -z "${DISPLAY:-}" ]; then
  WINE_DESKTOP_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" ${screenshot:+--screenshot "$screenshot" --after "$after"} "$@"
fi

source "$(dirname "${BASH_SOURCE[0]}")/../../../cmake/wine-env.sh"
own_prefix=0
prefix=${WINE_DESKTOP_PREFIX:-}
if [ -z "$prefix" ]; then
  prefix="$(mktemp -d "${TMPDIR:-/tmp}/wine-desktop.XXXXXX")"
  own_prefix=1
fi
wine_ready=0
cleanup() {
  if [ "$wine_ready" = 1 ]; then
    wineserver -k >/dev/null 2>&1 || true   # the wineserver of this prefix only
  fi
  if [ "$own_prefix" = 1 ]; then rm -rf "$prefix"; fi
}
trap cleanup EXIT
wine_env "$prefix" || exit 1
wine_ready=1
wine_init_prefix

# Wine does not find its own Marlett in Debian's data folder, and draws the
# caption buttons as letters without it; the prefix's font folder makes it seen.
# (Tahoma stays out: without it the text falls back to the CJK font.)
if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
  cp -n /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
fi
# One virtual desktop for every program of the prefix: Wine draws the window
# frames itself, and positions are the same with or without a window manager.
# Tahoma (and the fonts the host's programs ask for) fall back to Noto Sans CJK.
regfile="$(mktemp "${TMPDIR:-/tmp}/wine-desktop.XXXXXX.reg")"
cat >"$regfile" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"MS UI Gothic"="Noto Sans CJK JP"
"MS Gothic"="Noto Sans CJK JP"
"MS PGothic"="Noto Sans CJK JP"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]
"Tahoma"=hex(7):4e,00,6f,00,74,00,6f,00,53,00,61,00,6e,00,73,00,43,00,4a,00,4b,00,2d,00,52,00,65,00,67,00,75,00,6c,00,61,00,72,00,2e,00,74,00,74,00,63,00,2c,00,4e,00,6f,00,74,00,6f,00,20,00,53,00,61,00,6e,00,73,00,20,00,43,00,4a,00,4b,00,20,00,4a,00,50,00,00,00,00,00
REG
wine regedit /S "$(winepath -w "$regfile")" >/dev/null 2>&1
wineserver -w
rm -f "$regfile"

program="$1"; shift
if [ -z "$screenshot" ]; then
  set +e
  wine "$program" "$@"
  status=$?
  set -e
  exit $status
fi

wine "$program" "$@" &
sleep "$after"
import -window root "$screenshot"
echo "screenshot: $screenshot"
if [ -z "${WINE_DESKTOP_XVFB:-}" ]; then wait; fi
