#!/usr/bin/env python3
"""A plug-in in Python: moves the lines the host selected by (10, 5) and gives
them colour 3, leaves the texts out, and gives everything else back as it
came; what the answer cannot take is named on standard error. The exchange
file is the first argument, or JWC_TEMP.TXT in this script's folder. Exit
status 0 when the answer was written, 1 when the file could not be read or
written (the reason on standard error)."""

import sys
from typing import List

import rirevade


def main(argv: List[str]) -> int:
    if len(argv) > 1:
        path = argv[1]
    else:
        path = rirevade.exchange_file_path()  # JWC_TEMP.TXT beside this script
    try:
        with rirevade.Exchange.open(path) as ex:
            for i, line in enumerate(ex.lines):
                ex.lines[i] = line.replace(x1=line.x1 + 10, y1=line.y1 + 5, x2=line.x2 + 10, y2=line.y2 + 5, Col=3)
            ex.keep(lambda entity: not isinstance(entity, rirevade.Text))
            ex.s_init()
            for skip in ex.replay_skips():
                print("recolour: entity %d: %s" % (skip.entity, skip.message), file=sys.stderr)
            ex.replay()
            ex.save(path)
    except OSError as e:  # no file, or the answer not written: leave everything as it is
        print("recolour: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
