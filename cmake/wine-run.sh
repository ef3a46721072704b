#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, in a throwaway Wine
# prefix inside the build folder, with code page 932 as the ANSI code page.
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
prefix=$1
shift
case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac

export WINEPREFIX=$prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono or Gecko installer when the prefix is made
export LC_ALL=ja_JP.UTF-8                     # Wine then takes code page 932 as the ANSI code page

# Creates the prefix once and makes sure a wineserver runs, $1 giving its
# persistence (-p: until --stop; -pN: N seconds after its last client). A
# server that has just started is warmed up at once: its first Wine process
# starts Wine's own services, which live as long as the server and would
# otherwise hold the caller's output open (CTest would then wait for them).
# Concurrent runs take turns, so no program starts while the server comes up.
ensure_server() {
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/.ready" ]; then
      if ! locale -a 2>/dev/null | grep -ix 'ja_JP\.utf-\?8' >/dev/null; then
        echo "wine-run.sh: the ja_JP.UTF-8 locale is missing; generate it with" \
             "'localedef -i ja_JP -f UTF-8 ja_JP.UTF-8' (scripts/install-deps.sh does)" >&2
        exit 1
      fi
      wineboot --init </dev/null >/dev/null 2>&1 9>&-
      wineserver --wait
      touch "$prefix/.ready"
    fi
    if wineserver "$1" </dev/null >/dev/null 2>&1 9>&-; then
      wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
    fi
  ) 9>"$prefix.lock"
}

case $1 in
  --start)
    ensure_server -p
    ;;
  --stop)
    [ -d "$prefix" ] && wineserver -k >/dev/null 2>&1 || true
    ;;
  *)
    ensure_server -p120
    exec wine "$@"
    ;;
esac
