#!/usr/bin/env python3
"""tools/gallery/colourblind: a pair that differs by colour alone is found too alike; one
that differs by shape passes in all three views; pictures survive being written and read."""
import pathlib
import sys
import tempfile
import unittest
from importlib.machinery import SourceFileLoader

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "gallery" / "colourblind"
cb = SourceFileLoader("colourblind", str(TOOL)).load_module()

W = H = 48
GRASS, RED, GREEN = (96, 150, 70), (230, 57, 70), (60, 150, 60)


def grey_like(colour):
    """A grey of the same lightness as `colour`."""
    target = cb.lightness(tuple(cb.TO_LINEAR[c] for c in colour))
    return min(((g, g, g) for g in range(256)), key=lambda p: abs(cb.lightness(tuple(cb.TO_LINEAR[c] for c in p)) - target))


def disc(colour, ring=None):
    """A cap of `colour` on grass; with `ring`, a pale ring on it."""
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            d = ((x - W / 2) ** 2 + (y - H / 2) ** 2) ** 0.5
            row.append(ring if ring and 9 <= d < 13 else colour if d < 16 else GRASS)
        rows.append(row)
    return rows


class ColourBlind(unittest.TestCase):
    def pair(self, a, b):
        with tempfile.TemporaryDirectory() as d:
            pa, pb = pathlib.Path(d, "x.a.png"), pathlib.Path(d, "x.b.png")
            cb.write_png(pa, a)
            cb.write_png(pb, b)
            return cb.compare(pa, pb), cb.main(["check", d])

    def test_a_change_of_colour_alone_is_too_alike(self):
        for name, a, b in [("red to the grey of its lightness", RED, grey_like(RED)),
                           ("red to green", RED, GREEN)]:
            with self.subTest(name):
                (area, shares), code = self.pair(disc(a), disc(b))
                self.assertGreater(area, 0.2)
                self.assertLess(min(shares[k] for k in cb.MACHADO), cb.DEFAULT_THRESHOLD, shares)
                self.assertEqual(code, 1)

    def test_a_change_of_shape_passes_in_every_view(self):
        (area, shares), code = self.pair(disc(RED), disc(grey_like(RED), ring=(255, 248, 232)))
        for kind in cb.MACHADO:
            self.assertGreaterEqual(shares[kind], cb.DEFAULT_THRESHOLD, kind)
        self.assertEqual(code, 0)

    def test_the_same_picture_twice_changes_nothing(self):
        (area, shares), code = self.pair(disc(RED), disc(RED))
        self.assertEqual(area, 0)
        self.assertEqual(code, 1)

    def test_pictures_round_trip_and_simulate(self):
        rows = disc(RED, ring=(255, 255, 255))
        with tempfile.TemporaryDirectory() as d:
            p = pathlib.Path(d, "p.png")
            cb.write_png(p, rows)
            self.assertEqual(cb.read_png(p), rows)
            self.assertEqual(cb.main(["simulate", str(p), d]), 0)
            for kind in cb.MACHADO:
                self.assertTrue(pathlib.Path(d, f"p.{kind}.png").exists())
            # Deuteranopia sees red and green far closer than a full-colour eye does.
            self.assertLess(abs(cb.simulate([[RED]], "deuteranopia")[0][0][0] - cb.simulate([[GREEN]], "deuteranopia")[0][0][0]),
                            abs(RED[0] - GREEN[0]))

    def test_a_damaged_picture_is_a_clear_error(self):
        with tempfile.TemporaryDirectory() as d:
            p = pathlib.Path(d, "bad.png")
            p.write_bytes(b"not a picture")
            with self.assertRaisesRegex(ValueError, "not a PNG"):
                cb.read_png(p)


if __name__ == "__main__":
    unittest.main()
