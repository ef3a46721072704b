"""The Python surface: opening and saving, errors as exceptions, the fields
as dataclasses and the entities as records, commands as methods."""

import os
import subprocess
import sys

import pytest

import rirevade
from rirevade import Exchange


def test_library_version_and_lookup():
    # The project's version, from CMake (the one place it is written).
    expected = os.environ["RIREVADE_PROJECT_VERSION"]
    major, minor, patch = (int(part) for part in expected.split("."))
    assert rirevade.version() == expected
    assert rirevade.version_number() == major * 1000000 + minor * 1000 + patch
    assert rirevade.__version__ == expected
    assert "rirevade" in rirevade.library_path()


def test_exchange_file_beside_the_script_or_else_the_program(tmp_path):
    # The host starts a Python plug-in through the interpreter: the exchange
    # file is beside the script; without a script, beside the program.
    folder = tmp_path / "plug-in folder"
    folder.mkdir()
    script = folder / "plugin.py"
    script.write_text("import rirevade\nprint(rirevade.exchange_file_path())\n")
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    cases = [([sys.executable, str(script)], str(folder)),
             ([sys.executable, "-c", "import rirevade; print(rirevade.exchange_file_path())"],
              os.path.dirname(os.path.realpath(sys.executable)))]
    for command, expected_folder in cases:
        path = subprocess.run(command, env=env, cwd=str(tmp_path), check=True, stdout=subprocess.PIPE,
                              universal_newlines=True).stdout.rstrip("\n")
        assert os.path.basename(path) == "JWC_TEMP.TXT", command
        assert os.path.samefile(os.path.dirname(path), expected_folder), command


def test_open_read_save_and_close(utf8_sample, tmp_path):
    with Exchange.open(utf8_sample) as ex:
        assert ex.counts.EntN == 25
        ex.read(str(utf8_sample))
        assert ex.counts.EntN == 50
        ex.stop()
        ex.s_comment("図面")
        ex.save()
        ex.save(tmp_path / "other.txt")
    assert utf8_sample.read_bytes() == b"\xef\xbb\xbfh#\xe5\x9b\xb3\xe9\x9d\xa2\r\n"
    assert (tmp_path / "other.txt").read_bytes() == utf8_sample.read_bytes()
    with pytest.raises(rirevade.Misuse):
        ex.s_init()


def test_errors_are_exceptions_python_knows(tmp_path, utf8_sample):
    with pytest.raises(FileNotFoundError) as caught:
        Exchange.open(tmp_path / "missing.txt")
    assert isinstance(caught.value, rirevade.NotFound) and caught.value.status == 1
    with Exchange.open(utf8_sample) as ex:
        with pytest.raises(OSError):
            ex.save(tmp_path / "no-such-folder" / "x.txt")
        with pytest.raises(IndexError):
            ex.mojisyu(11)
        with pytest.raises(IndexError):
            ex.record(rirevade.Line.KIND, 6)
        with pytest.raises(IndexError):
            ex.record(99, 0)
        with pytest.raises(ValueError):
            ex.read(b"\xffbad.txt")
        ex.data_free()
        with pytest.raises(RuntimeError):
            ex.counts
        ex.data_init()
        assert ex.counts.EntN == 0
    with pytest.raises(ValueError):
        Exchange().save()


def test_header_current_and_tables(sjis_sample):
    with Exchange.open(sjis_sample) as ex:
        h = ex.header
        assert h.MojiCode is False and h.Zusun is True
        assert h.ZumenFile == "C:\\図面\\サンプル\\平面図 A-1.drawing"
        assert h.LGrpScale[:5] == [100, 100, 50, 50, 20] and len(h.LGrpScale) == 16
        assert (h.ZumenXsize, h.ZumenYsize) == (420, 297)
        assert (h.AreaX1, h.AreaY1, h.AreaX2, h.AreaY2) == (-10.5, -20, 410.5, 287)
        c = ex.current
        assert c.CurFont == "<ＭＳ ゴシック>" and c.WidF is True
        assert (c.CurMjs, c.CurMjsW, c.CurMjsH, c.CurMjsC) == (0, 2.5, 2.5, 1)
        assert ex.mojisyu(4) == rirevade.Mojisyu(3.5, 3.5, 0.5, 2)
        assert ex.rgb(2) == 8421504
        assert ex.layer_group(1) == rirevade.Layer(1, "詳細図 ｶﾞｲﾄﾞ")
        assert ex.layer(0, 1) == rirevade.Layer(1, "建具 (木製)")
        assert ex.ind_point(2) == rirevade.IndPoint(True, 100, 0, 2)
        assert ex.counts.IPointN == 5


def test_entities_as_records_by_kind(utf8_sample):
    with Exchange.open(utf8_sample) as ex:
        entities = ex.entities()
        assert [type(e).__name__ for e in entities[5:10]] == ["Line", "Circle", "Arc", "Arc", "Text"]
        assert [e.KIND for e in entities[20:24]] == [12, 13, 14, 15]
        assert not isinstance(entities[21], rirevade.SolidC)
        line = entities[2]
        assert line == rirevade.Line(2, 0, 0, 2, 1, 0, 1, 0, 100, 100, 0, 100)
        assert line.att == rirevade.Attr(2, 0, 0, 2, 1, 0, 1)
        text = ex.entity(11)
        assert (text.no, text.cc, text.fo, text.st) == (9, 5, "<ＭＳ 明朝>", "傾き 30° ＡＢＣ")
        assert text.x2 == 0.866025403784439
        dim = ex.record(rirevade.Dim.KIND, 0)
        assert isinstance(dim.lin, rirevade.Line) and isinstance(dim.txt, rirevade.Text)
        assert (dim.lin.y1, dim.txt.st, dim.txt.no) == (-10, "100", 2)
        assert ex.record(8, 0).nam == "ドア-W800"
        solid_g = entities[23]
        assert (solid_g.Color, solid_g.ka, solid_g.ri) == (33023, 0.5, 5)
        assert ex.sun_line.y2 == -10
        assert ex.entity_index()[24] == (4, 3)


def test_commands_and_building_as_methods():
    with Exchange() as ex:
        ex.s_init()
        ex.s_col(5, 0)
        ex.s_attr_flags(True, False, False, True, True)
        ex.s_attr_values(0, 1, 0, 0, 0)
        ex.s_arc(1, 2, 3, 4, 5, 0.5, 6)
        ex.s_text(3, 7, 8, 0.6, 0.8, "文字")
        ex.s_dim(0, 0, 3, 4, 9, 10, 1, 0, "")
        ex.s_pline_set(0, 0, 1, 0)
        ex.s_pline_set(1, 0, 1, 1)
        ex.s_pline()
        ex.send_mem("raw\x00nul")
        assert ex.queue == ["lc5", "z1", "z5", "z2", "ci 1 2 3 4 5 0.5 6", 'cr 7 8 0.6 0.8 "', "文字",
                            "msg", "0 0 3 4", 'cs 9 10 1 0 "', "5", "pl", "0 0 1 0", "1 0 1 1", "#",
                            "raw\x00nul"]
        assert ex.plines[1] == rirevade.PLine(1, 0, 1, 1)

        ex.a_lgrp(3)
        ex.a_col(10, 0)
        ex.a_scol_rgb(1, 2, 3)
        ex.a_solidc(21, 22, 23, 0.5, 24, 25, 26, 5)
        ex.a_text(5, 12, 13, 0.6, 0.8, "𠀋")
        solid, text = ex.entities()
        assert solid == rirevade.SolidC(0, 3, 0, 10, 1, 0, 0, 1 + 2 * 256 + 3 * 65536, 21, 22, 23, 0.5, 24, 25, 26, 5)
        assert text.st == "𠀋" and text.no == 5
        assert ex.build_colours == (0, 1 + 2 * 256 + 3 * 65536)


def test_replay_and_the_escape_probe(utf8_sample):
    calls = []
    with Exchange.open(utf8_sample) as ex:
        ex.s_init()
        assert ex.set_escape_probe(lambda: calls.append(1) or False) is None
        ex.s_ent_allp(-1, -1, 6, -1, -1, 6, -1, 0)
        assert calls and ex.queue[-1] == "#" and "lc6" in ex.queue
        assert ex.set_escape_probe(lambda: True) is not None
        ex.s_ent_all(-1, -1, -1, -1, -1, -1, -1, 0)
        assert len(ex.queue) < 25
        ex.set_escape_probe(None)


def test_drawing_as_svg(utf8_sample):
    with Exchange.open(utf8_sample) as ex:
        d = ex.draw_svg()
        assert d.svg.startswith("<") and 'data-kind="block"' in d.svg and "平面図" in d.svg
        assert d.view.width == 1600 and d.view.scale > 0
        paper = ex.draw_svg(fit="paper", width=420, height=297, margin=0, background="")
        assert (paper.view.width, paper.view.height, paper.view.scale) == (420, 297, 1.0)
        assert 'id="background"' not in paper.svg
        with pytest.raises(ValueError):
            ex.draw_svg(fit="page")
