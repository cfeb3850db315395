#!/usr/bin/env python3
"""Writes assets/scenes/Enemies.scene.json: a row of patches, one enemy kind on each, to
try every enemy with the player (`make play ARGS="--scene Enemies"`). Low curbs keep the
walkers on their patches; fall off one and a floor below, with a ramp, brings you back
to the start."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Scene, block, group, instance, ramp, sky, touch_controls  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes", "Enemies.scene.json")

SPACING = 22
SIZE = 16
COLORS = ["#9AA3AD", "#8DB86B", "#D9C48F", "#C9A27E", "#7BA05B", "#B7C9D9", "#A9D18E"]
PATCHES = ["Start", "Wanderers", "Guard", "Shover", "Hunter", "Flyer", "Hoverer"]


def patch_x(i):
    return (i - 1) * SPACING


def ai(template, name, at, height, **fields):
    """An AI enemy: its origin stands half its mover's height above the ground at `at`."""
    fields.setdefault("target", "#player")
    return instance(template, name=name, position=(at[0], at[1] + height, at[2]),
                    overrides={"": {"SimpleEnemyAIBehavior": fields}})


def point(name, id, at):
    return {"name": name, "id": id, "position": [float(c) for c in at]}


CURB = 0.6  # higher than a walker steps, lower than the player jumps
GAP = 3.4  # the openings where the bridges meet a patch


def curbs(i):
    """A low rim round a patch, open towards the bridges, that keeps walkers on it."""
    x, half, t = patch_x(i), SIZE / 2, 0.3
    out = [block("Curb North", (x, CURB / 2, half - t / 2), (SIZE, CURB, t), "#6B6F73"),
           block("Curb South", (x, CURB / 2, -half + t / 2), (SIZE, CURB, t), "#6B6F73")]
    piece = (SIZE - 2 * t - GAP) / 2
    for side, sx, open_ in (("West", -1, i > 0), ("East", 1, i < len(PATCHES) - 1)):
        cx = x + sx * (half - t / 2)
        if open_:
            for end, sz in (("N", 1), ("S", -1)):
                out.append(block(f"Curb {side} {end}", (cx, CURB / 2, sz * (GAP / 2 + piece / 2)), (t, CURB, piece), "#6B6F73"))
        else:
            out.append(block(f"Curb {side}", (cx, CURB / 2, 0), (t, CURB, SIZE - 2 * t), "#6B6F73"))
    return out


def patch(i):
    x = patch_x(i)
    name = PATCHES[i]
    parts = [block("Floor", (x, -0.5, 0), (SIZE, 1, SIZE), COLORS[i])] + curbs(i)
    if i < len(PATCHES) - 1:
        parts.append(block("Bridge", (x + SPACING / 2, -0.5, 0), (SPACING - SIZE + 0.2, 1, 3), "#B07A4B"))
    enemies = []
    if name == "Wanderers":
        enemies = [ai("EnemyWanderer", "Wanderer A", (x - 3, 0, 3), 0.88),
                   ai("EnemyWanderer", "Wanderer B", (x + 3, 0, -3), 0.88)]
    elif name == "Guard":
        posts = [(x - 5, 0, -5), (x + 5, 0, -5), (x + 5, 0, 5), (x - 5, 0, 5)]
        parts += [point(f"Post {k + 1}", f"post{k + 1}", p) for k, p in enumerate(posts)]
        enemies = [instance("EnemyGuard", name="Guard", position=(x - 5, 0, -5), overrides={"": {"EnemyControllerV2": {
            "target": "#player", "patrolPoints": [f"#post{k + 1}" for k in range(4)]}}})]
    elif name == "Shover":
        # A raised walk with open sides: the ram waits on it.
        parts.append(block("Walk", (x, 0.5, 0), (8, 1, 6), "#C4553E"))
        parts.append(ramp("Walk Ramp", (x - 8, 0, 0), 3, 4.2, 14, "#C4553E", facing=90))
        enemies = [instance("EnemyShover", name="Shover", position=(x + 2, 1, 0), rotation=(0, -90, 0),
                            overrides={"": {"EnemyController": {"Player": "#player"}}})]
    elif name == "Hunter":
        parts += [block(f"Pillar {k + 1}", (x + px, 1.5, pz), (1.5, 3, 1.5), "#6B6F73")
                  for k, (px, pz) in enumerate([(-3, 3), (3, -3), (-3, -4), (4, 4)])]
        enemies = [ai("EnemyHunter", "Hunter", (x + 5, 0, 0), 0.98)]
    elif name == "Flyer":
        # A pit across the middle and a step: the flyer keeps its height over both.
        parts = curbs(i) + [block("Floor West", (x - 5, -0.5, 0), (6, 1, SIZE), COLORS[i]),
                 block("Floor East", (x + 5, -0.5, 0), (6, 1, SIZE), COLORS[i]),
                 block("Plank", (x, -0.5, 0), (4.2, 1, 1.5), "#B07A4B"),
                 block("Step", (x + 5, 0.5, 5), (4, 1, 4), "#6B6F73"),
                 block("Bridge", (x + SPACING / 2, -0.5, 0), (SPACING - SIZE + 0.2, 1, 3), "#B07A4B")]
        enemies = [ai("EnemyFlyer", "Flyer", (x + 4, 0, -3), 2.5)]
    elif name == "Hoverer":
        posts = [(x - 4, 1.2, -4), (x + 4, 1.2, -4), (x + 4, 2.2, 4), (x - 4, 1.2, 4)]
        parts.append(block("Step", (x + 4, 0.5, 4), (4, 1, 4), "#6B6F73"))
        parts += [point(f"Waypoint {k + 1}", f"wp{k + 1}", p) for k, p in enumerate(posts)]
        enemies = [ai("EnemyHoverer", "Hoverer", (x - 4, 0, -4), 1.2,
                      waypoints=[f"#wp{k + 1}" for k in range(4)])]
    return group(name, parts + enemies)


s = Scene("Every enemy on a patch of its own, with the player, for a person to try: wanderers, a guard that "
          "kills, a shover on a raised walk, a hunter among pillars, a flyer over a pit and a hoverer on patrol. "
          "Written by tools/levelgen/gen_enemies_scene.py.")
s.add(sky(15))
s.add([patch(i) for i in range(len(PATCHES))])
# Whoever falls lands on the floor below and walks back up to the start.
west = patch_x(0) - SIZE / 2
s.add(group("Below", [
    block("Lower Floor", (patch_x(3), -8.5, 0), (200, 1, 40), "#4F7A3C"),
    ramp("Way Back", (west - 20, -8, 0), 4, 24.5, 19, "#B07A4B", facing=90),
]))
s.add(instance("Character0", name="Player", id="player", position=(patch_x(0), 0.05, 0), rotation=(0, 90, 0)))
s.add(instance("FreeLookCameraRig", id="rig", position=(patch_x(0), 0, 0), rotation=(0, 90, 0)))
s.add({"name": "GameHelpers", "components": [{"type": "GameHelpers", "audioSource": "SoundObject", "MainCamera": "#rig"}]})
s.add(touch_controls())
s.write(OUT)
print("wrote", os.path.normpath(OUT))
