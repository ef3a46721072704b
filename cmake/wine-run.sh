#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, in a throwaway Wine
# prefix inside the build folder, with code page 932 as the ANSI code page
# (the set-up is wine-env.sh's).
#
#   wine-run.sh PREFIX PROGRAM [ARGS...]  run a program; CMake's test emulator
#   wine-run.sh PREFIX --start             create the prefix, start a wineserver
#                                          that stays until --stop, warm it up
#   wine-run.sh PREFIX --stop              stop that wineserver
#
# A run creates the prefix when it is missing and starts a wineserver that
# outlives it by two minutes when none runs, so tests run back to back never
# pay for a cold Wine start.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 PREFIX PROGRAM [ARGS...] | PREFIX --start | PREFIX --stop" >&2
  exit 2
fi
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
prefix=$1
shift

# Creates the prefix once and makes sure a wineserver runs, $1 giving its
# persistence. Concurrent runs take turns, so no program starts while the
# server comes up.
ensure_server() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    wine_init_prefix
    wine_start_server "$1"
  ) 9>"$WINEPREFIX.lock"
}

case $1 in
  --stop)
    case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac
    [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
    ;;
  --start)
    wine_env "$prefix" || exit 1
    ensure_server -p
    ;;
  *)
    wine_env "$prefix" || exit 1
    ensure_server -p120
    exec wine "$@"
    ;;
esac
