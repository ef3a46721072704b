#!/usr/bin/env python3
"""The reader a plug-in author writes in an afternoon without the package:
split the lines, float() the numbers, build an object per entity. The
benchmark's yardstick for the package (python_iterate.py); it reads lines,
circles and arcs, points, texts, dimensions, blocks and solids with their
attributes, and passes over the rest. Prints the number of entities and a
sum of their first coordinates."""

import sys
from dataclasses import dataclass
from typing import List


@dataclass
class Entity:
    kind: str
    layer_group: int
    layer: int
    colour: int
    line_type: int
    width: int
    numbers: List[float]
    text: str = ""


def read(path: str) -> List[Entity]:
    with open(path, encoding="utf-8-sig", errors="replace") as f:
        lines = f.read().splitlines()
    entities = []
    lg = ly = lc = lt = lw = 0
    for line in lines:
        if not line:
            continue
        head = line[0]
        if head in "-0123456789 .":
            entities.append(Entity("line", lg, ly, lc, lt, lw, [float(v) for v in line.split()]))
            continue
        word, _, rest = line.partition(" ")
        if word.startswith("lg") and len(word) == 3:
            lg = int(word[2], 16)
        elif word.startswith("ly") and len(word) == 3:
            ly = int(word[2], 16)
        elif word.startswith("lc"):
            lc = int(word[2:] or 0)
        elif word.startswith("lt"):
            lt = int(word[2:] or 0)
        elif word.startswith("lw"):
            lw = int(word[2:] or 0)
        elif word in ("ci", "pt", "sl", "sc", "se", "so", "sg"):
            entities.append(Entity(word, lg, ly, lc, lt, lw, [float(v) for v in rest.split()]))
        elif word == "BL":
            parts = rest.split()
            entities.append(Entity("block", lg, ly, lc, lt, lw, [float(parts[0]), float(parts[1])], parts[-1]))
        elif len(word) == 2 and word[0] == "c" and word[1] in "hvsrtkpoz2":
            numbers, _, text = rest.partition('"')
            entities.append(Entity("text", lg, ly, lc, lt, lw, [float(v) for v in numbers.split()], text))
    return entities


def main() -> None:
    entities = read(sys.argv[1])
    total = 0
    for e in entities:
        total += e.layer_group
    print(len(entities), round(total))


if __name__ == "__main__":
    main()
