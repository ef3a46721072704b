"""The package's version is the project's, written once, in CMakeLists.txt's
project(VERSION): read from there when the package is built in the source
tree, from RIREVADE_VERSION where a copy of this folder is built elsewhere
(the packaging script sets it), or from PKG-INFO in a source distribution."""
import os
import re

from setuptools import setup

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


setup(version=project_version())
