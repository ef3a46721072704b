#!/usr/bin/env bash
# The Python package built from a checkout as the guide says for an offline
# Debian machine: the wheel with Debian's python3-build (setup.py builds the
# native library with CMake and puts it inside), then installed into a fresh
# virtual environment and imported, from another folder, without
# RIREVADE_LIBRARY or LD_LIBRARY_PATH.
#
#   python-from-checkout.sh SOURCE_DIR WORK_DIR VERSION
set -euo pipefail
source_dir=$1 work=$2 version=$3
python=/usr/bin/python3
unset RIREVADE_LIBRARY RIREVADE_LIBRARY_FILE RIREVADE_VERSION RIREVADE_BUILD_NATIVE LD_LIBRARY_PATH PYTHONPATH \
      PIP_FIND_LINKS
export PIP_CONFIG_FILE=/dev/null PIP_DISABLE_PIP_VERSION_CHECK=1 PYTHONDONTWRITEBYTECODE=1

rm -rf "$work"
mkdir -p "$work/checkout"
# A checkout without its build folders (the build must not borrow from them).
tar -C "$source_dir" --exclude=./build --exclude=./dist --exclude=./.git --exclude='*.egg-info' \
    --exclude=./bindings/python/build -cf - . | tar -C "$work/checkout" -xf -

"$python" -m build --wheel --no-isolation --outdir "$work/dist" "$work/checkout/bindings/python"
wheel=$work/dist/rirevade-$version-py3-none-linux_x86_64.whl
[ -f "$wheel" ] || { echo "no $wheel" >&2; ls "$work/dist" >&2; exit 1; }
[ -f "$work/checkout/build/python-native/CMakeCache.txt" ] || { echo "setup.py built no library" >&2; exit 1; }

"$python" -m venv "$work/venv"
"$work/venv/bin/pip" install --no-index "$wheel"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$work/venv/bin/python" -c '
import os, sys, rirevade
here = os.path.dirname(os.path.realpath(rirevade.__file__))
loaded = {line.split()[-1] for line in open("/proc/self/maps") if "librirevade" in line}
assert loaded == {os.path.join(here, "librirevade.so.1")}, loaded
assert rirevade.version() == rirevade.__version__ == sys.argv[1], (rirevade.version(), rirevade.__version__)
print("rirevade", rirevade.version(), "loaded from", loaded.pop())
' "$version"
