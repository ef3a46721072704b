"""Exchange: one exchange between the host and a plug-in."""

import ctypes
import os
import threading
from ctypes import byref, c_int32, c_void_p

from . import _native as n
from .errors import BadPath, Misuse, error_for
from .records import (KINDS, SEVERITIES, Attr, Counts, Current, Drawing, DrawView, Finding, Header, IndPoint, Layer,
                      Line, Mojisyu, PLine, Text)

_lib = n.lib


def _check(status):
    if status != 0:
        raise error_for(status, _lib.rirevade_status_text(status).decode("ascii"))


def _text_arg(s):
    """A text argument as UTF-8 bytes; bytes are passed as they are."""
    if isinstance(s, bytes):
        return s
    return s.encode("utf-8", "surrogatepass")


def _path_arg(path):
    path = os.fspath(path)
    if isinstance(path, bytes):
        return path
    try:
        return path.encode("utf-8", "surrogateescape")
    except UnicodeEncodeError as e:
        raise BadPath(5, "path not well-formed UTF-8: %s" % e) from None


def _value(v):
    """A ctypes field as a Python value (texts as str, records as
    dataclasses)."""
    if isinstance(v, n.Utf8):
        return v.text()
    if isinstance(v, n.CAttr):
        return Attr(*(getattr(v, f) for f, _ in v._fields_))
    if isinstance(v, n.CLine):
        return _record(Line, v)
    if isinstance(v, n.CText):
        return _record(Text, v)
    if isinstance(v, ctypes.Array):
        return list(v)
    return v


def _record(cls, c, bools=()):
    """The dataclass cls filled from the struct c, field by field."""
    values = {}
    for name, _ in c._fields_:
        v = _value(getattr(c, name))
        values[name] = bool(v) if name in bools else v
    return cls(**values)


def _fetch(h, fn, cstruct, *args):
    """The struct cstruct that fn(h, *args, &struct) fills. Its texts point
    into the exchange: convert it before the exchange's lock is let go."""
    out = cstruct()
    _check(fn(h, *args, byref(out)))
    return out


def _counts(h):
    return _fetch(h, _lib.rirevade_get_counts, n.CCounts)


def _index_entry(h, i):
    """Entry i of the entity index: (kind code, position among its kind)."""
    e = _fetch(h, _lib.rirevade_get_entity, n.CEntNo, i)
    return e.yn, e.no


def _entity(h, kind, no):
    """Entity no of kind code kind, as its dataclass."""
    if kind not in n.ENTITY_GETTERS:
        raise error_for(4, "no entity kind %r" % (kind,))
    getter, cstruct = n.ENTITY_GETTERS[kind]
    return _record(KINDS[kind], _fetch(h, getter, cstruct, no))


def _take_findings(handle):
    """The findings of a list the library handed over, as Finding
    dataclasses; the list is released."""
    try:
        found = []
        f = n.CFinding()
        for i in range(_lib.rirevade_findings_count(handle)):
            _check(_lib.rirevade_findings_get(handle, i, byref(f)))
            found.append(Finding(f.line, f.item, f.entity, f.code.decode("utf-8"),
                                 f.message.decode("utf-8", "replace"), SEVERITIES[f.severity]))
        return found
    finally:
        _lib.rirevade_findings_free(handle)


def check(path):
    """The reader's findings about the exchange file at path (Finding list);
    NotFound when it cannot be read."""
    with Exchange.open(path, check=True) as ex:
        return ex.findings


def audit_answer(answer):
    """The findings of a plug-in's answer as the host would read it: answer is
    the path of the file, or its bytes (byte-order mark included)."""
    handle = c_void_p()
    if isinstance(answer, (bytes, bytearray)):
        data = bytes(answer)
        _check(_lib.rirevade_audit_answer_bytes(data, len(data), byref(handle)))
    else:
        encoded = _path_arg(answer)
        _check(_lib.rirevade_audit_answer_file(encoded, len(encoded), byref(handle)))
    return _take_findings(handle)


def exchange_file_path():
    """The exchange file of the running program: its folder and
    "JWC_TEMP.TXT" (for a script, the interpreter's folder)."""
    path = n.Utf8()
    _check(_lib.rirevade_exchange_file_path(byref(path)))
    return path.text()


def _to_c(cstruct, record, keep):
    """The struct cstruct filled from the dataclass record; the UTF-8 bytes
    of its texts go into keep, which must outlive the call."""
    c = cstruct()
    for name, ftype in cstruct._fields_:
        v = getattr(record, name)
        if ftype is n.Utf8:
            data = _text_arg(v)
            keep.append(data)
            setattr(c, name, n.Utf8(ctypes.cast(ctypes.c_char_p(data), c_void_p), len(data)))
        elif isinstance(ftype, type) and issubclass(ftype, ctypes.Structure):
            setattr(c, name, _to_c(ftype, v, keep))
        else:
            setattr(c, name, v)
    return c


class Exchange:
    """One exchange: what the host wrote, and the answer being composed.

    Exchange() starts empty; Exchange.open(path) reads an exchange file.
    Use it in a with statement, or call close(). Commands and building
    operations are the methods named after the C functions without their
    prefix rirevade_ (s_line for S_Line, a_circle for A_Circle, stop for
    StopRirEvade); they take the same arguments and return nothing. Integer
    arguments are 32-bit: a larger one raises OverflowError.

    Threads may share an exchange: its calls into the library take turns
    (each exchange has a lock), and once it is closed every call raises
    Misuse. An escape probe may not call the exchange whose replay asks it.
    """

    def __init__(self):
        handle = c_void_p()
        _check(_lib.rirevade_new(byref(handle)))
        self._adopt(handle, None, [])

    def _adopt(self, handle, path, findings):
        self._probe = None  # the Escape probe and its ctypes callback, kept alive while in force
        self._lock = threading.Lock()
        self._owner = None  # the thread whose call is in the library
        self._h = handle
        self.path = path  # the file read last, where save() writes by default
        self.findings = findings  # the reader's findings of the last open or read with check=True

    @classmethod
    def open(cls, path, check=False):
        """A new exchange holding the exchange file at path; NotFound (a
        FileNotFoundError) when it is missing or cannot be read. With check,
        the reader's findings are in ex.findings (Finding list)."""
        encoded = _path_arg(path)
        handle = c_void_p()
        findings = []
        if check:
            listed = c_void_p()
            _check(_lib.rirevade_open_checked(encoded, len(encoded), byref(handle), byref(listed)))
            try:
                findings = _take_findings(listed)
            except BaseException:
                _lib.rirevade_close(handle)
                raise
        else:
            _check(_lib.rirevade_open(encoded, len(encoded), byref(handle)))
        ex = cls.__new__(cls)
        ex._adopt(handle, os.fspath(path), findings)
        return ex

    def read(self, path, check=False):
        """Reads the exchange file at path, adding to what the exchange holds.
        With check, the reader's findings about it are in self.findings."""
        encoded = _path_arg(path)
        if check:
            listed = c_void_p()
            self._using(lambda h: _check(_lib.rirevade_read_checked(h, encoded, len(encoded), byref(listed))))
            self.findings = _take_findings(listed)
        else:
            self._using(lambda h: _check(_lib.rirevade_read(h, encoded, len(encoded))))
        self.path = os.fspath(path)

    def audit_queue(self):
        """The findings of the answer save() would write now (Finding list),
        with the characters the ANSI code page lacks when it is written in it."""
        listed = c_void_p()
        self._using(lambda h: _check(_lib.rirevade_audit_queue(h, byref(listed))))
        return _take_findings(listed)

    def replay_skips(self):
        """What a replay (s_ent_all, s_ent_allp) would not give back, in index
        order (Finding list, code "not-replayed"): entity is the index
        position, the message names the kind and the reason."""
        listed = c_void_p()
        self._using(lambda h: _check(_lib.rirevade_replay_skips(h, byref(listed))))
        return _take_findings(listed)

    def save(self, path=None):
        """Writes the answer into path, by default the file read last, in the
        encoding it was read in; WriteFailed (an OSError) when it cannot."""
        if path is None:
            if self.path is None:
                raise ValueError("no path: nothing was read, so save() needs one")
            path = self.path
        encoded = _path_arg(path)
        self._using(lambda h: _check(_lib.rirevade_save(h, encoded, len(encoded))))

    def close(self):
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

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def __del__(self):
        self.close()

    def _refuse_reentry(self):
        if self._owner == threading.get_ident():
            raise Misuse(6, "the exchange is in a call already: an escape probe may not call it")

    def _using(self, work):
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

    def set_escape_probe(self, probe):
        """Makes this exchange's replays ask probe() (true for "Escape is
        down") instead of the keyboard; None restores the keyboard. Returns
        the probe in force before. The probe may not call this exchange."""
        before = self._probe
        callback = n.EscapeProbe(lambda context: 1 if probe() else 0) if probe is not None else n.EscapeProbe()
        self._using(lambda h: _check(_lib.rirevade_set_escape_probe(h, callback, None)))
        self._probe = (probe, callback) if probe is not None else None
        return before[0] if before else None

    def _get(self, cls, fn, cstruct, *args, bools=()):
        """The dataclass cls of the struct fn fills."""
        return self._using(lambda h: _record(cls, _fetch(h, fn, cstruct, *args), bools))

    def _call(self, name, *args):
        fn = getattr(_lib, "rirevade_" + name)
        self._using(lambda h: _check(fn(h, *args)))

    def _text_call(self, name, *args):
        *rest, text = args
        data = _text_arg(text)
        self._call(name, *rest, data, len(data))

    # ---- the fields ----

    @property
    def header(self):
        """The drawing's header values (Header)."""
        return self._get(Header, _lib.rirevade_get_header, n.CHeader, bools=("MojiCode", "Zusun"))

    @property
    def current(self):
        """The host's current write attributes (Current)."""
        return self._get(Current, _lib.rirevade_get_current, n.CCurrent, bools=("WidF",))

    @property
    def counts(self):
        """The count of every array (Counts)."""
        return self._get(Counts, _lib.rirevade_get_counts, n.CCounts)

    def mojisyu(self, k):
        """Text kind k, 1 to 10."""
        return self._get(Mojisyu, _lib.rirevade_get_mojisyu, n.CMojisyu, k)

    def rgb(self, k):
        """Entry k of the colour table, 1 to 356."""
        return self._using(lambda h: _fetch(h, _lib.rirevade_get_rgb, c_int32, k).value)

    def layer_group(self, g):
        """Layer group g, 0 to 15: its state and name."""
        return self._get(Layer, _lib.rirevade_get_layer_group, n.CLayer, g)

    def layer(self, g, l):
        """Layer l of group g, both 0 to 15."""
        return self._get(Layer, _lib.rirevade_get_layer, n.CLayer, g, l)

    def ind_point(self, k):
        """Indicated point k, 1 to 99."""
        return self._get(IndPoint, _lib.rirevade_get_ind_point, n.CIndPoint, k, bools=("flg",))

    @property
    def queue(self):
        """The lines of the output queue, as they will be written."""
        return self._using(lambda h: [_fetch(h, _lib.rirevade_get_queue_line, n.Utf8, i).text()
                                      for i in range(_counts(h).t_MemN)])

    @property
    def plines(self):
        """The segments of the polyline buffer."""
        return self._using(lambda h: [_record(PLine, _fetch(h, _lib.rirevade_get_pline, n.CPLine, i))
                                      for i in range(_counts(h).t_PLineN)])

    @property
    def build_colours(self):
        """(aCol, aSCol): the RGB values of the colour and solid colour set last
        by the building operations."""
        a, s = c_int32(), c_int32()
        self._using(lambda h: _check(_lib.rirevade_get_build_colours(h, byref(a), byref(s))))
        return a.value, s.value

    @property
    def sun_line(self):
        """The dimension line read last, waiting for its text (EntSunLine)."""
        return self._get(Line, _lib.rirevade_get_sun_line, n.CLine)

    # ---- the entities ----

    def entity_index(self):
        """The entity index: (kind code, position among its kind) per entity."""
        return self._using(lambda h: [_index_entry(h, i) for i in range(_counts(h).EntN)])

    def record(self, kind, no):
        """Entity no (0-based) of kind code kind, as its dataclass."""
        return self._using(lambda h: _entity(h, kind, no))

    def entity(self, i):
        """Entry i of the entity index, as its dataclass."""
        return self._using(lambda h: _entity(h, *_index_entry(h, i)))

    def entities(self):
        """Every entity in the order it arrived (Line, Circle, ...), read in
        one turn on the exchange."""
        return self._using(lambda h: [_entity(h, *_index_entry(h, i)) for i in range(_counts(h).EntN)])

    def set_record(self, no, record):
        """Replaces record no (0-based) of the record's kind (record.KIND)
        with record; the next replay gives it back so."""
        setter = n.ENTITY_SETTERS[record.KIND]
        cstruct = n.ENTITY_GETTERS[record.KIND][1]
        keep = []
        c = _to_c(cstruct, record, keep)
        self._using(lambda h: _check(setter(h, no, byref(c))))

    def remove_entities(self, indexes):
        """Leaves the entities at these positions of the entity index out of
        the index, so that no replay gives them back."""
        positions = [n.int32(i) for i in indexes]
        array = (c_int32 * len(positions))(*positions)
        self._using(lambda h: _check(_lib.rirevade_remove_entities(h, array, len(positions))))

    # ---- drawing ----

    def draw_svg(self, fit="entities", width=1600, height=0, margin=16, background="#ffffff"):
        """The exchange drawn as SVG (Drawing: svg text and view). fit is
        "entities" or "paper"; height 0 follows the view's proportions;
        background "" draws none."""
        fits = {"entities": 0, "paper": 1}
        if fit not in fits:
            raise ValueError("fit is 'entities' or 'paper', not %r" % (fit,))
        bg = _text_arg(background)
        options = n.CDrawOptions(ctypes.sizeof(n.CDrawOptions), fits[fit], n.int32(width), n.int32(height),
                                 n.int32(margin), bg, len(bg))
        svg, length, view = c_void_p(), ctypes.c_size_t(), n.CDrawView()
        self._using(lambda h: _check(_lib.rirevade_draw_svg(h, byref(options), byref(svg), byref(length),
                                                             byref(view))))
        try:
            text = ctypes.string_at(svg, length.value).decode("utf-8")
        finally:
            _lib.rirevade_free(svg)
        return Drawing(text, _record(DrawView, view))

    # ---- lifetime ----

    def data_init(self): self._call("data_init")
    def data_free(self): self._call("data_free")

    # ---- the output queue ----

    def stop(self): self._call("stop")
    def s_init(self): self._call("s_init")
    def send_mem(self, s): self._text_call("send_mem", s)
    def s_comment(self, s): self._text_call("s_comment", s)
    def s_area(self): self._call("s_area")

    # ---- attribute commands ----

    def s_lgrp(self, lgrp): self._call("s_lgrp", lgrp)
    def s_lay(self, lay): self._call("s_lay", lay)
    def s_col(self, col, mode): self._call("s_col", col, mode)
    def s_ltp(self, ltp, mode): self._call("s_ltp", ltp, mode)
    def s_wid(self, wid): self._call("s_wid", wid)
    def s_mjs(self, mjs, mw, mh, md, col, mode): self._call("s_mjs", mjs, mw, mh, md, col, mode)
    def s_mbs(self, mbs): self._call("s_mbs", mbs)
    def s_font(self, fnt): self._text_call("s_font", fnt)
    def s_pcol(self, col, mode): self._call("s_pcol", col, mode)
    def s_scol(self, col): self._call("s_scol", col)
    def s_scol_rgb(self, r, g, b): self._call("s_scol_rgb", r, g, b)
    def s_attr(self, att): self._call("s_attr", att)
    def s_attr_flags(self, at1, at2, at3, at4, at5): self._call("s_attr_flags", at1, at2, at3, at4, at5)
    def s_attr_values(self, at1, at2, at3, at4, at5): self._call("s_attr_values", at1, at2, at3, at4, at5)

    # ---- entity commands ----

    def s_line(self, x1, y1, x2, y2): self._call("s_line", x1, y1, x2, y2)
    def s_pline_start(self): self._call("s_pline_start")
    def s_pline_end(self): self._call("s_pline_end")
    def s_pline(self): self._call("s_pline")
    def s_pline_reset(self): self._call("s_pline_reset")
    def s_pline_set(self, px1, py1, px2, py2): self._call("s_pline_set", px1, py1, px2, py2)
    def s_ten(self, x, y): self._call("s_ten", x, y)
    def s_mark(self, x, y, bai, ang, cod): self._call("s_mark", x, y, bai, ang, cod)
    def s_circle(self, x, y, r): self._call("s_circle", x, y, r)
    def s_arc(self, x, y, r, sa, ea, h, ka): self._call("s_arc", x, y, r, sa, ea, h, ka)
    def s_text(self, no, x1, y1, x2, y2, m): self._text_call("s_text", no, x1, y1, x2, y2, m)

    def s_dim(self, lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m):
        self._text_call("s_dim", lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m)

    def s_solid2(self, x1, y1, x2, y2): self._call("s_solid2", x1, y1, x2, y2)
    def s_solid3(self, x1, y1, x2, y2, x3, y3): self._call("s_solid3", x1, y1, x2, y2, x3, y3)

    def s_solid4(self, x1, y1, x2, y2, x3, y3, x4, y4):
        self._call("s_solid4", x1, y1, x2, y2, x3, y3, x4, y4)

    def s_solidc(self, x, y, r, h, ka, sa, da, cod): self._call("s_solidc", x, y, r, h, ka, sa, da, cod)
    def s_solidd(self, x, y, r, h, ka, sa, da, cod): self._call("s_solidd", x, y, r, h, ka, sa, da, cod)
    def s_solido(self, x, y, r, h, ka, sa, da, ri): self._call("s_solido", x, y, r, h, ka, sa, da, ri)
    def s_solidg(self, x, y, r, h, ka, sa, da, ri): self._call("s_solidg", x, y, r, h, ka, sa, da, ri)

    # ---- replay ----

    def s_ent_all(self, a1, a2, a3, a4, a5, a6, a7, a8):
        """Queues every entity in the order it arrived; -1 keeps a stored
        attribute (see rirevade_s_ent_all)."""
        self._call("s_ent_all", a1, a2, a3, a4, a5, a6, a7, a8)

    def s_ent_allp(self, a1, a2, a3, a4, a5, a6, a7, a8):
        """As s_ent_all, with the curve groups last, each framed."""
        self._call("s_ent_allp", a1, a2, a3, a4, a5, a6, a7, a8)

    # ---- building entities ----

    def a_lgrp(self, lgrp): self._call("a_lgrp", lgrp)
    def a_lay(self, lay): self._call("a_lay", lay)
    def a_col(self, col, mode): self._call("a_col", col, mode)
    def a_ltp(self, ltp, mode): self._call("a_ltp", ltp, mode)
    def a_wid(self, wid): self._call("a_wid", wid)
    def a_mjs(self, mjs, mw, mh, md, col, mode): self._call("a_mjs", mjs, mw, mh, md, col, mode)
    def a_mbs(self, mbs): self._call("a_mbs", mbs)
    def a_font(self, fnt): self._text_call("a_font", fnt)
    def a_pcol(self, col, mode): self._call("a_pcol", col, mode)
    def a_scol(self, col): self._call("a_scol", col)
    def a_scol_rgb(self, r, g, b): self._call("a_scol_rgb", r, g, b)
    def a_attr(self, att): self._call("a_attr", att)
    def a_line(self, x1, y1, x2, y2): self._call("a_line", x1, y1, x2, y2)
    def a_ten(self, x, y): self._call("a_ten", x, y)
    def a_mark(self, x, y, bai, ang, cod): self._call("a_mark", x, y, bai, ang, cod)
    def a_circle(self, x, y, r): self._call("a_circle", x, y, r)
    def a_arc(self, x, y, r, sa, ea, h, ka): self._call("a_arc", x, y, r, sa, ea, h, ka)
    def a_text(self, no, x1, y1, x2, y2, m): self._text_call("a_text", no, x1, y1, x2, y2, m)

    def a_dim(self, lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m):
        self._text_call("a_dim", lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m)

    def a_solid2(self, x1, y1, x2, y2): self._call("a_solid2", x1, y1, x2, y2)
    def a_solid3(self, x1, y1, x2, y2, x3, y3): self._call("a_solid3", x1, y1, x2, y2, x3, y3)

    def a_solid4(self, x1, y1, x2, y2, x3, y3, x4, y4):
        self._call("a_solid4", x1, y1, x2, y2, x3, y3, x4, y4)

    def a_solidc(self, x, y, r, h, ka, sa, da, cod): self._call("a_solidc", x, y, r, h, ka, sa, da, cod)
    def a_solidd(self, x, y, r, h, ka, sa, da, cod): self._call("a_solidd", x, y, r, h, ka, sa, da, cod)
    def a_solido(self, x, y, r, h, ka, sa, da, ri): self._call("a_solido", x, y, r, h, ka, sa, da, ri)
    def a_solidg(self, x, y, r, h, ka, sa, da, ri): self._call("a_solidg", x, y, r, h, ka, sa, da, ri)
