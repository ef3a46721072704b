#!/usr/bin/env bash
# Installs the Debian packages that building and testing need. Packages
# already present are not touched; apt-get runs only when something is missing.
set -euo pipefail

packages=(
  cmake make g++ git pkg-config
  hyperfine   # bench/whole-process.sh
  googletest libgtest-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  # The drawing's tests: an XML parser, and two renderers whose pictures
  # ImageMagick reads back.
  libpugixml-dev librsvg2-bin chromium imagemagick
  python3 python3-pytest python3-setuptools python3-wheel python3-pip   # the Python binding
  mono-mcs mono-runtime                                                # the C# binding
)
if [ "${RIREVADE_WITH_WINDOWS:-1}" = 1 ]; then
  packages+=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine locales)
fi
if [ "${RIREVADE_WITH_DESKTOP:-1}" = 1 ]; then
  packages+=(xvfb xauth xfonts-base x11-utils fonts-noto-cjk)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  # With their recommended packages: Xvfb wants its base fonts and Wine its
  # own fonts (Tahoma, Marlett) and graphics drivers.
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# Wine takes its ANSI code page from the locale: ja_JP.UTF-8 gives code page
# 932, which the Windows tests need.
if [ "${RIREVADE_WITH_WINDOWS:-1}" = 1 ] && ! locale -a 2>/dev/null | grep -ix 'ja_JP\.utf-\?8' >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Generating the ja_JP.UTF-8 locale"
  $sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
