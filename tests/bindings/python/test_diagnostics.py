"""Findings of a load, of the answer's audits and of what a replay does not
give back, as Finding dataclasses."""

import pytest

import rirevade
from rirevade import Exchange, Finding


def test_reader_findings(utf8_sample, tmp_path):
    # The sample's four-corner solid whose first two corners coincide.
    [collapsed] = rirevade.check(utf8_sample)
    assert (collapsed.line, collapsed.item, collapsed.entity, collapsed.code) == (78, -1, 19, "solid-collapsed")
    assert collapsed.severity == "note"
    bad = tmp_path / "bad.txt"
    bad.write_bytes(b"\xef\xbb\xbfhk abc\nxyz 1\nch 0 0 1 0 \"a\xff\n")
    with Exchange() as ex:
        assert [f.code for f in ex.read(utf8_sample, check=True)] == ["solid-collapsed"]
        findings = ex.read(bad, check=True)
        assert [(f.line, f.item, f.code, f.severity) for f in findings] == [
            (1, 1, "not-a-number", "warning"), (2, 0, "unknown-record", "error"), (3, 5, "undecodable", "warning")]
        assert str(findings[0]) == '1:2: warning: not-a-number: "abc" is not a number and reads as 0'
        assert ex.counts.EntN == 26
        assert ex.read(utf8_sample) == []  # without check, none are looked for
        assert not hasattr(ex, "findings")
    with pytest.raises(rirevade.NotFound):
        rirevade.check(tmp_path / "missing.txt")


def test_answer_and_queue_audits(tmp_path):
    answer = b"hq\r\nci 0 0 5 1\r\nmsg\r\ncs 0 0 1 0 \"5\r\n"
    found = rirevade.audit_answer(answer)
    assert [(f.line, f.code) for f in found] == [(2, "item-count"), (3, "dimension-incomplete")]
    assert all(isinstance(f, Finding) and f.message for f in found)
    path = tmp_path / "answer.txt"
    path.write_bytes(answer)
    assert rirevade.audit_answer(path) == found
    assert rirevade.audit_answer(str(path)) == found
    assert rirevade.audit_answer(b"") == []
    with pytest.raises(FileNotFoundError):
        rirevade.audit_answer(tmp_path / "missing.txt")

    with Exchange() as ex:
        ex.s_line(0, 0, 10, 10)
        ex.s_text(0, 0, 0, 1, 0, "図面\r\nx")
        assert ex.audit_queue() == []
        ex.send_mem("ci 1 2")
        assert [(f.line, f.item, f.code) for f in ex.audit_queue()] == [(3, -1, "item-count")]


def test_replay_skips(utf8_sample):
    # The sample's block and its "se" with code 2 are not given back.
    with Exchange.open(utf8_sample) as ex:
        block, solid = ex.replay_skips()
        assert (block.code, solid.code) == ("not-replayed", "not-replayed")
        kinds = ex.entity_index()
        assert kinds[block.entity][0] == 8 and kinds[solid.entity][0] == 13
        assert "not 2" in solid.message and solid.severity == "warning"
