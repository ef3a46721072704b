#!/usr/bin/env bash
# The Python wheels as a user installs them: python.sh CASE, CASE one of the
# functions below.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

python=/usr/bin/python3   # Debian's, with python3-venv

# What a wheel holds: the files, their hashes in RECORD, the version in
# METADATA and the tags in WHEEL. check_wheel WHEEL TAG LIBRARY.
check_wheel() {
  "$python" - "$@" "$VERSION" <<'EOF'
import base64, hashlib, sys, zipfile
path, tag, library, version = sys.argv[1:]
z = zipfile.ZipFile(path)
names = set(z.namelist())
info = "rirevade-%s.dist-info/" % version
def fail(message):
    sys.exit("%s: %s" % (path, message))
for name in ["rirevade/__init__.py", "rirevade/" + library, info + "METADATA", info + "WHEEL", info + "RECORD",
             info + "LICENSE"]:
    if name not in names:
        fail("lacks " + name)
natives = [n for n in names if n.startswith("rirevade/") and not n.endswith(".py") and not n.endswith(".typed")]
if natives != ["rirevade/" + library]:
    fail("holds the native files %s, not %s alone" % (natives, library))
wheel = z.read(info + "WHEEL").decode()
if "Tag: %s\n" % tag not in wheel or wheel.count("Tag:") != 1 or "Root-Is-Purelib: false" not in wheel:
    fail("WHEEL says\n" + wheel)
if "\nVersion: %s\n" % version not in z.read(info + "METADATA").decode():
    fail("METADATA is not version " + version)
for line in z.read(info + "RECORD").decode().splitlines():
    name, digest, size = line.rsplit(",", 2)
    if not digest:
        continue
    data = z.read(name)
    mine = "sha256=" + base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    if digest != mine or int(size) != len(data):
        fail("RECORD does not match " + name)
lib = z.read("rirevade/" + library)
if library.endswith(".dll"):
    pe = int.from_bytes(lib[0x3C:0x40], "little")
    if lib[:2] != b"MZ" or lib[pe:pe + 4] != b"PE\0\0" or lib[pe + 4:pe + 6] != b"\x64\x86":
        fail(library + " is not a 64-bit Windows DLL")
elif lib[:4] != b"\x7fELF" or lib[18:20] != b"\x3e\x00":
    fail(library + " is not an x86-64 ELF library")
EOF
}

# The Linux wheel into a fresh virtual environment, offline; imported from
# another folder without RIREVADE_LIBRARY or LD_LIBRARY_PATH, it loads the
# library inside; the package's Python example runs through jgbench.
case_linux_wheel() {
  check_wheel "$DIST/$linux_wheel" py3-none-linux_x86_64 librirevade.so.1
  run "$python" -m venv venv
  run venv/bin/pip install --no-index "$DIST/$linux_wheel"
  mkdir elsewhere
  (cd elsewhere && run ../venv/bin/python -c '
import os, sys, rirevade
expected = sys.argv[1]
assert rirevade.__version__ == expected and rirevade.version() == expected, (rirevade.__version__, rirevade.version())
here = os.path.dirname(os.path.realpath(rirevade.__file__))
loaded = {line.split()[-1] for line in open("/proc/self/maps") if "librirevade" in line}
assert loaded == {os.path.join(here, "librirevade.so.1")}, loaded
assert here.startswith(os.path.realpath(os.path.join("..", "venv")) + os.sep), here
print("rirevade", rirevade.version(), "loaded from", loaded.pop())
' "$VERSION")
  unpack_linux
  run env JGBENCH_PYTHON="$work/venv/bin/python" "$linux/bin/jgbench" run "$linux/examples/recolour/recolour.py" \
      --drawing "$linux/samples/utf8/JWC_TEMP.TXT" --expect "$linux/examples/recolour/expected/utf8.txt"
}

# The Windows wheel: its contents, and that pip takes it for 64-bit Windows
# (and no other platform).
case_windows_wheel() {
  check_wheel "$DIST/$win_wheel" py3-none-win_amd64 rirevade.dll
  run "$python" -m pip install --no-index --no-deps --only-binary=:all: --platform win_amd64 --python-version 3.11 \
      --implementation cp --target for-windows "$DIST/$win_wheel"
  [ -f for-windows/rirevade/rirevade.dll ] || fail "pip did not install rirevade.dll for Windows"
  if "$python" -m pip install --no-index --no-deps --only-binary=:all: --platform manylinux2014_x86_64 \
       --python-version 3.11 --implementation cp --target for-linux "$DIST/$win_wheel" >pip.log 2>&1; then
    fail "pip installs the Windows wheel for Linux"
  fi
}

"case_$1"
