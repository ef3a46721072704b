"""The shared library through ctypes: finding it, its structs and the
prototypes of its functions."""

import ctypes
import operator
import os
import sys
from ctypes import POINTER, Structure, c_char_p, c_double, c_int, c_int32, c_size_t, c_void_p
from typing import Any, Dict, List, Optional, Sequence, Tuple

from .errors import error_for

# ---- finding the library ----------------------------------------------------

if sys.platform == "win32":
    _NAMES = ["rirevade.dll"]
elif sys.platform == "darwin":
    _NAMES = ["librirevade.1.dylib", "librirevade.dylib"]
else:
    _NAMES = ["librirevade.so.1", "librirevade.so"]


def _load() -> ctypes.CDLL:
    """The library named by RIREVADE_LIBRARY, else the one beside this
    package, else the one the system's loader finds."""
    override = os.environ.get("RIREVADE_LIBRARY")
    if override:
        return ctypes.CDLL(override)
    here = os.path.dirname(os.path.abspath(__file__))
    for name in _NAMES:
        candidate = os.path.join(here, name)
        if os.path.exists(candidate):
            return ctypes.CDLL(candidate)
    errors: List[str] = []
    for name in _NAMES:
        try:
            return ctypes.CDLL(name)
        except OSError as e:
            errors.append(str(e))
    raise OSError("the RirEvade library was not found: set RIREVADE_LIBRARY to its path, "
                  "or put %s beside the rirevade package (%s)" % (_NAMES[0], "; ".join(errors)))


lib = _load()


def library_path() -> str:
    """The file name the library was loaded from."""
    return str(lib._name)

# ---- structs, as in rirevade.h -----------------------------------------------


class Utf8(Structure):
    _fields_ = [("data", c_void_p), ("len", c_size_t)]

    def text(self) -> str:
        return ctypes.string_at(self.data, self.len).decode("utf-8", "surrogatepass") if self.len else ""


def _struct(name: str, layout: Sequence[Any]) -> Any:
    """A Structure with fields given as "name:type" words; types i (int32),
    d (double), t (text), or a Structure class."""
    kinds = {"i": c_int32, "d": c_double, "t": Utf8}
    fields = []
    for word in layout:
        if isinstance(word, tuple):
            fields.append(word)
            continue
        fname, kind = word.split(":")
        fields.append((fname, kinds[kind]))
    return type(name, (Structure,), {"_fields_": fields})


CAttr = _struct("CAttr", "IPNo:i LGrp:i Lay:i Col:i Ltp:i Wid:i Attr:i".split())
_att = ("att", CAttr)
CLine = _struct("CLine", [_att] + "CrvNo:i x1:d y1:d x2:d y2:d".split())
CCircle = _struct("CCircle", [_att] + "cx:d cy:d cr:d".split())
CArc = _struct("CArc", [_att] + "cx:d cy:d cr:d sa:d ea:d he:d ka:d".split())
CText = _struct("CText", [_att] + "no:i cc:i cn:i mw:d mh:d md:d x1:d y1:d x2:d y2:d fo:t st:t".split())
CPoint = _struct("CPoint", [_att] + "px:d py:d".split())
CMark = _struct("CMark", [_att] + "px:d py:d bai:d ang:d cod:i".split())
CDim = _struct("CDim", [_att, ("lin", CLine), ("txt", CText)])
CBlock = _struct("CBlock", [_att] + "px:d py:d nam:t".split())
CSolid2 = _struct("CSolid2", [_att] + "Color:i x1:d y1:d x2:d y2:d".split())
CSolid3 = _struct("CSolid3", [_att] + "Color:i x1:d y1:d x2:d y2:d x3:d y3:d".split())
CSolid4 = _struct("CSolid4", [_att] + "Color:i x1:d y1:d x2:d y2:d x3:d y3:d x4:d y4:d".split())
CSolidC = _struct("CSolidC", [_att] + "Color:i cx:d cy:d cr:d he:d ka:d sa:d da:d fl:i".split())
CSolidD = _struct("CSolidD", [_att] + "Color:i cx:d cy:d cr:d he:d ka:d sa:d da:d ri:d".split())
CIndPoint = _struct("CIndPoint", "flg:i x:d y:d sta:i".split())
CEntNo = _struct("CEntNo", "yn:i no:i".split())
CPLine = _struct("CPLine", "x1:d y1:d x2:d y2:d".split())
CMojisyu = _struct("CMojisyu", "w:d h:d d:d col:i".split())
CHeader = _struct("CHeader", "MojiCode:i Jikukaku:d ZumenFile:t".split() + [("LGrpScale", c_double * 16)] +
                  "ZumenXsize:d ZumenYsize:d Zusun:i AreaX1:d AreaY1:d AreaX2:d AreaY2:d".split())
CCurrent = _struct("CCurrent", "CurLGrp:i CurLay:i CurCol:i CurLtp:i CurWid:i CurMjs:i CurMjsW:d CurMjsH:d "
                               "CurMjsD:d CurMjsC:i CurFont:t WidF:i".split())
CCounts = _struct("CCounts", [(n, c_int32) for n in (
    "EntN EntLineN EntCircN EntArcN EntTextN EntPntN EntMarkN EntDimN EntBlkN EntSld2N EntSld3N "
    "EntSld4N EntSldCN EntSldEN EntSldON EntSldGN IPointN t_MemN t_PLineN").split()])
CLayer = _struct("CLayer", "state:i name:t".split())
CDrawOptions = _struct("CDrawOptions", [("size", c_size_t)] + "fit:i width:i height:i margin:i".split() +
                       [("background", c_char_p), ("background_len", c_size_t)])
CFinding = _struct("CFinding", "line:i item:i entity:i severity:i".split() +
                   [("code", c_char_p), ("message", c_char_p)])
CDrawView = _struct("CDrawView", "left:d top:d scale:d width:i height:i".split())

# ---- 32-bit integers ----------------------------------------------------------

INT32_MIN, INT32_MAX = -2 ** 31, 2 ** 31 - 1


def int32(value: Any) -> int:
    """value as an int32_t of the library: OverflowError when it does not fit,
    where ctypes would silently keep its low 32 bits (2**32 + 3 would be 3)."""
    v = operator.index(value)
    if not INT32_MIN <= v <= INT32_MAX:
        raise OverflowError("%d does not fit a 32-bit integer (%d to %d)" % (v, INT32_MIN, INT32_MAX))
    return v


def _checking_int32(f: Any, at: List[int]) -> Any:
    """f, with the arguments at the positions at checked by int32 first."""
    def checked(*args: Any) -> Any:
        for k in at:
            int32(args[k])
        return f(*args)
    checked.__name__ = f.__name__
    return checked

# ---- prototypes ----------------------------------------------------------------

EscapeProbe = ctypes.CFUNCTYPE(c_int, c_void_p)

_H = c_void_p
_ARG: Dict[str, List[Any]] = {"i": [c_int32], "d": [c_double], "s": [c_char_p, c_size_t]}


# Every declared function: name -> (argtypes, restype), as rirevade.h
# declares it; a test compares this with the header.
PROTOTYPES: Dict[str, Tuple[List[Any], Any]] = {}


def _proto(name: str, args: Sequence[Any], restype: Any = c_int) -> Any:
    """Declares rirevade_<name>: args are the exchange handle ("h") and
    argument letters (i int32, d double, s text), or ctypes types.
    When it takes int32_t arguments, lib.rirevade_<name> becomes a function
    that checks them (int32) before the call."""
    f = getattr(lib, "rirevade_" + name)
    argtypes: List[Any] = []
    for a in args:
        if isinstance(a, str):
            for letter in a:
                argtypes += [_H] if letter == "h" else _ARG[letter]
        else:
            argtypes.append(a)
    f.argtypes = argtypes
    f.restype = restype
    PROTOTYPES["rirevade_" + name] = (argtypes, restype)
    ints = [k for k, t in enumerate(argtypes) if t is c_int32]
    if ints:
        f = _checking_int32(f, ints)
        setattr(lib, f.__name__, f)
    return f


_proto("version", [], c_char_p)
_proto("version_number", [], c_int32)
_proto("status_text", [c_int], c_char_p)
_proto("kind_name", "i", c_char_p)
_proto("host_colour_rgb", "i", c_int32)
_proto("new", [POINTER(c_void_p)])
_proto("open", [c_char_p, c_size_t, POINTER(c_void_p)])
_proto("read", "hs")
_proto("save", "hs")
_proto("close", "h", None)
_proto("data_init", "h")
_proto("data_free", "h")
_proto("errmsg", "h", c_char_p)
_proto("exchange_file_path", [POINTER(Utf8)])
_proto("get_header", ["h", POINTER(CHeader)])
_proto("get_current", ["h", POINTER(CCurrent)])
_proto("get_counts", ["h", POINTER(CCounts)])
_proto("get_mojisyu", ["hi", POINTER(CMojisyu)])
_proto("get_rgb", ["hi", POINTER(c_int32)])
_proto("get_layer_group", ["hi", POINTER(CLayer)])
_proto("get_layer", ["hii", POINTER(CLayer)])
_proto("get_ind_point", ["hi", POINTER(CIndPoint)])
_proto("get_queue_line", ["hi", POINTER(Utf8)])
_proto("get_pline", ["hi", POINTER(CPLine)])
_proto("get_build_colours", ["h", POINTER(c_int32), POINTER(c_int32)])
_proto("get_entity", ["hi", POINTER(CEntNo)])
_proto("get_entities", ["hii", POINTER(CEntNo)])
_proto("set_entity", ["hi", POINTER(CEntNo)])
_proto("remove_entities", ["h", POINTER(c_int32), c_int32])
_proto("get_sun_line", ["h", POINTER(CLine)])
_proto("set_escape_probe", ["h", EscapeProbe, c_void_p])
_proto("draw_options_init", [POINTER(CDrawOptions)])
_proto("draw_svg", ["h", POINTER(CDrawOptions), POINTER(c_void_p), POINTER(c_size_t), POINTER(CDrawView)])
_proto("free", [c_void_p], None)
_proto("open_checked", [c_char_p, c_size_t, POINTER(c_void_p), POINTER(c_void_p)])
_proto("read_checked", ["hs", POINTER(c_void_p)])
_proto("audit_answer_file", [c_char_p, c_size_t, POINTER(c_void_p)])
_proto("audit_answer_bytes", [c_char_p, c_size_t, POINTER(c_void_p)])
_proto("audit_queue", ["h", POINTER(c_void_p)])
_proto("replay_skips", ["h", POINTER(c_void_p)])
_proto("findings_count", [c_void_p], c_int32)
_proto("findings_get", [c_void_p, c_int32, POINTER(CFinding)])
_proto("findings_free", [c_void_p], None)

# Each entity kind's getter of one record and its struct, its getter of a
# range of records, and its setter.
ENTITY_GETTERS: Dict[int, Tuple[Any, Any]] = {}
ENTITY_RANGE_GETTERS: Dict[int, Any] = {}
ENTITY_SETTERS: Dict[int, Any] = {}
ENTITY_NAMES: Dict[int, str] = {}
for _kind, (_name, _cstruct) in enumerate(
        [("line", CLine), ("circle", CCircle), ("arc", CArc), ("text", CText), ("point", CPoint),
         ("mark", CMark), ("dim", CDim), ("block", CBlock), ("solid2", CSolid2), ("solid3", CSolid3),
         ("solid4", CSolid4), ("solidc", CSolidC), ("solide", CSolidC), ("solido", CSolidD),
         ("solidg", CSolidD)], start=1):
    ENTITY_GETTERS[_kind] = (_proto("get_" + _name, ["hi", POINTER(_cstruct)]), _cstruct)
    ENTITY_RANGE_GETTERS[_kind] = _proto("get_" + _name + "s", ["hii", POINTER(_cstruct)])
    ENTITY_SETTERS[_kind] = _proto("set_" + _name, ["hi", POINTER(_cstruct)])
    ENTITY_NAMES[_kind] = _name

# Commands and building operations: the exchange, then these arguments.
COMMANDS = {
    "stop": "", "s_init": "", "send_mem": "s", "s_comment": "s", "s_area": "",
    "s_lgrp": "i", "s_lay": "i", "s_col": "ii", "s_ltp": "ii", "s_wid": "i", "s_mjs": "idddii",
    "s_mbs": "i", "s_font": "s", "s_pcol": "ii", "s_scol": "i", "s_scol_rgb": "iii",
    "s_attr": "i", "s_attr_flags": "iiiii", "s_attr_values": "iiiii",
    "s_line": "dddd", "s_pline_start": "", "s_pline_end": "", "s_pline": "", "s_pline_reset": "",
    "s_pline_set": "dddd", "s_ten": "dd", "s_mark": "ddddi", "s_circle": "ddd", "s_arc": "ddddddd",
    "s_text": "idddds", "s_dim": "dddddddds", "s_solid2": "dddd", "s_solid3": "dddddd",
    "s_solid4": "dddddddd", "s_solidc": "dddddddi", "s_solidd": "dddddddi", "s_solido": "dddddddd",
    "s_solidg": "dddddddd",
    "s_ent_all": "iiiiiiii", "s_ent_allp": "iiiiiiii",
    "a_lgrp": "i", "a_lay": "i", "a_col": "ii", "a_ltp": "ii", "a_wid": "i", "a_mjs": "idddii",
    "a_mbs": "i", "a_font": "s", "a_pcol": "ii", "a_scol": "i", "a_scol_rgb": "iii", "a_attr": "i",
    "a_line": "dddd", "a_ten": "dd", "a_mark": "ddddi", "a_circle": "ddd", "a_arc": "ddddddd",
    "a_text": "idddds", "a_dim": "dddddddds", "a_solid2": "dddd", "a_solid3": "dddddd",
    "a_solid4": "dddddddd", "a_solidc": "dddddddi", "a_solidd": "dddddddi", "a_solido": "dddddddd",
    "a_solidg": "dddddddd",
}
for _name, _args in COMMANDS.items():
    _proto(_name, "h" + _args)


def errmsg(h: Any, status: int) -> str:
    """The library's reason for the last failure on exchange h (None: of the
    calls that take no exchange), else the status's text."""
    text = lib.rirevade_errmsg(h)
    if text:
        return str(text.decode("utf-8", "replace"))
    return str((lib.rirevade_status_text(status) or b"").decode("ascii", "replace"))


def check(h: Any, status: int, filename: Optional[str] = None) -> None:
    """Raises the exception for status, with the reason errmsg gives, unless
    it is 0; an OSError names filename as its file."""
    if status != 0:
        raise error_for(status, errmsg(h, status), filename)


def counts(h: Any) -> Any:
    """The counts (CCounts) of exchange h."""
    out = CCounts()
    check(h, lib.rirevade_get_counts(h, ctypes.byref(out)))
    return out


byref = ctypes.byref


def version() -> str:
    """The version of the loaded library, "1.1.0"."""
    return str(lib.rirevade_version().decode("ascii"))


def version_number() -> int:
    """The version as major * 1000000 + minor * 1000 + patch."""
    return int(lib.rirevade_version_number())
