"""Exchange files of external-transformation plug-ins, over the RirEvade
shared library.

    with rirevade.Exchange.open(rirevade.exchange_file_path()) as ex:
        for i, line in enumerate(ex.lines):
            ex.lines[i] = line.replace(x1=line.x1 + 10, x2=line.x2 + 10)
        ex.keep(lambda e: not isinstance(e, rirevade.Text))
        ex.s_init()
        ex.replay(colour=6)
        ex.save()
"""

import os

from .errors import (
    BadPath,
    Misuse,
    NotFound,
    OutOfRange,
    RirEvadeError,
    Status,
    WriteFailed,
)
from .exchange import Exchange, audit_answer, check, exchange_file_path
from .records import (
    KINDS,
    AnyEntity,
    Arc,
    Attr,
    Block,
    Circle,
    Counts,
    Current,
    Dim,
    Entity,
    Drawing,
    Finding,
    DrawView,
    Header,
    IndPoint,
    Layer,
    Line,
    Mark,
    Mojisyu,
    PLine,
    Point,
    Solid2,
    Solid3,
    Solid4,
    SolidC,
    SolidE,
    SolidG,
    SolidO,
    Text,
)
from ._native import library_path, version, version_number
from .sequences import Records


def _package_version() -> str:
    """The installed package's version; the library's where the package is
    used from the source tree (both are the project's)."""
    try:
        from importlib import metadata
        dist = metadata.distribution("rirevade")
        if os.path.samefile(dist.locate_file("rirevade/__init__.py"), __file__):
            return dist.version
    except Exception:
        pass
    return version()


__version__ = _package_version()

__all__ = [
    "Exchange", "exchange_file_path", "check", "audit_answer", "Finding", "version", "version_number", "library_path",
    "Status", "RirEvadeError", "NotFound", "WriteFailed", "OutOfRange", "BadPath", "Misuse",
    "Records", "Entity", "AnyEntity", "KINDS", "Attr", "Line", "Circle", "Arc", "Text", "Point", "Mark", "Dim", "Block",
    "Solid2", "Solid3", "Solid4", "SolidC", "SolidE", "SolidO", "SolidG",
    "Header", "Current", "Counts", "Mojisyu", "Layer", "IndPoint", "PLine", "Drawing", "DrawView",
]
