"""The library's statuses (Status) and their exceptions; each exception is
also the built-in one a Python programmer would catch."""

import enum
from typing import Optional


class Status(enum.IntEnum):
    """rirevade_status: what a call of the library gave."""
    OK = 0
    NOT_FOUND = 1      # open/read: the file is missing, a folder, or cannot be read
    WRITE_FAILED = 2   # save: the file was not written, and no partial answer was left
    NULL = 3           # a NULL where a pointer is required
    RANGE = 4          # an index, kind or number outside what the exchange holds
    BAD_UTF8 = 5       # a path that is not well-formed UTF-8
    MISUSE = 6         # the exchange was released (data_free) or closed
    NO_MEMORY = 7      # memory ran out


class RirEvadeError(Exception):
    """A call of the library failed; `status` is its Status, the message
    the library's reason (rirevade_errmsg)."""

    status: Status

    def __new__(cls, status: int, message: str, filename: Optional[str] = None) -> "RirEvadeError":
        # One argument, so that OSError does not take the status for an errno.
        error: RirEvadeError = super().__new__(cls, message)  # type: ignore[call-arg]
        return error

    def __init__(self, status: int, message: str, filename: Optional[str] = None) -> None:
        super().__init__(message)
        self.status = Status(status)
        if filename is not None and isinstance(self, OSError):
            setattr(self, "filename", filename)

    def __str__(self) -> str:
        # The library's reason, which names the file already (OSError would
        # show "[Errno None] None: 'path'" once filename is set).
        return str(self.args[0]) if self.args else ""


class NotFound(RirEvadeError, FileNotFoundError):
    """The exchange file is missing, a folder, or cannot be read."""


class WriteFailed(RirEvadeError, OSError):
    """The exchange file could not be written; no partial answer was left (the
    file is removed, or left empty where its folder refuses that)."""


class OutOfRange(RirEvadeError, IndexError):
    """An index or number outside what the exchange holds."""


class BadPath(RirEvadeError, ValueError):
    """A path that is not well-formed UTF-8 once encoded."""


class Misuse(RirEvadeError, RuntimeError):
    """The exchange was released (data_free) or closed."""


_BY_STATUS = {Status.NOT_FOUND: NotFound, Status.WRITE_FAILED: WriteFailed, Status.RANGE: OutOfRange,
              Status.BAD_UTF8: BadPath, Status.MISUSE: Misuse}


def error_for(status: int, message: str, filename: Optional[str] = None) -> Exception:
    """The exception for a status other than OK."""
    if status == Status.NO_MEMORY:
        return MemoryError(message)
    return _BY_STATUS.get(Status(status), RirEvadeError)(status, message, filename)
