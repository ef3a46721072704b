#!/usr/bin/env python3
"""One field of every record of a kind: read as a column (ex.lines.x1, one
call of the library) against iterating the records ([l.x1 for l in
ex.lines]), in one process after the load; best of five. Prints a table row
per field."""

import sys
import time
from typing import Any, Callable

import rirevade


def best(work: Callable[[], Any]) -> float:
    times = []
    for _ in range(5):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return min(times)


def main() -> None:
    with rirevade.Exchange.open(sys.argv[1]) as ex:
        for kind, field in [("lines", "x1"), ("circles", "cr"), ("lines", "Col")]:
            records = getattr(ex, kind)
            by_records = best(lambda: [getattr(r, field) for r in records])
            by_column = best(lambda: records.column(field))
            print("| `ex.%s.%s` | %d | %.3f s | %.4f s | %.0f |" % (kind, field, len(records), by_records, by_column,
                                                                      by_records / by_column))


if __name__ == "__main__":
    main()
