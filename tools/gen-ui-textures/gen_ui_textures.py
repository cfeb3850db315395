#!/usr/bin/env python3
"""Writes the interface's procedural textures (white, tinted when drawn) into
assets/textures/ui/: a soft-edged disc and a ring for the touch controls.
Standard library only; the output is the same on every run."""
import math
import os
import struct
import zlib

SIZE = 128
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures", "ui")


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def shape(alpha_at):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2) / (SIZE / 2)
            a = max(0.0, min(1.0, alpha_at(d)))
            row += [255, 255, 255, int(round(a * 255))]
        rows.append(row)
    return rows


edge = 2.0 / SIZE
png(os.path.join(OUT, "disc.png"), shape(lambda d: (1 - d) / edge))
png(os.path.join(OUT, "ring.png"), shape(lambda d: min((1 - d) / edge, (d - 0.86) / edge)))
print("wrote disc.png and ring.png")
