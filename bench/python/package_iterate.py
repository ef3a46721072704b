#!/usr/bin/env python3
"""Every entity of an exchange file through the rirevade package, as a
plug-in walks them: for entity in ex. Prints the number of entities and a sum
of their layer groups (the same work plain_reader.py does)."""

import sys

import rirevade


def main() -> None:
    with rirevade.Exchange.open(sys.argv[1]) as ex:
        count = 0
        total = 0
        for entity in ex:
            count += 1
            total += entity.LGrp
    print(count, total)


if __name__ == "__main__":
    main()
