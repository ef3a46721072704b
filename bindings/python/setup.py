"""The package's version is the project's, written once, in CMakeLists.txt's
project(VERSION): read from there when the package is built in the source
tree, from RIREVADE_VERSION where a copy of this folder is built elsewhere
(the packaging script sets it), or from PKG-INFO in a source distribution.

The package carries the native library inside, beside its modules, when one is
given or can be built: RIREVADE_LIBRARY_FILE names a built librirevade.so.1 or
rirevade.dll; otherwise, in the source tree with CMake on the PATH, the C
interface is built into build/python-native/ of the checkout (unless
RIREVADE_BUILD_NATIVE=0). A wheel that carries the library is tagged for its
platform (py3-none-linux_x86_64, py3-none-win_amd64 for rirevade.dll); one
that does not is pure Python and finds the library through RIREVADE_LIBRARY
or the system's loader."""
import glob
import os
import re
import shutil
import subprocess
import sys

from setuptools import setup
from setuptools.command.build_py import build_py

try:
    from wheel.bdist_wheel import bdist_wheel
except ImportError:   # no wheel package: only a build without wheels
    bdist_wheel = None

HERE = os.path.dirname(os.path.abspath(__file__))


def project_version():
    given = os.environ.get("RIREVADE_VERSION")
    if given:
        return given
    cmake = os.path.join(HERE, "..", "..", "CMakeLists.txt")
    if os.path.exists(cmake):
        with open(cmake, encoding="utf-8") as f:
            m = re.search(r"project\(RirEvade\s+VERSION\s+([0-9]+\.[0-9]+\.[0-9]+)", f.read())
        if m:
            return m.group(1)
    info = os.path.join(HERE, "PKG-INFO")
    if os.path.exists(info):
        with open(info, encoding="utf-8") as f:
            m = re.search(r"^Version: (\S+)$", f.read(), re.M)
        if m:
            return m.group(1)
    raise RuntimeError("the version is not known: build in the source tree or set RIREVADE_VERSION")


_library = []


def native_library():
    """The library file the package carries, or None; found once."""
    if not _library:
        _library.append(_find_or_build_library())
    return _library[0]


def _find_or_build_library():
    given = os.environ.get("RIREVADE_LIBRARY_FILE")
    if given:
        if not os.path.isfile(given):
            raise RuntimeError("RIREVADE_LIBRARY_FILE names no file: " + given)
        return given
    checkout = os.path.normpath(os.path.join(HERE, "..", ".."))
    if os.environ.get("RIREVADE_BUILD_NATIVE", "1") == "0" or \
            not os.path.exists(os.path.join(checkout, "src", "capi", "CMakeLists.txt")):
        return None
    cmake = shutil.which("cmake")
    if not cmake:
        print("setup.py: CMake not found: the package will not carry the native library", file=sys.stderr)
        return None
    build = os.path.join(checkout, "build", "python-native")
    options = ["-DCMAKE_BUILD_TYPE=Release", "-DRIREVADE_BUILD_TESTS=OFF", "-DRIREVADE_BUILD_TOOLS=OFF",
               "-DRIREVADE_BUILD_EXAMPLES=OFF", "-DRIREVADE_BUILD_FRONTEND=OFF", "-DRIREVADE_INSTALL=OFF"]
    subprocess.check_call([cmake, "-S", checkout, "-B", build] + options)
    subprocess.check_call([cmake, "--build", build, "--target", "RirEvade_CApi", "--config", "Release",
                           "--parallel", str(os.cpu_count() or 1)])
    name = "rirevade.dll" if sys.platform == "win32" else "librirevade.so.1"
    found = sorted(glob.glob(os.path.join(build, "src", "capi", "**", name), recursive=True))
    if not found:
        raise RuntimeError("the build made no %s under %s" % (name, build))
    return found[0]


def library_name(path):
    """The name the package's loader looks for beside its modules."""
    return "rirevade.dll" if path.lower().endswith(".dll") else "librirevade.so.1"


class BuildPy(build_py):
    """Copies the native library into the built package."""

    def run(self):
        super().run()
        library = native_library()
        if library:
            self.copy_file(library, os.path.join(self.build_lib, "rirevade", library_name(library)))


commands = {"build_py": BuildPy}
if bdist_wheel:
    class BdistWheel(bdist_wheel):
        """A wheel with the native library inside is for one platform, any Python 3."""

        def finalize_options(self):
            library = native_library()
            if library:
                # Installed as platform-specific files, as a built extension is.
                self.distribution.has_ext_modules = lambda: True
                if library_name(library) == "rirevade.dll" and not self.plat_name:
                    self.plat_name = "win_amd64"
            super().finalize_options()

        def get_tag(self):
            tag = super().get_tag()
            return ("py3", "none", tag[2]) if native_library() else tag

    commands["bdist_wheel"] = BdistWheel


setup(version=project_version(), cmdclass=commands)
