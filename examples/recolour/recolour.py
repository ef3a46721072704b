#!/usr/bin/env python3
"""A plug-in in Python: gives every entity the host selected back in colour 6,
texts included. The exchange file is the first argument, or JWC_TEMP.TXT in
this script's folder. Exit status 0 when the answer was written, 1 when the
file could not be read or written."""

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
        ex.s_init()
        ex.s_ent_all(-1, -1, 6, -1, -1, 6, -1, 0)
        try:
            ex.save(path)
        except rirevade.RirEvadeError:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
