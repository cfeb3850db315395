"""The one PNG writer of the generators: 8 bits a channel, no interlace, rows filtered
"none" and compressed at level 9, so a generator run again writes the same bytes."""

import os
import struct
import zlib

# Channels a pixel -> PNG colour type.
COLOUR_TYPES = {1: 0, 2: 4, 3: 2, 4: 6}


def _chunk(kind, data):
    c = struct.pack(">I", len(data)) + kind + data
    return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def write_png(path, width, height, rows, channels=4):
    """Writes `rows` (top first, each a sequence of width * channels byte values: RGBA
    for 4, grey for 1) to `path`, making its folder when missing."""
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, COLOUR_TYPES[channels], 0, 0, 0)))
        f.write(_chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(_chunk(b"IEND", b""))
