"""The exchange's records as dataclasses, with the field names of the C and
C++ records. Every entity class carries its kind code as KIND."""

from dataclasses import dataclass
from typing import ClassVar, List


@dataclass
class Attr:
    """The attributes common to every entity."""
    IPNo: int       # indicated point the entity belongs to, 0 for none
    LGrp: int       # layer group, 0 to 15
    Lay: int        # layer, 0 to 15
    Col: int        # colour (point colour of points and marks, text colour of texts)
    Ltp: int        # line type
    Wid: int        # line width
    Attr: int       # attribute bits 1, 2, 4, 8, 16


@dataclass
class Line:
    KIND: ClassVar[int] = 1
    att: Attr
    CrvNo: int      # curve group, 0 for none
    x1: float
    y1: float
    x2: float
    y2: float


@dataclass
class Circle:
    KIND: ClassVar[int] = 2
    att: Attr
    cx: float
    cy: float
    cr: float


@dataclass
class Arc:
    KIND: ClassVar[int] = 3
    att: Attr
    cx: float
    cy: float
    cr: float
    sa: float       # start angle
    ea: float       # end angle
    he: float       # flattening ratio, 1 for a circular arc
    ka: float       # tilt angle


@dataclass
class Text:
    KIND: ClassVar[int] = 4
    att: Attr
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


@dataclass
class Point:
    KIND: ClassVar[int] = 5
    att: Attr
    px: float
    py: float


@dataclass
class Mark:
    KIND: ClassVar[int] = 6
    att: Attr
    px: float
    py: float
    bai: float
    ang: float
    cod: int


@dataclass
class Dim:
    KIND: ClassVar[int] = 7
    att: Attr
    lin: Line
    txt: Text


@dataclass
class Block:
    KIND: ClassVar[int] = 8
    att: Attr
    px: float
    py: float
    nam: str


@dataclass
class Solid2:
    KIND: ClassVar[int] = 9
    att: Attr
    Color: int      # RGB value used when att.Col is 10
    x1: float
    y1: float
    x2: float
    y2: float


@dataclass
class Solid3:
    KIND: ClassVar[int] = 10
    att: Attr
    Color: int
    x1: float
    y1: float
    x2: float
    y2: float
    x3: float
    y3: float


@dataclass
class Solid4:
    KIND: ClassVar[int] = 11
    att: Attr
    Color: int
    x1: float
    y1: float
    x2: float
    y2: float
    x3: float
    y3: float
    x4: float
    y4: float


@dataclass
class _CodedCircularSolid:
    att: Attr
    Color: int
    cx: float
    cy: float
    cr: float
    he: float
    ka: float
    sa: float
    da: float
    fl: int


@dataclass
class SolidC(_CodedCircularSolid):
    """Circular solid with a solid code ("sc")."""
    KIND: ClassVar[int] = 12


@dataclass
class SolidE(_CodedCircularSolid):
    """Circular solid with a solid code ("se"), built by a_solidd."""
    KIND: ClassVar[int] = 13


@dataclass
class _RingSolid:
    att: Attr
    Color: int
    cx: float
    cy: float
    cr: float
    he: float
    ka: float
    sa: float
    da: float
    ri: float


@dataclass
class SolidO(_RingSolid):
    """Circular solid with an inner radius ("so")."""
    KIND: ClassVar[int] = 14


@dataclass
class SolidG(_RingSolid):
    """Circular solid with an inner radius ("sg")."""
    KIND: ClassVar[int] = 15


# The entity class of each kind code.
KINDS = {cls.KIND: cls for cls in (Line, Circle, Arc, Text, Point, Mark, Dim, Block, Solid2,
                                   Solid3, Solid4, SolidC, SolidE, SolidO, SolidG)}


@dataclass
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


@dataclass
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


@dataclass
class Counts:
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


@dataclass
class Mojisyu:
    """One of the host's text kinds."""
    w: float
    h: float
    d: float
    col: int


@dataclass
class Layer:
    """A layer group or a layer."""
    state: int
    name: str


@dataclass
class IndPoint:
    """An indicated point; sta is the marker code."""
    flg: bool
    x: float
    y: float
    sta: int


@dataclass
class PLine:
    """One segment of the polyline buffer."""
    x1: float
    y1: float
    x2: float
    y2: float


@dataclass
class DrawView:
    """Where the drawing lies in the picture: the drawing point (x, y) is at
    the pixel ((x - left) * scale, (top - y) * scale)."""
    left: float
    top: float
    scale: float
    width: int
    height: int


@dataclass
class Drawing:
    """An exchange drawn as SVG."""
    svg: str
    view: DrawView


# The severities of findings, by their number in the C interface.
SEVERITIES = ("note", "warning", "error")


@dataclass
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

    def __str__(self):
        where = "%d" % self.line + (":%d" % (self.item + 1) if self.item >= 0 else "")
        return "%s: %s: %s: %s" % (where, self.severity, self.code, self.message)
