import os
import shutil
import sys

import pytest

# The package from this source tree; the library from RIREVADE_LIBRARY.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "bindings", "python"))

SAMPLES = os.path.join(os.path.dirname(__file__), "..", "..", "..", "samples")


@pytest.fixture
def utf8_sample(tmp_path):
    """A copy of the UTF-8 sample exchange file in a scratch folder."""
    path = tmp_path / "JWC_TEMP.TXT"
    shutil.copyfile(os.path.join(SAMPLES, "utf8", "JWC_TEMP.TXT"), path)
    return path


@pytest.fixture
def sjis_sample(tmp_path):
    path = tmp_path / "JWC_TEMP.TXT"
    shutil.copyfile(os.path.join(SAMPLES, "sjis", "JWC_TEMP.TXT"), path)
    return path
