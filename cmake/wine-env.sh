# Wine for the Windows programs of the cross build, set up one way for every
# script that runs them (wine-run.sh, tests/app/e2e/wine-desktop.sh) and for
# scripts/install-deps.sh. Source it; it defines functions only.
#
#   wine_has_locale            true when the ja_JP.UTF-8 locale is installed
#   wine_env PREFIX            fails when that locale is missing; otherwise
#                              exports WINEPREFIX (made absolute) and the rest
#                              of Wine's settings
#   wine_init_prefix           creates the prefix once and waits for it
#   wine_start_server PERSIST  starts a wineserver when none runs (-p: until
#                              killed; -pN: N seconds after its last client)
#                              and warms it up
#
# Wine takes its ANSI code page from the locale: ja_JP.UTF-8 gives code page
# 932, as on the host's machines.

wine_locale=ja_JP.UTF-8

wine_has_locale() {
  locale -a 2>/dev/null | grep -ix 'ja_JP\.utf-\?8' >/dev/null
}

wine_env() {
  if ! wine_has_locale; then
    echo "${0##*/}: the $wine_locale locale is missing, so Wine's ANSI code page would not be 932;" \
         "generate it with 'localedef -i ja_JP -f UTF-8 $wine_locale' (scripts/install-deps.sh does)" >&2
    return 1
  fi
  case $1 in /*) WINEPREFIX=$1 ;; *) WINEPREFIX=$PWD/$1 ;; esac
  export WINEPREFIX
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono or Gecko installer when the prefix is made
  export LC_ALL=$wine_locale
}

# File descriptor 9 is closed for Wine's processes: a caller may hold a lock
# on it, which a lasting wineserver must not inherit.
wine_init_prefix() {
  if [ ! -f "$WINEPREFIX/.ready" ]; then
    if ! wineboot --init </dev/null >/dev/null 2>&1 9>&-; then
      echo "${0##*/}: wineboot could not create the Wine prefix $WINEPREFIX" >&2
      return 1
    fi
    wineserver --wait 9>&-
    touch "$WINEPREFIX/.ready"
  fi
}

# A server that has just started is warmed up at once: its first Wine process
# starts Wine's own services, which live as long as the server and would
# otherwise hold the caller's output open (CTest would then wait for them).
wine_start_server() {
  if wineserver "$1" </dev/null >/dev/null 2>&1 9>&-; then
    wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
  fi
}
