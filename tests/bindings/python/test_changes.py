"""Changing what was read and giving it back: records as values, each kind
as a sequence, entities left out, the replay with keywords, columns, and
the statuses and exceptions."""

import array
import collections.abc

import pytest

import rirevade
from rirevade import Exchange, Line, Status, Text


def test_records_are_frozen_values_shown_with_their_fields(utf8_sample):
    with Exchange.open(utf8_sample) as ex:
        line = ex.lines[2]
        with pytest.raises(AttributeError):
            line.x1 = 0  # type: ignore[misc]
        moved = line.replace(x1=line.x1 + 10, Col=3)
        assert (moved.x1, moved.Col, moved.y1, line.x1) == (110, 3, 100, 100)
        assert line.replace(att=line.att._replace(Lay=7)).Lay == 7
        assert type(moved) is Line and moved.KIND == 1
        assert repr(line) == ("Line(IPNo=2, LGrp=0, Lay=0, Col=2, Ltp=1, Wid=0, Attr=1, CrvNo=0, "
                              "x1=100.0, y1=100.0, x2=0.0, y2=100.0)")
        assert ex.lines[2] == line  # the copy changed nothing


def test_each_kind_is_a_sequence_that_takes_changed_records(utf8_sample):
    with Exchange.open(utf8_sample) as ex:
        assert len(ex.lines) == 6 and len(ex.texts) == 4 and len(ex.solidgs) == 1
        assert list(ex.lines) == [ex.record(Line.KIND, k) for k in range(6)]
        assert ex.lines[-1] == ex.lines[5] and ex.lines[1:3] == list(ex.lines)[1:3]
        assert ex.lines[::2] == list(ex.lines)[::2]
        assert isinstance(ex.lines, collections.abc.Sequence) and ex.lines.index(ex.lines[3]) == 3
        assert repr(ex.lines) == "<6 Line records>" and repr(ex) == "<rirevade.Exchange %r, 25 entities>" % str(
            utf8_sample)
        text = ex.texts[1]
        ex.texts[1] = text.replace(st="書き換え 𠀋", fo="<font>", x1=1.5)
        dim = ex.dims[0]
        ex.dims[0] = dim.replace(txt=dim.txt.replace(st="120"), lin=dim.lin.replace(x2=120.0))
        assert (ex.texts[1].st, ex.texts[1].fo, ex.texts[1].x1) == ("書き換え 𠀋", "<font>", 1.5)
        assert (ex.dims[0].txt.st, ex.dims[0].lin.x2) == ("120", 120.0)
        ex.blocks[0] = ex.blocks[0].replace(nam="窓")
        assert ex.blocks[0].nam == "窓"
        for bad, error in [(ex.circles[0], TypeError), (ex.lines[0].replace(x1="a"), TypeError),
                           (ex.lines[0].replace(Col=2 ** 31), OverflowError)]:
            with pytest.raises(error):
                ex.lines[0] = bad
        for at in (6, -7):
            with pytest.raises(IndexError):
                ex.lines[at]
            with pytest.raises(IndexError):
                ex.lines[at] = ex.lines[0]


def test_entities_left_out_are_not_replayed(utf8_sample):
    with Exchange.open(utf8_sample) as ex:
        kinds = [type(e).__name__ for e in ex]
        assert len(ex) == 25 and ex[-1] == ex[24] and type(ex[9]).__name__ == kinds[9]
        del ex[0]
        del ex[-2:]
        assert len(ex) == 22 and [type(e).__name__ for e in ex] == kinds[1:23]
        assert ex.keep(lambda e: not isinstance(e, Text)) == 3
        assert all(not isinstance(e, Text) for e in ex) and len(ex) == 19
        with pytest.raises(IndexError):
            del ex[19]
        ex.s_init()
        ex.replay()
        queued = "\n".join(ex.queue)
        assert "100 0 100 100" in queued and "0 0 100 0" not in queued and "平面図" not in queued


# The replay's keywords and the positional arguments of s_ent_all they stand for.
REPLAYS = [
    ({}, (-1, -1, -1, -1, -1, -1, -1, 0), False),
    ({"colour": 6}, (-1, -1, 6, -1, -1, -1, -1, 0), False),
    ({"layer_group": 2, "grouped": True}, (2, -1, -1, -1, -1, -1, -1, 0), True),
    ({"layer": 3, "line_type": 2, "width": 1, "text_colour": 4, "text_cc": 1}, (-1, 3, -1, 2, 1, 4, 1, 0), False),
    ({"colour": 10, "solid_rgb": 0x00ff00}, (-1, -1, 10, -1, -1, -1, -1, 0x00ff00), False),
]


@pytest.mark.parametrize("keywords, positional, grouped", REPLAYS)
def test_replay_with_keywords(utf8_sample, keywords, positional, grouped):
    with Exchange.open(utf8_sample) as ex:
        ex.replay(**keywords)
        by_keyword = ex.queue
    with Exchange.open(utf8_sample) as ex:
        (ex.s_ent_allp if grouped else ex.s_ent_all)(*positional)
        assert ex.queue == by_keyword and len(by_keyword) > 25


def test_iteration_across_blocks_matches_the_index():
    # More entities than one block, kinds interleaved and some left out, so
    # that the blocks of each kind are fetched again and out of step.
    with Exchange() as ex:
        for k in range(5000):
            ex.a_line(k, 0, k, 1)
            if k % 3 == 0:
                ex.a_text(0, k, 2, 1, 0, "t%d" % k)
        del ex[10:20]
        ex.keep(lambda e: not (isinstance(e, Line) and e.x1 % 7 == 0))
        index = ex.entity_index()
        walked = list(ex)
        assert len(walked) == len(index) == len(ex)
        assert walked == [ex.record(kind, no) for kind, no in index]
        assert (type(walked[-1]), walked[-1].x1, walked[-1].y2) == (Line, 4999, 1)


def test_columns_are_arrays_of_one_field(utf8_sample):
    with Exchange.open(utf8_sample) as ex:
        for name, kind in [("x1", ex.lines), ("Col", ex.lines), ("cr", ex.arcs), ("mh", ex.texts),
                           ("ri", ex.solidgs), ("Color", ex.solid3s)]:
            column = kind.column(name)
            assert isinstance(column, array.array) and column.typecode in "id"
            assert list(column) == [getattr(r, name) for r in kind]
            assert list(getattr(kind, name)) == list(column)
        with pytest.raises(AttributeError):
            ex.texts.st  # text is no number
        with pytest.raises(AttributeError):
            ex.lines.x9
    with Exchange() as ex:
        assert list(ex.lines.x1) == []


def test_columns_are_numpy_arrays_when_numpy_is_installed(utf8_sample):
    numpy = pytest.importorskip("numpy")
    with Exchange.open(utf8_sample) as ex:
        x1, col = ex.lines.x1, ex.lines.Col
        assert isinstance(x1, numpy.ndarray) and x1.dtype == numpy.float64 and col.dtype == numpy.int32
        assert x1.tolist() == [r.x1 for r in ex.lines] and col.tolist() == [r.Col for r in ex.lines]


def test_statuses_and_the_library_s_reasons(tmp_path, utf8_sample):
    assert Status.NOT_FOUND == 1 and Status(4) is Status.RANGE
    with pytest.raises(FileNotFoundError) as missing:
        Exchange.open(tmp_path / "missing.txt")
    assert missing.value.status is Status.NOT_FOUND
    # The message is the library's reason, not OSError's "[Errno None] None: ..."
    assert str(missing.value) == 'cannot read "%s": no such file or folder' % (tmp_path / "missing.txt")
    assert missing.value.errno is None  # the status is no errno
    assert missing.value.filename == str(tmp_path / "missing.txt")
    with Exchange.open(utf8_sample) as ex:
        with pytest.raises(OSError) as unwritten:
            ex.save(tmp_path)  # a folder
        assert isinstance(unwritten.value, rirevade.WriteFailed) and unwritten.value.status is Status.WRITE_FAILED
        assert str(tmp_path) in str(unwritten.value) and unwritten.value.filename == str(tmp_path)
        with pytest.raises(IndexError) as outside:
            ex.record(Line.KIND, 6)
        assert outside.value.status is Status.RANGE
