#!/usr/bin/env python3
"""A plug-in in Python: moves the lines the host selected by (10, 5) and gives
them colour 3, leaves the texts out, and gives everything else back as it
came. The exchange file is the first argument, or JWC_TEMP.TXT in this
script's folder. Exit status 0 when the answer was written, 1 when the file
could not be read or written."""

import dataclasses
import os
import sys

import rirevade


def main(argv):
    if len(argv) > 1:
        path = argv[1]
    else:
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "JWC_TEMP.TXT")
    try:
        ex = rirevade.Exchange.open(path)
    except rirevade.RirEvadeError:
        return 1
    with ex:
        for no in range(ex.counts.EntLineN):
            line = ex.record(rirevade.Line.KIND, no)
            ex.set_record(no, dataclasses.replace(line, x1=line.x1 + 10, y1=line.y1 + 5, x2=line.x2 + 10,
                                                  y2=line.y2 + 5, att=dataclasses.replace(line.att, Col=3)))
        ex.remove_entities([i for i, (kind, _) in enumerate(ex.entity_index()) if kind == rirevade.Text.KIND])
        ex.s_init()
        ex.s_ent_all(-1, -1, -1, -1, -1, -1, -1, 0)
        try:
            ex.save(path)
        except rirevade.RirEvadeError:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
