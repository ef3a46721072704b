"""What the binding keeps from the library: integers that do not fit its
32-bit arguments, calls on one exchange that would overlap, and calls after
close()."""

import threading

import pytest

import rirevade
from rirevade import Exchange
from rirevade import _native

TOO_BIG = (2 ** 31, 2 ** 32 + 3, -2 ** 31 - 1)
PLAIN = {"i": 0, "d": 1.0, "b": False, "s": "x"}


def test_integers_past_32_bits_are_refused_not_cut(utf8_sample):
    with Exchange.open(utf8_sample) as ex:
        # Every command and building operation, at each of its integer arguments.
        for name, letters in _native.COMMANDS.items():
            for at, letter in enumerate(letters):
                if letter != "i":
                    continue
                for big in TOO_BIG:
                    args = [big if k == at else PLAIN[x] for k, x in enumerate(letters)]
                    with pytest.raises(OverflowError):
                        getattr(ex, name)(*args)
        assert ex.queue == [] and ex.counts.EntN == 25
        getters = [("entity", (2 ** 32,)), ("record", (1, 2 ** 32)), ("mojisyu", (2 ** 32 + 1,)),
                   ("rgb", (2 ** 32 + 2,)), ("layer_group", (2 ** 32,)), ("layer", (0, 2 ** 32 + 1)),
                   ("layer", (2 ** 32, 1)), ("ind_point", (2 ** 32 + 2,))]
        for name, args in getters:
            with pytest.raises(OverflowError):
                getattr(ex, name)(*args)
        for option in ("width", "height", "margin"):
            with pytest.raises(OverflowError):
                ex.draw_svg(**{option: 2 ** 32 + 100})
        # The ends of the range still reach the library.
        ex.s_col(2 ** 31 - 1, 0)
        ex.s_lay(-2 ** 31)
        assert ex.queue == ["lc2147483647", "ly80000000"]
        with pytest.raises(rirevade.OutOfRange):
            ex.entity(2 ** 31 - 1)


def test_close_during_a_replay_waits_for_it_then_every_call_raises(utf8_sample):
    ex = Exchange.open(utf8_sample)
    seen = {}

    def probe():
        if not seen:
            # Another thread closes the exchange while its replay runs here.
            closer = threading.Thread(target=ex.close)
            closer.start()
            closer.join(timeout=0.5)
            seen["closer"] = closer
            seen["closed during the replay"] = not closer.is_alive()
            with pytest.raises(rirevade.Misuse):
                ex.counts  # the replay's own thread, from inside it
            seen["call from the probe refused"] = True
        return False

    ex.set_escape_probe(probe)
    ex.s_ent_all(-1, -1, 6, -1, -1, 6, -1, 0)
    seen.pop("closer").join()
    assert seen == {"closed during the replay": False, "call from the probe refused": True}
    calls = [lambda: ex.counts, ex.entities, lambda: ex.entity(0), lambda: ex.s_line(0, 0, 1, 1), ex.stop,
             lambda: ex.save(), ex.audit_queue, ex.draw_svg, lambda: ex.read(utf8_sample), lambda: ex.queue]
    for call in calls:
        with pytest.raises(rirevade.Misuse):
            call()
    ex.close()


def test_threads_sharing_an_exchange_take_turns(utf8_sample):
    # Two threads walk the entities while a third queues commands, stops and
    # closes: each walk is whole, or raises Misuse once the exchange is closed.
    for _ in range(10):
        ex = Exchange.open(utf8_sample)
        want = ex.entities()
        failures = []

        def walk():
            try:
                for _ in range(30):
                    if ex.entities() != want:
                        failures.append("a walk differs")
            except rirevade.Misuse:
                pass
            except Exception as e:  # what an overlapping call gives: garbage, decoding errors
                failures.append(repr(e))

        def command():
            for _ in range(200):
                ex.s_line(0, 0, 1, 1)
                ex.stop()
            ex.close()

        threads = [threading.Thread(target=walk), threading.Thread(target=walk), threading.Thread(target=command)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        assert failures == []
