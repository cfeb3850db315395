#!/usr/bin/env python3
"""Writes the records reader's fuzz seed: records.dat with three levels (a gold medal and a
full table of five with six splits, a bronze with one run, a level with no runs), in the
game's records format (src/game/records/RecordsFile.h). Run again after a change of the
format."""
import os
import struct
import zlib

levels = [
    (1, 3, [(912, 20270104), (950, 20270103), (1004, 20261230), (1100, 20261229), (1291, 20261228)],
     [150, 301, 455, 612, 780, 912]),
    (7, 1, [(4120, 20270101)], [500, 1020, 2200]),
    (12, 0, [], []),
]
out = bytearray(b"BRRC") + struct.pack("<HH", 1, len(levels))
for number, medal, runs, splits in levels:
    out += struct.pack("<HBB", number, medal, len(runs))
    for hundredths, date in runs:
        out += struct.pack("<II", hundredths, date)
    out += struct.pack("<B", len(splits)) + b"".join(struct.pack("<I", s) for s in splits)
out += struct.pack("<I", zlib.crc32(bytes(out)))
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "records.dat"), "wb") as f:
    f.write(out)
