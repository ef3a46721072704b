"""Exchange: one exchange between the host and a plug-in."""

import ctypes
import os
import sys
import threading
from ctypes import byref, c_int32, c_void_p
from typing import Any, Callable, Iterator, List, Optional, Tuple, TypeVar, Union, overload

from . import _bulk
from . import _native as n
from ._bulk import BLOCK, text_arg
from .errors import BadPath, Misuse
from .records import (SEVERITIES, AnyEntity, Arc, Block, Circle, Counts, Current, Dim, Drawing, DrawView, Finding,
                      Header, IndPoint, Layer, Line, Mark, Mojisyu, PLine, Point, Solid2, Solid3, Solid4, SolidC,
                      SolidE, SolidG, SolidO, Text)
from .sequences import Records

_lib = n.lib
_T = TypeVar("_T")
PathLike = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]


def _path_arg(path: PathLike) -> bytes:
    path = os.fspath(path)
    if isinstance(path, bytes):
        return path
    try:
        return path.encode("utf-8", "surrogateescape")
    except UnicodeEncodeError as e:
        raise BadPath(5, "path not well-formed UTF-8: %s" % e) from None


def _fetch(h: Any, fn: Any, cstruct: Any, *args: Any) -> Any:
    """The struct cstruct that fn(h, *args, &struct) fills. Its texts point
    into the exchange: convert it before the exchange's lock is let go."""
    out = cstruct()
    n.check(h, fn(h, *args, byref(out)))
    return out


def _value(v: Any) -> Any:
    """A ctypes field as a Python value (texts as str, arrays as lists)."""
    if isinstance(v, n.Utf8):
        return v.text()
    if isinstance(v, ctypes.Array):
        return list(v)
    return v


def _record(cls: Callable[..., _T], c: Any, bools: Tuple[str, ...] = ()) -> _T:
    """The dataclass cls filled from the struct c, field by field."""
    values = {}
    for name, _ in c._fields_:
        v = _value(getattr(c, name))
        values[name] = bool(v) if name in bools else v
    return cls(**values)


def _take_findings(handle: Any) -> List[Finding]:
    """The findings of a list the library handed over, as Finding
    dataclasses; the list is released."""
    try:
        found = []
        f = n.CFinding()
        for i in range(_lib.rirevade_findings_count(handle)):
            n.check(None, _lib.rirevade_findings_get(handle, i, byref(f)))
            found.append(Finding(f.line, f.item, f.entity, f.code.decode("utf-8"),
                                 f.message.decode("utf-8", "replace"), SEVERITIES[f.severity]))
        return found
    finally:
        _lib.rirevade_findings_free(handle)


def check(path: PathLike) -> List[Finding]:
    """The reader's findings about the exchange file at path; NotFound (a
    FileNotFoundError) when it cannot be read."""
    with Exchange() as ex:
        return ex.read(path, check=True)


def audit_answer(answer: Union[PathLike, bytes, bytearray]) -> List[Finding]:
    """The findings of a plug-in's answer as the host would read it: answer is
    the path of the file, or its bytes (byte-order mark included)."""
    handle = c_void_p()
    if isinstance(answer, (bytes, bytearray)):
        data = bytes(answer)
        n.check(None, _lib.rirevade_audit_answer_bytes(data, len(data), byref(handle)))
    else:
        encoded = _path_arg(answer)
        n.check(None, _lib.rirevade_audit_answer_file(encoded, len(encoded), byref(handle)), os.fsdecode(answer))
    return _take_findings(handle)


def exchange_file_path() -> str:
    """The plug-in's exchange file: "JWC_TEMP.TXT" in the folder of the
    script that was started (the host starts a Python plug-in through the
    interpreter, so the interpreter's folder is not the plug-in's); for a
    frozen program, or an interpreter without a script, the program's folder.
    """
    script = getattr(sys.modules.get("__main__"), "__file__", None)
    if isinstance(script, str) and not getattr(sys, "frozen", False):
        return os.path.join(os.path.dirname(os.path.abspath(script)), "JWC_TEMP.TXT")
    path = n.Utf8()
    n.check(None, _lib.rirevade_exchange_file_path(byref(path)))
    return path.text()


class Exchange:
    """One exchange: what the host wrote, and the answer being composed.

    Exchange() starts empty; Exchange.open(path) reads an exchange file.
    Use it in a with statement, or call close().

    The entities: `for e in ex`, len(ex), ex[i] (Line, Circle, ...: frozen
    records), del ex[i] and ex.keep(predicate) to leave entities out of the
    replay; each kind as a sequence (ex.lines, ex.circles, ...), where
    ex.lines[i] = line.replace(x1=line.x1 + 10) changes what the replay
    gives back, and ex.lines.x1 is a column of numbers. ex.replay(colour=6)
    gives the entities back (s_ent_all).

    Commands and building operations are the methods named after the C
    functions without their prefix rirevade_ (s_line for S_Line, a_circle
    for A_Circle, stop for StopRirEvade); they take the same arguments and
    return nothing. Integer arguments are 32-bit: a larger one raises
    OverflowError.

    Threads may share an exchange: its calls into the library take turns
    (each exchange has a lock), and once it is closed every call raises
    Misuse. An escape probe may not call the exchange whose replay asks it.
    """

    path: Optional[str]

    def __init__(self) -> None:
        handle = c_void_p()
        n.check(None, _lib.rirevade_new(byref(handle)))
        self._adopt(handle, None)

    def _adopt(self, handle: Any, path: Optional[str]) -> None:
        self._probe: Any = None  # the Escape probe and its ctypes callback, kept alive while in force
        self._lock = threading.Lock()
        self._owner: Optional[int] = None  # the thread whose call is in the library
        self._h = handle
        self.path = path  # the file read last, where save() writes by default
        self.lines: Records[Line] = Records(self, _bulk.LAYOUTS[Line.KIND])
        self.circles: Records[Circle] = Records(self, _bulk.LAYOUTS[Circle.KIND])
        self.arcs: Records[Arc] = Records(self, _bulk.LAYOUTS[Arc.KIND])
        self.texts: Records[Text] = Records(self, _bulk.LAYOUTS[Text.KIND])
        self.points: Records[Point] = Records(self, _bulk.LAYOUTS[Point.KIND])
        self.marks: Records[Mark] = Records(self, _bulk.LAYOUTS[Mark.KIND])
        self.dims: Records[Dim] = Records(self, _bulk.LAYOUTS[Dim.KIND])
        self.blocks: Records[Block] = Records(self, _bulk.LAYOUTS[Block.KIND])
        self.solid2s: Records[Solid2] = Records(self, _bulk.LAYOUTS[Solid2.KIND])
        self.solid3s: Records[Solid3] = Records(self, _bulk.LAYOUTS[Solid3.KIND])
        self.solid4s: Records[Solid4] = Records(self, _bulk.LAYOUTS[Solid4.KIND])
        self.solidcs: Records[SolidC] = Records(self, _bulk.LAYOUTS[SolidC.KIND])
        self.solides: Records[SolidE] = Records(self, _bulk.LAYOUTS[SolidE.KIND])
        self.solidos: Records[SolidO] = Records(self, _bulk.LAYOUTS[SolidO.KIND])
        self.solidgs: Records[SolidG] = Records(self, _bulk.LAYOUTS[SolidG.KIND])

    @classmethod
    def open(cls, path: PathLike) -> "Exchange":
        """A new exchange holding the exchange file at path; NotFound (a
        FileNotFoundError) when it is missing or cannot be read."""
        encoded = _path_arg(path)
        handle = c_void_p()
        n.check(None, _lib.rirevade_open(encoded, len(encoded), byref(handle)), os.fsdecode(path))
        ex = cls.__new__(cls)
        ex._adopt(handle, os.fsdecode(path))
        return ex

    def read(self, path: PathLike, check: bool = False) -> List[Finding]:
        """Reads the exchange file at path, adding to what the exchange holds.
        With check, returns the reader's findings about it (else [])."""
        encoded = _path_arg(path)
        name = os.fsdecode(path)
        findings: List[Finding] = []
        if check:
            listed = c_void_p()
            self._using(lambda h: n.check(h, _lib.rirevade_read_checked(h, encoded, len(encoded), byref(listed)),
                                          name))
            findings = _take_findings(listed)
        else:
            self._using(lambda h: n.check(h, _lib.rirevade_read(h, encoded, len(encoded)), name))
        self.path = os.fsdecode(path)
        return findings

    def audit_queue(self) -> List[Finding]:
        """The findings of the answer save() would write now, with the
        characters the ANSI code page lacks when it is written in it."""
        listed = c_void_p()
        self._using(lambda h: n.check(h, _lib.rirevade_audit_queue(h, byref(listed))))
        return _take_findings(listed)

    def replay_skips(self) -> List[Finding]:
        """What a replay (s_ent_all, s_ent_allp) would not give back, in index
        order (code "not-replayed"): entity is the index position, the
        message names the kind and the reason."""
        listed = c_void_p()
        self._using(lambda h: n.check(h, _lib.rirevade_replay_skips(h, byref(listed))))
        return _take_findings(listed)

    def save(self, path: Optional[PathLike] = None) -> None:
        """Writes the answer into path, by default the file read last, in the
        encoding it was read in; WriteFailed (an OSError, with the path and
        what the system said) when it cannot."""
        if path is None:
            if self.path is None:
                raise ValueError("no path: nothing was read, so save() needs one")
            path = self.path
        encoded = _path_arg(path)
        name = os.fsdecode(path)
        self._using(lambda h: n.check(h, _lib.rirevade_save(h, encoded, len(encoded)), name))

    def close(self) -> None:
        """Releases the exchange once a call running on another thread has
        ended; closing twice is harmless."""
        lock = getattr(self, "_lock", None)
        if lock is None:  # __init__ failed
            return
        self._refuse_reentry()
        with lock:
            h, self._h = self._h, None
            if h:
                _lib.rirevade_close(h)

    def __repr__(self) -> str:
        if not getattr(self, "_h", None):
            return "<rirevade.Exchange closed>"
        return "<rirevade.Exchange %r, %d entities>" % (self.path, len(self))

    def __enter__(self) -> "Exchange":
        return self

    def __exit__(self, *exc: Any) -> None:
        self.close()

    def __del__(self) -> None:
        self.close()

    def _refuse_reentry(self) -> None:
        if self._owner == threading.get_ident():
            raise Misuse(6, "the exchange is in a call already: an escape probe may not call it")

    def _using(self, work: Callable[[Any], _T]) -> _T:
        """work(handle), with no other call on this exchange in the library
        meanwhile: calls from other threads wait their turn. Misuse when the
        exchange is closed, or when work would run inside a call on it."""
        self._refuse_reentry()
        with self._lock:
            if not self._h:
                raise Misuse(6, "the exchange is closed")
            self._owner = threading.get_ident()
            try:
                return work(self._h)
            finally:
                self._owner = None

    def set_escape_probe(self, probe: Optional[Callable[[], bool]]) -> Optional[Callable[[], bool]]:
        """Makes this exchange's replays ask probe() (true for "Escape is
        down") instead of the keyboard; None restores the keyboard. Returns
        the probe in force before. The probe may not call this exchange."""
        before = self._probe
        if probe is not None:
            asked = probe
            callback = n.EscapeProbe(lambda context: 1 if asked() else 0)
        else:
            callback = n.EscapeProbe(0)  # NULL: the keyboard
        self._using(lambda h: n.check(h, _lib.rirevade_set_escape_probe(h, callback, None)))
        self._probe = (probe, callback) if probe is not None else None
        return before[0] if before else None

    def _get(self, cls: Callable[..., _T], fn: Any, cstruct: Any, *args: Any, bools: Tuple[str, ...] = ()) -> _T:
        """The dataclass cls of the struct fn fills."""
        return self._using(lambda h: _record(cls, _fetch(h, fn, cstruct, *args), bools))

    def _call(self, name: str, *args: Any) -> None:
        fn = getattr(_lib, "rirevade_" + name)
        self._using(lambda h: n.check(h, fn(h, *args)))

    def _text_call(self, name: str, *args: Any) -> None:
        *rest, text = args
        data = text_arg(text)
        self._call(name, *rest, data, len(data))

    # ---- the fields ----

    @property
    def header(self) -> Header:
        """The drawing's header values."""
        return self._get(Header, _lib.rirevade_get_header, n.CHeader, bools=("MojiCode", "Zusun"))

    @property
    def current(self) -> Current:
        """The host's current write attributes."""
        return self._get(Current, _lib.rirevade_get_current, n.CCurrent, bools=("WidF",))

    @property
    def counts(self) -> Counts:
        """The count of every array."""
        return self._get(Counts, _lib.rirevade_get_counts, n.CCounts)

    def mojisyu(self, k: int) -> Mojisyu:
        """Text kind k, 1 to 10."""
        return self._get(Mojisyu, _lib.rirevade_get_mojisyu, n.CMojisyu, k)

    def rgb(self, k: int) -> int:
        """Entry k of the colour table, 1 to 356."""
        return self._using(lambda h: int(_fetch(h, _lib.rirevade_get_rgb, c_int32, k).value))

    def layer_group(self, g: int) -> Layer:
        """Layer group g, 0 to 15: its state and name."""
        return self._get(Layer, _lib.rirevade_get_layer_group, n.CLayer, g)

    def layer(self, g: int, l: int) -> Layer:
        """Layer l of group g, both 0 to 15."""
        return self._get(Layer, _lib.rirevade_get_layer, n.CLayer, g, l)

    def ind_point(self, k: int) -> IndPoint:
        """Indicated point k, 1 to 99."""
        return self._get(IndPoint, _lib.rirevade_get_ind_point, n.CIndPoint, k, bools=("flg",))

    @property
    def queue(self) -> List[str]:
        """The lines of the output queue, as they will be written."""
        return self._using(lambda h: [_fetch(h, _lib.rirevade_get_queue_line, n.Utf8, i).text()
                                      for i in range(n.counts(h).t_MemN)])

    @property
    def plines(self) -> List[PLine]:
        """The segments of the polyline buffer."""
        return self._using(lambda h: [_record(PLine, _fetch(h, _lib.rirevade_get_pline, n.CPLine, i))
                                      for i in range(n.counts(h).t_PLineN)])

    @property
    def build_colours(self) -> Tuple[int, int]:
        """(aCol, aSCol): the RGB values of the colour and solid colour set last
        by the building operations."""
        a, s = c_int32(), c_int32()
        self._using(lambda h: n.check(h, _lib.rirevade_get_build_colours(h, byref(a), byref(s))))
        return a.value, s.value

    @property
    def sun_line(self) -> Line:
        """The dimension line read last, waiting for its text (EntSunLine)."""
        def get(h: Any) -> Line:
            c = _fetch(h, _lib.rirevade_get_sun_line, n.CLine)
            line: Line = tuple.__new__(Line, _bulk.LAYOUTS[Line.KIND].unpacker.unpack(bytes(c)))
            return line
        return self._using(get)

    # ---- the entities ----

    def __len__(self) -> int:
        """The number of entities in the index (EntN)."""
        return self._using(lambda h: int(n.counts(h).EntN))

    def __iter__(self) -> Iterator[AnyEntity]:
        """Every entity in the order it arrived (Line, Circle, ...), read a
        block of each kind at a time: another thread's changes meanwhile may
        show from the next block on."""
        blocks: List[List[Any]] = [[] for _ in range(16)]
        starts = [0] * 16
        first = 0
        while True:
            def index(h: Any) -> List[Tuple[int, int]]:
                return _bulk.fetch_index(h, first, max(0, min(BLOCK, n.counts(h).EntN - first)))
            entries = self._using(index)
            if not entries:
                return
            for kind, no in entries:
                at = no - starts[kind]
                block = blocks[kind]
                if not 0 <= at < len(block):
                    layout = _bulk.layout(kind)

                    def records(h: Any) -> List[Any]:
                        count = getattr(n.counts(h), layout.count_field)
                        return layout.fetch(h, no, max(1, min(BLOCK, count - no)))
                    block = blocks[kind] = self._using(records)
                    starts[kind], at = no, 0
                yield block[at]
            first += len(entries)

    @overload
    def __getitem__(self, i: int) -> AnyEntity: ...
    @overload
    def __getitem__(self, i: slice) -> List[AnyEntity]: ...

    def __getitem__(self, i: Union[int, slice]) -> Union[AnyEntity, List[AnyEntity]]:
        """Entity i of the index (negative from the end), or a list for a
        slice; IndexError (OutOfRange) outside."""
        if isinstance(i, slice):
            return [self._entity_at(k) for k in range(*i.indices(len(self)))]
        return self._entity_at(i)

    def _entity_at(self, i: int) -> AnyEntity:
        def one(h: Any) -> AnyEntity:
            [p] = _bulk.positions([i], n.counts(h).EntN)
            [(kind, no)] = _bulk.fetch_index(h, p, 1)
            return _bulk.layout(kind).fetch(h, no, 1)[0]  # type: ignore[no-any-return]
        return self._using(one)

    def __delitem__(self, i: Union[int, slice]) -> None:
        """Leaves entity i (or a slice of them) out of the index, so that no
        replay gives it back; the entities after it move up."""
        if isinstance(i, slice):
            self.remove_entities(range(*i.indices(len(self))))
        else:
            self.remove_entities([i])

    def keep(self, predicate: Callable[[AnyEntity], bool]) -> int:
        """Leaves out of the index every entity for which predicate(entity) is
        false, in one call; returns how many were left out."""
        out = [i for i, e in enumerate(self) if not predicate(e)]
        self.remove_entities(out)
        return len(out)

    def entity_index(self) -> List[Tuple[int, int]]:
        """The entity index: (kind code, position among its kind) per entity."""
        return self._using(lambda h: _bulk.fetch_index(h, 0, n.counts(h).EntN))

    def record(self, kind: int, no: int) -> AnyEntity:
        """Record no (0-based) of kind code kind."""
        layout = _bulk.layout(kind)
        return self._using(lambda h: layout.fetch(h, n.int32(no), 1)[0])  # type: ignore[no-any-return]

    def entity(self, i: int) -> AnyEntity:
        """Entry i of the entity index, as its record (as ex[i])."""
        return self._entity_at(i)

    def entities(self) -> List[AnyEntity]:
        """Every entity in the order it arrived, as a list (list(ex))."""
        return list(self)

    def set_record(self, no: int, record: AnyEntity) -> None:
        """Replaces record no (0-based) of the record's kind with record (as
        ex.lines[no] = record); the next replay gives it back so."""
        layout = _bulk.layout(record.KIND)
        c, keep = layout.to_c(record)
        self._using(lambda h: n.check(h, layout.setter(h, no, byref(c))))
        del keep

    def remove_entities(self, indexes: "Iterator[int] | List[int] | range") -> None:
        """Leaves the entities at these positions of the entity index out of
        the index (negative from the end), so that no replay gives them back."""
        wanted = list(indexes)

        def remove(h: Any) -> None:
            positions = _bulk.positions(wanted, n.counts(h).EntN)
            array = (c_int32 * len(positions))(*positions)
            n.check(h, _lib.rirevade_remove_entities(h, array, len(positions)))
        self._using(remove)

    # ---- replay ----

    def replay(self, *, layer_group: Optional[int] = None, layer: Optional[int] = None,
               colour: Optional[int] = None, line_type: Optional[int] = None, width: Optional[int] = None,
               text_colour: Optional[int] = None, text_cc: Optional[int] = None, solid_rgb: int = 0,
               grouped: bool = False) -> None:
        """Queues every entity of the index in the order it arrived, as the
        records now hold them (s_ent_all); a value given replaces that
        attribute of every entity (solid_rgb: the RGB value of solids when
        colour is 10). grouped puts the lines of curve groups last, each
        framed (s_ent_allp)."""
        def stored(v: Optional[int]) -> int:
            return -1 if v is None else v
        args = [stored(layer_group), stored(layer), stored(colour), stored(line_type), stored(width),
                stored(text_colour), stored(text_cc), solid_rgb]
        if grouped:
            self.s_ent_allp(*args)
        else:
            self.s_ent_all(*args)

    # ---- drawing ----

    def draw_svg(self, fit: str = "entities", width: int = 1600, height: int = 0, margin: int = 16,
                 background: str = "#ffffff") -> Drawing:
        """The exchange drawn as SVG (svg text and view). fit is "entities"
        or "paper"; height 0 follows the view's proportions; background ""
        draws none."""
        fits = {"entities": 0, "paper": 1}
        if fit not in fits:
            raise ValueError("fit is 'entities' or 'paper', not %r" % (fit,))
        bg = text_arg(background)
        options = n.CDrawOptions(ctypes.sizeof(n.CDrawOptions), fits[fit], n.int32(width), n.int32(height),
                                 n.int32(margin), bg, len(bg))
        svg, length, view = c_void_p(), ctypes.c_size_t(), n.CDrawView()
        self._using(lambda h: n.check(h, _lib.rirevade_draw_svg(h, byref(options), byref(svg), byref(length),
                                                                 byref(view))))
        try:
            text = ctypes.string_at(svg, length.value).decode("utf-8")
        finally:
            _lib.rirevade_free(svg)
        return Drawing(text, _record(DrawView, view))

    # ---- lifetime ----

    def data_init(self) -> None: self._call("data_init")
    def data_free(self) -> None: self._call("data_free")

    # ---- the output queue ----

    def stop(self) -> None: self._call("stop")
    def s_init(self) -> None: self._call("s_init")
    def send_mem(self, s: str) -> None: self._text_call("send_mem", s)
    def s_comment(self, s: str) -> None: self._text_call("s_comment", s)
    def s_area(self) -> None: self._call("s_area")

    # ---- attribute commands ----

    def s_lgrp(self, lgrp: int) -> None: self._call("s_lgrp", lgrp)
    def s_lay(self, lay: int) -> None: self._call("s_lay", lay)
    def s_col(self, col: int, mode: int) -> None: self._call("s_col", col, mode)
    def s_ltp(self, ltp: int, mode: int) -> None: self._call("s_ltp", ltp, mode)
    def s_wid(self, wid: int) -> None: self._call("s_wid", wid)
    def s_mjs(self, mjs: int, mw: float, mh: float, md: float, col: int, mode: int) -> None:
        self._call("s_mjs", mjs, mw, mh, md, col, mode)

    def s_mbs(self, mbs: int) -> None: self._call("s_mbs", mbs)
    def s_font(self, fnt: str) -> None: self._text_call("s_font", fnt)
    def s_pcol(self, col: int, mode: int) -> None: self._call("s_pcol", col, mode)
    def s_scol(self, col: int) -> None: self._call("s_scol", col)
    def s_scol_rgb(self, r: int, g: int, b: int) -> None: self._call("s_scol_rgb", r, g, b)
    def s_attr(self, att: int) -> None: self._call("s_attr", att)
    def s_attr_flags(self, at1: int, at2: int, at3: int, at4: int, at5: int) -> None:
        self._call("s_attr_flags", at1, at2, at3, at4, at5)

    def s_attr_values(self, at1: int, at2: int, at3: int, at4: int, at5: int) -> None:
        self._call("s_attr_values", at1, at2, at3, at4, at5)

    # ---- entity commands ----

    def s_line(self, x1: float, y1: float, x2: float, y2: float) -> None: self._call("s_line", x1, y1, x2, y2)
    def s_pline_start(self) -> None: self._call("s_pline_start")
    def s_pline_end(self) -> None: self._call("s_pline_end")
    def s_pline(self) -> None: self._call("s_pline")
    def s_pline_reset(self) -> None: self._call("s_pline_reset")
    def s_pline_set(self, px1: float, py1: float, px2: float, py2: float) -> None:
        self._call("s_pline_set", px1, py1, px2, py2)

    def s_ten(self, x: float, y: float) -> None: self._call("s_ten", x, y)
    def s_mark(self, x: float, y: float, bai: float, ang: float, cod: int) -> None:
        self._call("s_mark", x, y, bai, ang, cod)

    def s_circle(self, x: float, y: float, r: float) -> None: self._call("s_circle", x, y, r)
    def s_arc(self, x: float, y: float, r: float, sa: float, ea: float, h: float, ka: float) -> None:
        self._call("s_arc", x, y, r, sa, ea, h, ka)

    def s_text(self, no: int, x1: float, y1: float, x2: float, y2: float, m: str) -> None:
        self._text_call("s_text", no, x1, y1, x2, y2, m)

    def s_dim(self, lx1: float, ly1: float, lx2: float, ly2: float, tx1: float, ty1: float, tx2: float, ty2: float,
              m: str) -> None:
        self._text_call("s_dim", lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m)

    def s_solid2(self, x1: float, y1: float, x2: float, y2: float) -> None: self._call("s_solid2", x1, y1, x2, y2)
    def s_solid3(self, x1: float, y1: float, x2: float, y2: float, x3: float, y3: float) -> None:
        self._call("s_solid3", x1, y1, x2, y2, x3, y3)

    def s_solid4(self, x1: float, y1: float, x2: float, y2: float, x3: float, y3: float, x4: float, y4: float) -> None:
        self._call("s_solid4", x1, y1, x2, y2, x3, y3, x4, y4)

    def s_solidc(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, cod: int) -> None:
        self._call("s_solidc", x, y, r, h, ka, sa, da, cod)

    def s_solidd(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, cod: int) -> None:
        self._call("s_solidd", x, y, r, h, ka, sa, da, cod)

    def s_solido(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, ri: float) -> None:
        self._call("s_solido", x, y, r, h, ka, sa, da, ri)

    def s_solidg(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, ri: float) -> None:
        self._call("s_solidg", x, y, r, h, ka, sa, da, ri)

    # ---- replay ----

    def s_ent_all(self, a1: int, a2: int, a3: int, a4: int, a5: int, a6: int, a7: int, a8: int) -> None:
        """Queues every entity in the order it arrived; -1 keeps a stored
        attribute (see rirevade_s_ent_all)."""
        self._call("s_ent_all", a1, a2, a3, a4, a5, a6, a7, a8)

    def s_ent_allp(self, a1: int, a2: int, a3: int, a4: int, a5: int, a6: int, a7: int, a8: int) -> None:
        """As s_ent_all, with the curve groups last, each framed."""
        self._call("s_ent_allp", a1, a2, a3, a4, a5, a6, a7, a8)

    # ---- building entities ----

    def a_lgrp(self, lgrp: int) -> None: self._call("a_lgrp", lgrp)
    def a_lay(self, lay: int) -> None: self._call("a_lay", lay)
    def a_col(self, col: int, mode: int) -> None: self._call("a_col", col, mode)
    def a_ltp(self, ltp: int, mode: int) -> None: self._call("a_ltp", ltp, mode)
    def a_wid(self, wid: int) -> None: self._call("a_wid", wid)
    def a_mjs(self, mjs: int, mw: float, mh: float, md: float, col: int, mode: int) -> None:
        self._call("a_mjs", mjs, mw, mh, md, col, mode)

    def a_mbs(self, mbs: int) -> None: self._call("a_mbs", mbs)
    def a_font(self, fnt: str) -> None: self._text_call("a_font", fnt)
    def a_pcol(self, col: int, mode: int) -> None: self._call("a_pcol", col, mode)
    def a_scol(self, col: int) -> None: self._call("a_scol", col)
    def a_scol_rgb(self, r: int, g: int, b: int) -> None: self._call("a_scol_rgb", r, g, b)
    def a_attr(self, att: int) -> None: self._call("a_attr", att)
    def a_line(self, x1: float, y1: float, x2: float, y2: float) -> None: self._call("a_line", x1, y1, x2, y2)
    def a_ten(self, x: float, y: float) -> None: self._call("a_ten", x, y)
    def a_mark(self, x: float, y: float, bai: float, ang: float, cod: int) -> None:
        self._call("a_mark", x, y, bai, ang, cod)

    def a_circle(self, x: float, y: float, r: float) -> None: self._call("a_circle", x, y, r)
    def a_arc(self, x: float, y: float, r: float, sa: float, ea: float, h: float, ka: float) -> None:
        self._call("a_arc", x, y, r, sa, ea, h, ka)

    def a_text(self, no: int, x1: float, y1: float, x2: float, y2: float, m: str) -> None:
        self._text_call("a_text", no, x1, y1, x2, y2, m)

    def a_dim(self, lx1: float, ly1: float, lx2: float, ly2: float, tx1: float, ty1: float, tx2: float, ty2: float,
              m: str) -> None:
        self._text_call("a_dim", lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m)

    def a_solid2(self, x1: float, y1: float, x2: float, y2: float) -> None: self._call("a_solid2", x1, y1, x2, y2)
    def a_solid3(self, x1: float, y1: float, x2: float, y2: float, x3: float, y3: float) -> None:
        self._call("a_solid3", x1, y1, x2, y2, x3, y3)

    def a_solid4(self, x1: float, y1: float, x2: float, y2: float, x3: float, y3: float, x4: float, y4: float) -> None:
        self._call("a_solid4", x1, y1, x2, y2, x3, y3, x4, y4)

    def a_solidc(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, cod: int) -> None:
        self._call("a_solidc", x, y, r, h, ka, sa, da, cod)

    def a_solidd(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, cod: int) -> None:
        self._call("a_solidd", x, y, r, h, ka, sa, da, cod)

    def a_solido(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, ri: float) -> None:
        self._call("a_solido", x, y, r, h, ka, sa, da, ri)

    def a_solidg(self, x: float, y: float, r: float, h: float, ka: float, sa: float, da: float, ri: float) -> None:
        self._call("a_solidg", x, y, r, h, ka, sa, da, ri)


