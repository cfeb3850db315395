"""The level generators' baked looks: which low corners of a block are shut in, and the
material kind a colour gets."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "levelgen"))
from levelkit import bake_blocks, block, group, kind_for  # noqa: E402


def occlusion(o):
    return next(c for c in o["components"] if c["type"] == "MeshRenderer").get("occlusion", [0, 0, 0, 0])


class CornerOcclusion(unittest.TestCase):
    def test_corners(self):
        ground = block("Ground", (0, -0.5, 0), (10, 1, 10), "#7BA05B")
        cases = [
            # name, block, what its corners (-x-z, +x-z, -x+z, +x+z) should be
            ("resting on the ground", block("Crate", (0, 0.5, 0), (1, 1, 1), "#B07A4B"), [0.6, 0.6, 0.6, 0.6]),
            ("hanging over the ground's +x edge", block("Ledge", (5, 0.5, 0), (2, 1, 2), "#9AA3AD"), [0.6, 0, 0.6, 0]),
            ("in the air", block("Float", (0, 3, 0), (1, 1, 1), "#9AA3AD"), [0, 0, 0, 0]),
        ]
        for name, b, want in cases:
            with self.subTest(name):
                bake_blocks([dict(ground), b])
                self.assertEqual(occlusion(b), want)

    def test_a_wall_beside_a_corner_shuts_it_in_more(self):
        ground = block("Ground", (0, -0.5, 0), (10, 1, 10), "#7BA05B")
        step = block("Step", (0, 0.25, 0), (1, 0.5, 1), "#9AA3AD")
        wall = block("Wall", (1.0, 1, 0), (1, 2, 3), "#9AA3AD")
        bake_blocks([ground, step, wall])
        near_wall, away = occlusion(step)[1], occlusion(step)[0]
        self.assertGreater(near_wall, away)
        self.assertEqual(away, 0.6)

    def test_groups_move_and_turn_their_blocks(self):
        ground = block("Ground", (0, -0.5, 0), (10, 1, 10), "#7BA05B")
        # A group at the ground's +x edge turned a quarter (+z to +x): the block's own +z
        # side overhangs.
        ledge = block("Ledge", (0, 0.5, 0), (2, 1, 2), "#9AA3AD")
        bake_blocks([ground, group("Turned", [ledge], position=(5, 0, 0), rotation=[0, 90, 0])])
        self.assertEqual(occlusion(ledge), [0.6, 0.6, 0, 0])

    def test_colours_vary_a_little_and_the_same_each_run(self):
        a = [block("Ground", (0, -0.5, 0), (10, 1, 10), "#7BA05B")]
        b = [block("Ground", (0, -0.5, 0), (10, 1, 10), "#7BA05B")]
        bake_blocks(a)
        bake_blocks(b)
        ca, cb = a[0]["components"][1]["color"], b[0]["components"][1]["color"]
        self.assertEqual(ca, cb)
        for got, was in zip((int(ca[i:i + 2], 16) for i in (1, 3, 5)), (0x7B, 0xA0, 0x5B)):
            self.assertLessEqual(abs(got - was), was * 0.05)


class Kinds(unittest.TestCase):
    def test_colour_families(self):
        for color, kind in [("#7BA05B", "Grass"), ("#E8D9A8", "Sand"), ("#9AA3AD", "Stone"), ("#B07A4B", "Wood"),
                            ("#4A1C1C", "LavaRock"), ("#CFEFF5", "Ice"), ("#E63946", "None")]:
            with self.subTest(color):
                self.assertEqual(kind_for(color), kind)

    def test_a_wrong_kind_is_refused(self):
        with self.assertRaises(ValueError):
            block("Wall", (0, 0, 0), (1, 1, 1), "#9AA3AD", kind="Granite")


if __name__ == "__main__":
    unittest.main()
