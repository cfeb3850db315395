"""The props in the written scenes: a lamp lights the floor under it without washing it
out (the surface shader's point light: intensity times the way the floor faces it times
(1 - distance / range) squared, every light's share added), and a tree's trunk is bark,
not planks."""
import glob
import json
import math
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "levelgen"))
from levelkit import _world_blocks  # noqa: E402

SCENES = os.path.join(HERE, "..", "..", "assets", "scenes")
NIGHT = ("Level10", "Level16", "Level18")
# The most light the lamps may add to a floor (the brightest channel; the moon and the
# ambient light bring about 0.8 more): above it a pale floor turns white under a lamp.
MOST_ADDED = 0.6


def load(name):
    with open(os.path.join(SCENES, name + ".scene.json")) as f:
        return json.load(f)["objects"]


def point_lights(objects, at=(0, 0, 0), out=None):
    out = [] if out is None else out
    for o in objects:
        if "template" in o:
            continue
        p = o.get("position", (0, 0, 0))
        here = (at[0] + p[0], at[1] + p[1], at[2] + p[2])
        for c in o.get("components", []):
            if c.get("type") == "Light" and c.get("lightType") == "Point":
                rgb = c.get("color", [1, 1, 1, 1])[:3]
                out.append((o.get("name"), here, c.get("intensity", 1) * max(rgb), c.get("range", 10)))
        if "children" in o:
            point_lights(o["children"], here, out)
    return out


def added_light(point, lights):
    """What all the point lights add to an upward-facing floor at `point`."""
    total = 0.0
    for _, (lx, ly, lz), strength, reach in lights:
        d = (lx - point[0], ly - point[1], lz - point[2])
        dist = math.sqrt(sum(v * v for v in d))
        if dist < 1e-4 or d[1] <= 0:
            continue
        fall = max(0.0, 1 - dist / reach)
        total += strength * (d[1] / dist) * fall * fall
    return total


def floor_under(x, y, z, boxes):
    tops = [b[4] for b in boxes if b[0] <= x <= b[3] and b[2] <= z <= b[5] and b[4] <= y + 1e-6]
    return max(tops) if tops else None


class NightLamps(unittest.TestCase):
    def test_the_floor_under_every_lamp_is_lit_not_washed_out(self):
        for level in NIGHT:
            objects = load(level)
            lights = point_lights(objects)
            boxes = [b for _, b, _ in _world_blocks(objects)]
            self.assertTrue(lights, f"{level} has no point lights")
            for name, (x, y, z), _, _ in lights:
                top = floor_under(x, y, z, boxes)
                if top is None:
                    continue
                with self.subTest(level=level, light=name):
                    self.assertLessEqual(added_light((x, top, z), lights), MOST_ADDED,
                                         f"{level}: the floor under {name} at ({x:.1f}, {top:.1f}, {z:.1f})")

    def test_a_lamp_still_lights_its_floor(self):
        # Dimmed to nothing, the lamps would be only decoration.
        lights = point_lights(load("Level10"))
        boxes = [b for _, b, _ in _world_blocks(load("Level10"))]
        lamp = next(lt for lt in lights if lt[0] == "Light")
        x, y, z = lamp[1]
        self.assertGreater(added_light((x, floor_under(x, y, z, boxes), z), [lamp]), 0.25)


def trunks(objects, out):
    for o in objects:
        if o.get("name") == "Trunk":
            out.append(o)
        trunks(o.get("children", []), out)
    return out


class Trees(unittest.TestCase):
    def test_every_trunk_is_bark_on_the_trunk_mesh(self):
        scenes = sorted(glob.glob(os.path.join(SCENES, "*.scene.json")))
        found = 0
        for path in scenes:
            with open(path) as f:
                objects = json.load(f)["objects"]
            for t in trunks(objects, []):
                found += 1
                comps = {c["type"]: c for c in t.get("components", [])}
                with self.subTest(scene=os.path.basename(path)):
                    self.assertEqual(comps["MeshRenderer"].get("detail"), "Bark")
                    self.assertEqual(comps["MeshFilter"]["mesh"], "meshes/PropTrunk.mesh.json")
        self.assertGreater(found, 50)


if __name__ == "__main__":
    unittest.main()
