"""Records in bulk: one call of the library copies a block of one kind's
records (or of the entity index) into a buffer, and struct.iter_unpack turns
the buffer into records without Python work per field. Also the way back (a
record into its C struct) and columns (one field of every record of a kind
as an array)."""

import array
import ctypes
import struct
from itertools import repeat
from typing import Any, Callable, Dict, Iterable, List, Sequence, Tuple

from . import _native as n
from .errors import OutOfRange
from .records import KINDS, Block, Dim, Line, Text

BLOCK = 4096  # records per call of the library

_SIZE_T = "Q" if ctypes.sizeof(ctypes.c_size_t) == 8 else "I"
_CODES = {ctypes.c_int32: "i", ctypes.c_double: "d"}


def _leaves(cstruct: Any, base: int = 0) -> List[Tuple[str, int, str]]:
    """(name, offset, struct code) of every number in cstruct, in order; a
    text is two numbers: its address and its length."""
    out = []
    for name, ftype in cstruct._fields_:
        offset = base + getattr(cstruct, name).offset
        if ftype is n.Utf8:
            out += [(name, offset, _SIZE_T), (name, offset + ctypes.sizeof(ctypes.c_void_p), _SIZE_T)]
        elif isinstance(ftype, type) and issubclass(ftype, ctypes.Structure):
            out += [(name + "." + leaf, at, code) for leaf, at, code in _leaves(ftype, offset)]
        else:
            out.append((name, offset, _CODES[ftype]))
    return out


def _format(cstruct: Any, leaves: List[Tuple[str, int, str]]) -> str:
    """The struct format of cstruct: its numbers at their offsets, padding
    between them and at the end."""
    fmt, at = "=", 0
    for _, offset, code in leaves:
        if offset > at:
            fmt += "%dx" % (offset - at)
        fmt += code
        at = offset + struct.calcsize("=" + code)
    size = ctypes.sizeof(cstruct)
    if size > at:
        fmt += "%dx" % (size - at)
    return fmt


def _decode(address: int, length: int) -> str:
    return ctypes.string_at(address, length).decode("utf-8", "surrogatepass") if length else ""


def _text(t: Tuple[Any, ...], i: int) -> Text:
    """The Text whose 21 numbers start at t[i]."""
    return tuple.__new__(Text, t[i:i + 17] + (_decode(t[i + 17], t[i + 18]), _decode(t[i + 19], t[i + 20])))


class Layout:
    """How one kind's records lie in memory, and how they become records."""

    def __init__(self, kind: int, name: str, count_field: str, cstruct: Any, get_range: Any, setter: Any):
        self.kind = kind
        self.name = name  # "line": ex.lines, rirevade_get_lines, rirevade_set_line
        self.count_field = count_field  # its count in Counts
        self.cstruct = cstruct
        self.get_range = get_range
        self.setter = setter
        self.cls = KINDS[kind]
        self.leaves = _leaves(cstruct)
        self.unpacker = struct.Struct(_format(cstruct, self.leaves))
        self.size = ctypes.sizeof(cstruct)
        self.build: Callable[[Iterable[Tuple[Any, ...]]], Iterable[Any]]
        cls = self.cls
        if kind == Text.KIND:
            self.build = lambda rows: (_text(t, 0) for t in rows)
        elif kind == Block.KIND:
            self.build = lambda rows: (tuple.__new__(Block, t[:9] + (_decode(t[9], t[10]),)) for t in rows)
        elif kind == Dim.KIND:
            self.build = lambda rows: (tuple.__new__(Dim, t[:7] + (tuple.__new__(Line, t[7:19]), _text(t, 19)))
                                       for t in rows)
        else:
            self.build = lambda rows: map(tuple.__new__, repeat(cls), rows)

    def fetch(self, h: Any, first: int, count: int) -> List[Any]:
        """Records first to first + count - 1, as records; their texts are
        decoded here, while the exchange holds them."""
        buffer = bytearray(self.size * count)
        if count:
            array_type = self.cstruct * count
            n.check(h, self.get_range(h, first, count, array_type.from_buffer(buffer)))
        return list(self.build(self.unpacker.iter_unpack(buffer)))

    def column(self, h: Any, field: str, count: int) -> "array.array[Any]":
        """Field `field` of the first count records, as an array ('d' for
        numbers with a fraction, 'i' for integers)."""
        found = [(offset, code) for name, offset, code in self.leaves
                 if name in (field, "att." + field) and code in "id"]
        if not found:
            raise AttributeError("%s has no number field %r" % (self.cls.__name__, field))
        [(offset, code)] = found
        buffer = bytearray(self.size * count)
        if count:
            n.check(h, self.get_range(h, 0, count, (self.cstruct * count).from_buffer(buffer)))
        width = struct.calcsize(code)
        values = memoryview(buffer).cast(code)[offset // width::self.size // width]
        out = array.array(code)
        out.frombytes(values.tobytes())
        return out

    def to_c(self, record: Any) -> Tuple[Any, List[Any]]:
        """record as its C struct, and the buffers of its texts, which must
        outlive the call that gets the struct."""
        if not isinstance(record, self.cls):
            raise TypeError("a %s record goes here, not %s" % (self.cls.__name__, type(record).__name__))
        keep: List[Any] = []
        values: List[Any] = []

        def add(v: Any) -> None:
            if isinstance(v, tuple):
                for item in v:
                    add(item)
            elif isinstance(v, (str, bytes)):
                data = text_arg(v)
                buf = ctypes.create_string_buffer(data, len(data) + 1)
                keep.append(buf)
                values.extend((ctypes.addressof(buf), len(data)))
            else:
                values.append(v)
        add(record)
        for (name, _, code), v in zip(self.leaves, values):
            if code == "i":
                n.int32(v)
            elif code == "d" and not isinstance(v, (int, float)):
                raise TypeError("%s is a number, not %s" % (name, type(v).__name__))
        try:
            raw = self.unpacker.pack(*values)
        except struct.error as e:
            raise TypeError("%s: %s" % (self.cls.__name__, e)) from None
        return self.cstruct.from_buffer_copy(raw), keep


def text_arg(s: Any) -> bytes:
    """A text argument as UTF-8 bytes; bytes are passed as they are."""
    if isinstance(s, bytes):
        return s
    return str(s).encode("utf-8", "surrogatepass")


_COUNTS = ("EntLineN EntCircN EntArcN EntTextN EntPntN EntMarkN EntDimN EntBlkN EntSld2N EntSld3N EntSld4N "
           "EntSldCN EntSldEN EntSldON EntSldGN").split()

# Each kind's layout, by kind code.
LAYOUTS: Dict[int, Layout] = {
    kind: Layout(kind, name, _COUNTS[kind - 1], n.ENTITY_GETTERS[kind][1], n.ENTITY_RANGE_GETTERS[kind],
                 n.ENTITY_SETTERS[kind])
    for kind, name in n.ENTITY_NAMES.items()}

_INDEX = struct.Struct("=ii")


def fetch_index(h: Any, first: int, count: int) -> List[Tuple[int, int]]:
    """Entries first to first + count - 1 of the entity index: (kind code,
    position among its kind)."""
    buffer = bytearray(_INDEX.size * count)
    if count:
        n.check(h, n.lib.rirevade_get_entities(h, first, count, (n.CEntNo * count).from_buffer(buffer)))
    return [(kind, no) for kind, no in _INDEX.iter_unpack(buffer)]


def layout(kind: int) -> Layout:
    """The layout of kind code kind; OutOfRange for no kind."""
    found = LAYOUTS.get(kind)
    if found is None:
        raise OutOfRange(4, "no entity kind %r" % (kind,))
    return found


def positions(indexes: Sequence[int], length: int) -> List[int]:
    """Python indexes (negative from the end) as positions 0 to length - 1;
    IndexError for one outside."""
    out = []
    for i in indexes:
        i = n.int32(i)
        p = i + length if i < 0 else i
        if not 0 <= p < length:
            raise OutOfRange(4, "entity %d: there are %d" % (i, length))
        out.append(p)
    return out
