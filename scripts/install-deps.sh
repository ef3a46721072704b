#!/usr/bin/env bash
# Installs the Debian packages that building and testing need. Packages
# already present are not touched; apt-get runs only when something is missing,
# as root itself or through sudo. Without either it names the packages and
# the commands to run, and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source cmake/wine-env.sh

packages=(
  cmake make g++ git pkg-config
  hyperfine   # bench/whole-process.sh
  googletest libgtest-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  # The drawing's tests: an XML parser, and two renderers whose pictures
  # ImageMagick reads back.
  libpugixml-dev librsvg2-bin chromium imagemagick
  python3 python3-pytest python3-setuptools python3-wheel python3-pip python3-mypy   # the Python binding
  mono-mcs mono-runtime                                                # the C# binding
  # The download packages (scripts/package.sh) and their tests: wheels built
  # and installed into a virtual environment, the zips, and the import library
  # for Microsoft's linker made, read and linked against.
  python3-build python3-venv zip unzip llvm lld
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
# Wine takes its ANSI code page from the locale: ja_JP.UTF-8 gives code page
# 932, which the Windows tests need.
need_locale=0
if [ "${RIREVADE_WITH_WINDOWS:-1}" = 1 ] && ! wine_has_locale; then
  need_locale=1
fi
if [ ${#missing[@]} -eq 0 ] && [ $need_locale = 0 ]; then
  echo "all packages are installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "Not root, and sudo is missing. As root, run:" >&2
  [ ${#missing[@]} -eq 0 ] || echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  [ $need_locale = 0 ] || echo "  localedef -i ja_JP -f UTF-8 $wine_locale" >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  # With their recommended packages: Xvfb wants its base fonts and Wine its
  # own fonts (Tahoma, Marlett) and graphics drivers.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
if [ $need_locale = 1 ]; then
  echo "Generating the $wine_locale locale"
  "${as_root[@]}" localedef -i ja_JP -f UTF-8 "$wine_locale"
fi
