"""The library's statuses as exceptions; each is also the built-in
exception a Python programmer would catch."""


class RirEvadeError(Exception):
    """A call of the library failed; `status` is its rirevade_status."""

    def __init__(self, status, message):
        super().__init__(message)
        self.status = status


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


_BY_STATUS = {1: NotFound, 2: WriteFailed, 4: OutOfRange, 5: BadPath, 6: Misuse}


def error_for(status, message):
    """The exception for a status other than 0."""
    if status == 7:
        return MemoryError(message)
    return _BY_STATUS.get(status, RirEvadeError)(status, message)
