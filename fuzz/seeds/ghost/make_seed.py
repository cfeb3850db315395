#!/usr/bin/env python3
"""Writes the ghost reader's fuzz seed: Level1.ghost, 3 s of a run (of a 1:05 best time) that accelerates
along +Z, turns a little and jumps once, in the game's ghost format
(src/game/ghost/GhostFile.h). Run again after a change of the format."""
import math
import os
import struct
import zlib


def zigzag(v):
    return (v << 1) ^ (v >> 63) if v < 0 else v << 1


def varint(v):
    out = bytearray()
    while v >= 0x80:
        out.append((v & 0x7F) | 0x80)
        v >>= 7
    out.append(v)
    return out


def samples():
    for i in range(150):
        t = i * 0.02
        z = int(1000 * (0.5 * 3.0 * t * t if t < 2 else 6 + 6 * (t - 2)))
        y = int(1000 * max(0.0, 4 * (t - 2.2) * (2.6 - t) * 3)) if 2.2 < t < 2.6 else 0
        yaw = int(65536 * (10 * math.sin(t)) / 360) & 0xFFFF
        anim = (0x80 if y == 0 else 0) | min(127, int(64 * min(1.0, t)))
        yield (0, y, z, yaw, anim)


def encode(ss):
    out = bytearray()
    prev = prev2 = (0, 0, 0, 0, 0)
    for i, s in enumerate(ss):
        def predict(k):
            return 0 if i == 0 else prev[k] if i == 1 else 2 * prev[k] - prev2[k]
        dyaw = ((s[3] - prev[3]) & 0xFFFF)
        dyaw = dyaw - 0x10000 if dyaw >= 0x8000 else dyaw
        changes = [zigzag(s[k] - predict(k)) for k in range(3)] + [zigzag(dyaw), s[4] ^ prev[4]]
        out.append(sum(1 << k for k in range(5) if changes[k]))
        for c in changes:
            if c:
                out += varint(c)
        prev2, prev = prev, s
    return out


ss = list(samples())
steps = encode(ss)
body = b"BRGH" + struct.pack("<HHIIIII", 1, 1, 65, 0, 20000, len(ss), len(steps)) + steps
data = body + struct.pack("<I", zlib.crc32(body) & 0xFFFFFFFF)
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "Level1.ghost"), "wb") as f:
    f.write(data)
