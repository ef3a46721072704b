# Sourced by the artifact tests: each test works in a folder of its own under
# ARTIFACT_ROOT (a temporary folder outside the source and build trees) and
# reaches the packages only through DIST, as a user who downloaded them.
#
#   DIST           the folder package.sh filled (dist/)
#   VERSION        the project's version, which every file name and file carries
#   ARTIFACT_ROOT  the temporary folder of this run (the Wine prefix is there too)
#
# A test passes when its script exits with 0; its folder is then removed, and
# kept for a look when it fails.
set -euo pipefail
: "${DIST:?}" "${VERSION:?}" "${ARTIFACT_ROOT:?}"
tests_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Nothing of a developer's set-up may help a package: no library path, no
# Python path, no CMake prefix, no pip settings.
unset RIREVADE_LIBRARY RIREVADE_LIBRARY_FILE LD_LIBRARY_PATH PYTHONPATH CMAKE_PREFIX_PATH \
      PIP_FIND_LINKS PIP_INDEX_URL PIP_EXTRA_INDEX_URL CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
export PIP_CONFIG_FILE=/dev/null PIP_DISABLE_PIP_VERSION_CHECK=1 PYTHONDONTWRITEBYTECODE=1

linux_name=RirEvade-$VERSION-linux-x86_64
win_name=RirEvade-$VERSION-win64
linux_wheel=rirevade-$VERSION-py3-none-linux_x86_64.whl
win_wheel=rirevade-$VERSION-py3-none-win_amd64.whl
nupkg=RirEvade.$VERSION.nupkg

mkdir -p "$ARTIFACT_ROOT"
work=$(mktemp -d "$ARTIFACT_ROOT/test.XXXXXX")
cd "$work"
finish_test() {
  local status=$?
  if [ $status = 0 ]; then
    rm -rf "$work"
  else
    echo "the test's folder is kept: $work" >&2
  fi
}
trap finish_test EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Runs a command and shows it first, so that a failure's log tells what ran.
run() {
  echo "+ $*" >&2
  "$@"
}

# The Linux package unpacked here: $linux is its folder.
unpack_linux() {
  tar -xzf "$DIST/$linux_name.tar.gz"
  linux=$work/$linux_name
}

# The Windows package unpacked here: $win is its folder.
unpack_win() {
  unzip -q "$DIST/$win_name.zip"
  win=$work/$win_name
}

# Wine with code page 932, in the run's own prefix (wine.prefix made it).
wine_setup() {
  export WINEPREFIX=$ARTIFACT_ROOT/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
         LC_ALL=ja_JP.UTF-8
  [ -f "$WINEPREFIX/.ready" ] || fail "no Wine prefix: the test wine.prefix did not run"
}

# The files of a zip archive (wheels and NuGet packages are zips), one a line.
zip_names() {
  python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$1"
}
