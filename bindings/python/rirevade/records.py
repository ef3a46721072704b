"""The exchange's records as values: entity records are named tuples (frozen,
compared by value, shown with their fields), with the field names of the C
and C++ records. An entity's attributes are its first seven fields (IPNo to
Attr; `att` gives them together); every entity class carries its kind code as
KIND. Change a record by making a changed copy: line.replace(x1=line.x1 + 10)."""

from dataclasses import dataclass
from typing import Any, ClassVar, Dict, List, NamedTuple, Type, TypeVar, Union, cast


class Attr(NamedTuple):
    """The attributes common to every entity."""
    IPNo: int       # indicated point the entity belongs to, 0 for none
    LGrp: int       # layer group, 0 to 15
    Lay: int        # layer, 0 to 15
    Col: int        # colour (point colour of points and marks, text colour of texts)
    Ltp: int        # line type
    Wid: int        # line width
    Attr: int       # attribute bits 1, 2, 4, 8, 16


_Attributes = Attr
_E = TypeVar("_E", bound="Entity")


class Entity:
    """What every entity record has: its attributes, its kind code, and
    replace(). The records are tuples whose first seven fields are the
    attributes."""
    __slots__ = ()
    KIND: ClassVar[int] = 0

    @property
    def att(self) -> Attr:
        """The attributes (IPNo to Attr) as one Attr."""
        t: Any = self
        return _Attributes._make(t[:7])

    def replace(self: _E, **changes: Any) -> _E:
        """A copy with these fields changed; att=Attr(...) changes all seven
        attributes at once (field by field: Col=3)."""
        t: Any = self
        att = changes.pop("att", None)
        if att is not None:
            changes = dict(cast(Attr, att)._asdict(), **changes)
        return cast(_E, t._replace(**changes))


class _Line(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    CrvNo: int      # curve group, 0 for none
    x1: float
    y1: float
    x2: float
    y2: float


class Line(_Line, Entity):
    """A line (kind 1)."""
    __slots__ = ()
    KIND = 1


class _Circle(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    cx: float
    cy: float
    cr: float


class Circle(_Circle, Entity):
    """A circle (kind 2)."""
    __slots__ = ()
    KIND = 2


class _Arc(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    cx: float
    cy: float
    cr: float
    sa: float       # start angle
    ea: float       # end angle
    he: float       # flattening ratio, 1 for a circular arc
    ka: float       # tilt angle


class Arc(_Arc, Entity):
    """An arc or an ellipse (kind 3)."""
    __slots__ = ()
    KIND = 3


class _Text(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    no: int         # text record code: 0 "ch", 1 "cv", 2 "cs", ... 9 "c2"
    cc: int
    cn: int         # text kind
    mw: float
    mh: float
    md: float
    x1: float
    y1: float
    x2: float
    y2: float
    fo: str         # font name
    st: str         # the text


class Text(_Text, Entity):
    """A text (kind 4)."""
    __slots__ = ()
    KIND = 4


class _Point(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    px: float
    py: float


class Point(_Point, Entity):
    """A point (kind 5)."""
    __slots__ = ()
    KIND = 5


class _Mark(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    px: float
    py: float
    bai: float
    ang: float
    cod: int


class Mark(_Mark, Entity):
    """A marker point (kind 6)."""
    __slots__ = ()
    KIND = 6


class _Dim(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    lin: Line
    txt: Text


class Dim(_Dim, Entity):
    """A dimension (kind 7): its line and its text."""
    __slots__ = ()
    KIND = 7


class _Block(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    px: float
    py: float
    nam: str


class Block(_Block, Entity):
    """A block insertion (kind 8)."""
    __slots__ = ()
    KIND = 8


class _Solid2(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    Color: int      # RGB value used when Col is 10
    x1: float
    y1: float
    x2: float
    y2: float


class Solid2(_Solid2, Entity):
    """A two-corner solid (kind 9)."""
    __slots__ = ()
    KIND = 9


class _Solid3(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    Color: int
    x1: float
    y1: float
    x2: float
    y2: float
    x3: float
    y3: float


class Solid3(_Solid3, Entity):
    """A three-corner solid (kind 10)."""
    __slots__ = ()
    KIND = 10


class _Solid4(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    Color: int
    x1: float
    y1: float
    x2: float
    y2: float
    x3: float
    y3: float
    x4: float
    y4: float


class Solid4(_Solid4, Entity):
    """A four-corner solid (kind 11)."""
    __slots__ = ()
    KIND = 11


class _CodedCircularSolid(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    Color: int
    cx: float
    cy: float
    cr: float
    he: float
    ka: float
    sa: float
    da: float
    fl: int


class SolidC(_CodedCircularSolid, Entity):
    """Circular solid with a solid code ("sc", kind 12)."""
    __slots__ = ()
    KIND = 12


class SolidE(_CodedCircularSolid, Entity):
    """Circular solid with a solid code ("se", kind 13), built by a_solidd."""
    __slots__ = ()
    KIND = 13


class _RingSolid(NamedTuple):
    IPNo: int
    LGrp: int
    Lay: int
    Col: int
    Ltp: int
    Wid: int
    Attr: int
    Color: int
    cx: float
    cy: float
    cr: float
    he: float
    ka: float
    sa: float
    da: float
    ri: float


class SolidO(_RingSolid, Entity):
    """Circular solid with an inner radius ("so", kind 14)."""
    __slots__ = ()
    KIND = 14


class SolidG(_RingSolid, Entity):
    """Circular solid with an inner radius ("sg", kind 15)."""
    __slots__ = ()
    KIND = 15


AnyEntity = Union[Line, Circle, Arc, Text, Point, Mark, Dim, Block, Solid2, Solid3, Solid4, SolidC, SolidE,
                  SolidO, SolidG]

# The entity class of each kind code.
KINDS: Dict[int, Type[Any]] = {cls.KIND: cls for cls in (  # type: ignore[attr-defined]
    Line, Circle, Arc, Text, Point, Mark, Dim, Block, Solid2,
                                                         Solid3, Solid4, SolidC, SolidE, SolidO, SolidG)}


@dataclass(frozen=True)
class Header:
    """The drawing's header values."""
    MojiCode: bool          # read as UTF-8, and written so
    Jikukaku: float         # axis angle, degrees
    ZumenFile: str          # drawing file name
    LGrpScale: List[float]  # scale denominator of each of the 16 layer groups
    ZumenXsize: float       # paper size, mm
    ZumenYsize: float
    Zusun: bool             # data in drawing size rather than real size
    AreaX1: float           # selected area
    AreaY1: float
    AreaX2: float
    AreaY2: float


@dataclass(frozen=True)
class Current:
    """The host's current write attributes."""
    CurLGrp: int
    CurLay: int
    CurCol: int
    CurLtp: int
    CurWid: int
    CurMjs: int
    CurMjsW: float
    CurMjsH: float
    CurMjsD: float
    CurMjsC: int
    CurFont: str
    WidF: bool              # the host reported a line width


@dataclass(frozen=True)
class Counts:
    """The count of every array."""
    EntN: int
    EntLineN: int
    EntCircN: int
    EntArcN: int
    EntTextN: int
    EntPntN: int
    EntMarkN: int
    EntDimN: int
    EntBlkN: int
    EntSld2N: int
    EntSld3N: int
    EntSld4N: int
    EntSldCN: int
    EntSldEN: int
    EntSldON: int
    EntSldGN: int
    IPointN: int
    t_MemN: int
    t_PLineN: int


@dataclass(frozen=True)
class Mojisyu:
    """One of the host's text kinds."""
    w: float
    h: float
    d: float
    col: int


@dataclass(frozen=True)
class Layer:
    """A layer group or a layer."""
    state: int
    name: str


@dataclass(frozen=True)
class IndPoint:
    """An indicated point; sta is the marker code."""
    flg: bool
    x: float
    y: float
    sta: int


@dataclass(frozen=True)
class PLine:
    """One segment of the polyline buffer."""
    x1: float
    y1: float
    x2: float
    y2: float


@dataclass(frozen=True)
class DrawView:
    """Where the drawing lies in the picture: the drawing point (x, y) is at
    the pixel ((x - left) * scale, (top - y) * scale)."""
    left: float
    top: float
    scale: float
    width: int
    height: int


@dataclass(frozen=True)
class Drawing:
    """An exchange drawn as SVG."""
    svg: str
    view: DrawView


# The severities of findings, by their number in the C interface.
SEVERITIES = ("note", "warning", "error")


@dataclass(frozen=True)
class Finding:
    """Something a load passed over, replaced or could not decode, that the
    host cannot take as written in an answer, or that a replay does not give
    back. line is 1-based (0 when the finding belongs to no line), item
    0-based (-1 for the whole line), entity the position in the entity index
    (-1 for none); code is stable (the guide lists the codes), severity
    "note", "warning" or "error"."""
    line: int
    item: int
    entity: int
    code: str
    message: str
    severity: str

    def __str__(self) -> str:
        where = "%d" % self.line + (":%d" % (self.item + 1) if self.item >= 0 else "")
        return "%s: %s: %s: %s" % (where, self.severity, self.code, self.message)
