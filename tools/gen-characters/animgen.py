#!/usr/bin/env python3
# Writes assets/animators/Character.json. Every clip keys every animated value, so a
# state never inherits a pose left by the previous one.
import json, math, os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "animators", "Character.json")

# (path, property) -> rest value
REST = {
    ("Model", "position"): (0, 0, 0),
    ("Model", "rotation"): (0, 0, 0),
    ("Model", "scale"): (1, 1, 1),
    ("Model/Body", "position"): (0, 0, 0),
    ("Model/Body", "rotation"): (0, 0, 0),
    ("Model/Body/Head", "rotation"): (0, 0, 0),
    ("Model/Body/ArmL", "rotation"): (0, 0, 0),
    ("Model/Body/ArmR", "rotation"): (0, 0, 0),
    ("Model/LegL", "rotation"): (0, 0, 0),
    ("Model/LegR", "rotation"): (0, 0, 0),
    ("Model/Body/Fx", "position"): (0, 0, 0),
    ("Model/Body/Fx", "active"): (0,),
}


def rnd(x):
    return round(x, 3)


def sine(length, amp, axis=1, phase=0.0, cycles=1, steps=8, base=(0, 0, 0)):
    """Keys of base + amp*sin along `axis` over the clip, ending where it started."""
    keys = []
    n = steps * cycles
    for i in range(n + 1):
        t = length * i / n
        v = list(base)
        v[axis] += amp * math.sin(2 * math.pi * (cycles * i / n) + phase)
        keys.append([rnd(t)] + [rnd(c) for c in v])
    return keys


def clip(length, loop, curves):
    """curves: {(path, prop): keys}; the rest are held at rest."""
    out = []
    for (path, prop), rest in REST.items():
        keys = curves.get((path, prop), [[0] + list(rest)])
        out.append({"path": path, "property": prop, "keys": keys})
    return {"length": length, "loop": loop, "curves": out}


def keyed(*pairs):
    return [[rnd(t)] + [rnd(c) for c in v] for t, v in pairs]


# ---- idle: slow breathing bob, the head and arms sway a little, drizzle falls (Nimbus)
IDLE_LEN = 2.0
drip = []
for i in range(3):
    t0 = i * IDLE_LEN / 3
    drip += [[rnd(t0), 0, 0, 0], [rnd(t0 + IDLE_LEN / 3 - 0.001), 0, -0.22, 0]]
idle = clip(IDLE_LEN, True, {
    ("Model/Body", "position"): sine(IDLE_LEN, 0.03, phase=0),
    ("Model", "scale"): [[rnd(k[0]), rnd(1 - (k[2] - 0) * 0.5), rnd(1 + k[2]), rnd(1 - k[2] * 0.5)]
                         for k in sine(IDLE_LEN, 0.02)],
    ("Model/Body/Head", "rotation"): sine(IDLE_LEN, 4, axis=2, phase=0.7),
    ("Model/Body/ArmL", "rotation"): sine(IDLE_LEN, 5, axis=2, base=(0, 0, -6)),
    ("Model/Body/ArmR", "rotation"): sine(IDLE_LEN, -5, axis=2, base=(0, 0, 6)),
    ("Model/Body/Fx", "active"): [[0, 1]],
    ("Model/Body/Fx", "position"): drip,
})

# ---- run: legs and arms swing opposite, the body bobs twice per stride and leans in
RUN_LEN = 0.5
run = clip(RUN_LEN, True, {
    ("Model/LegL", "rotation"): sine(RUN_LEN, -40, axis=0),
    ("Model/LegR", "rotation"): sine(RUN_LEN, 40, axis=0),
    ("Model/Body/ArmL", "rotation"): sine(RUN_LEN, 45, axis=0, base=(0, 0, -10)),
    ("Model/Body/ArmR", "rotation"): sine(RUN_LEN, -45, axis=0, base=(0, 0, 10)),
    ("Model/Body", "position"): [[k[0], 0, rnd(0.025 + 0.03 * math.cos(4 * math.pi * k[0] / RUN_LEN)), 0]
                                 for k in sine(RUN_LEN, 0, steps=16)],
    ("Model/Body", "rotation"): sine(RUN_LEN, 6, axis=1, base=(10, 0, 0)),
    ("Model/Body/Head", "rotation"): [[0, -6, 0, 0]],
})

# ---- jump: stretched tall and thin (about 15 %), arms thrown up, one knee up
JUMP_LEN = 0.35
jump = clip(JUMP_LEN, False, {
    ("Model", "scale"): keyed((0, (1.08, 0.9, 1.08)), (0.08, (0.88, 1.15, 0.88)), (0.35, (0.95, 1.05, 0.95))),
    ("Model/Body", "position"): keyed((0, (0, 0, 0)), (0.1, (0, 0.06, 0))),
    ("Model/Body/ArmL", "rotation"): keyed((0, (0, 0, -10)), (0.1, (-20, 0, -155)), (0.35, (-10, 0, -140))),
    ("Model/Body/ArmR", "rotation"): keyed((0, (0, 0, 10)), (0.1, (-20, 0, 155)), (0.35, (-10, 0, 140))),
    ("Model/LegL", "rotation"): keyed((0, (0, 0, 0)), (0.1, (-45, 0, 0)), (0.35, (-35, 0, 0))),
    ("Model/LegR", "rotation"): keyed((0, (0, 0, 0)), (0.1, (20, 0, 0)), (0.35, (15, 0, 0))),
    ("Model/Body/Head", "rotation"): keyed((0, (0, 0, 0)), (0.1, (-10, 0, 0))),
})

# ---- fall: tucked and a little wide, arms out flapping, legs pulled up
FALL_LEN = 0.4
fall = clip(FALL_LEN, True, {
    ("Model", "scale"): [[0, 1.08, 0.9, 1.08]],
    ("Model/Body", "position"): [[0, 0, 0.06, 0]],
    ("Model/Body", "rotation"): [[0, -6, 0, 0]],
    ("Model/Body/ArmL", "rotation"): sine(FALL_LEN, 15, axis=2, base=(0, 0, -80)),
    ("Model/Body/ArmR", "rotation"): sine(FALL_LEN, -15, axis=2, base=(0, 0, 80)),
    ("Model/LegL", "rotation"): sine(FALL_LEN, 8, axis=0, base=(-55, 0, 0)),
    ("Model/LegR", "rotation"): sine(FALL_LEN, -8, axis=0, base=(-40, 0, 0)),
    ("Model/Body/Head", "rotation"): [[0, 8, 0, 0]],
})

# ---- land: squash flat and wide (about 15 %), then spring back
LAND_LEN = 0.25
land = clip(LAND_LEN, False, {
    ("Model", "scale"): keyed((0, (1.16, 0.85, 1.16)), (0.1, (1.06, 0.93, 1.06)), (0.18, (0.98, 1.03, 0.98)),
                              (0.25, (1, 1, 1))),
    ("Model/Body", "position"): keyed((0, (0, -0.04, 0)), (0.25, (0, 0, 0))),
    ("Model/Body/ArmL", "rotation"): keyed((0, (0, 0, -45)), (0.25, (0, 0, -6))),
    ("Model/Body/ArmR", "rotation"): keyed((0, (0, 0, 45)), (0.25, (0, 0, 6))),
    ("Model/LegL", "rotation"): keyed((0, (0, 0, -12)), (0.25, (0, 0, 0))),
    ("Model/LegR", "rotation"): keyed((0, (0, 0, 12)), (0.25, (0, 0, 0))),
})

# ---- death: a little hop, then topple onto the side with a bounce, limbs limp
DEATH_LEN = 1.0
death = clip(DEATH_LEN, False, {
    ("Model", "rotation"): keyed((0, (0, 0, 0)), (0.12, (0, 0, -8)), (0.5, (0, 0, 92)), (0.62, (0, 0, 80)),
                                 (0.75, (0, 0, 90))),
    ("Model", "position"): keyed((0, (0, 0, 0)), (0.12, (0, 0.12, 0)), (0.5, (0, 0.34, 0)), (0.62, (0, 0.4, 0)),
                                 (0.75, (0, 0.34, 0))),
    ("Model", "scale"): keyed((0, (1, 1, 1)), (0.12, (0.9, 1.12, 0.9)), (0.5, (1.05, 0.92, 1.05)), (0.75, (1, 1, 1))),
    ("Model/Body/ArmL", "rotation"): keyed((0, (0, 0, -6)), (0.5, (0, 0, -120)), (0.75, (0, 0, -100))),
    ("Model/Body/ArmR", "rotation"): keyed((0, (0, 0, 6)), (0.5, (0, 0, 40)), (0.75, (0, 0, 20))),
    ("Model/LegL", "rotation"): keyed((0, (0, 0, 0)), (0.5, (25, 0, -20)), (0.75, (20, 0, -15))),
    ("Model/LegR", "rotation"): keyed((0, (0, 0, 0)), (0.5, (-25, 0, 10)), (0.75, (-20, 0, 8))),
    ("Model/Body/Head", "rotation"): keyed((0, (0, 0, 0)), (0.5, (0, 0, 25)), (0.75, (0, 0, 18))),
})

# ---- wave: right arm up and waving three times, a happy bounce, head tilted
WAVE_LEN = 2.0
wave_arm = [(0, (0, 0, 6)), (0.25, (0, 0, 150))]
t = 0.25
for i in range(3):
    wave_arm += [(t + 0.2, (0, 0, 118)), (t + 0.4, (0, 0, 155))]
    t += 0.4
wave_arm += [(1.7, (0, 0, 150)), (2.0, (0, 0, 6))]
wave = clip(WAVE_LEN, False, {
    ("Model/Body/ArmR", "rotation"): keyed(*wave_arm),
    ("Model/Body/ArmL", "rotation"): keyed((0, (0, 0, -6)), (0.3, (0, 0, -25)), (1.7, (0, 0, -25)), (2.0, (0, 0, -6))),
    ("Model/Body/Head", "rotation"): keyed((0, (0, 0, 0)), (0.3, (0, 0, -12)), (1.7, (0, 0, -12)), (2.0, (0, 0, 0))),
    ("Model/Body", "position"): sine(WAVE_LEN, 0.03, cycles=4, steps=6),
    ("Model/Body", "rotation"): keyed((0, (0, 0, 0)), (0.3, (0, 0, 6)), (1.7, (0, 0, 6)), (2.0, (0, 0, 0))),
})


def cond(p, mode=None, threshold=None):
    c = {"parameter": p}
    if mode:
        c["mode"] = mode
    if threshold is not None:
        c["threshold"] = threshold
    return c


def tr(frm, to, conds=(), duration=0.1, exit=None):
    t = {"from": frm, "to": to}
    if conds:
        t["conditions"] = list(conds)
    if exit is not None:
        t["exitTime"] = exit
    t["duration"] = duration
    return t


doc = {
    "_": "The playable characters' state machine (every skin). Clips move the parts under "
         "Model: Model (whole body: squash, stretch, topple), Model/Body (bob, lean), "
         "Model/Body/Head, Model/Body/ArmL, Model/Body/ArmR, Model/LegL, Model/LegR "
         "(rotations about their joints) and Model/Body/Fx (shown while idling).",
    "parameters": [
        {"name": "Grounded", "type": "bool", "default": True},
        {"name": "MoveSpeed", "type": "float", "default": 0},
        {"name": "Jump", "type": "trigger"},
        {"name": "Land", "type": "trigger"},
        {"name": "Death", "type": "trigger"},
        {"name": "Wave", "type": "trigger"},
    ],
    "clips": {"Idle": idle, "Run": run, "Jump": jump, "Fall": fall, "Land": land, "Death": death, "Wave": wave},
    "states": [
        {"name": "Idle", "clip": "Idle"},
        {"name": "Run", "blend": {"parameter": "MoveSpeed", "motions": [
            {"clip": "Idle", "threshold": 0}, {"clip": "Run", "threshold": 1}]}},
        {"name": "Jump", "clip": "Jump"},
        {"name": "Fall", "clip": "Fall"},
        {"name": "Land", "clip": "Land"},
        {"name": "Death", "clip": "Death"},
        {"name": "Wave", "clip": "Wave"},
    ],
    "defaultState": "Idle",
    "transitions": [
        tr("Any", "Death", [cond("Death")], 0.1),
        tr("Idle", "Jump", [cond("Jump")], 0.06),
        tr("Idle", "Land", [cond("Land")], 0.04),
        tr("Idle", "Wave", [cond("Wave")], 0.15),
        tr("Idle", "Run", [cond("MoveSpeed", "greater", 0.1)], 0.15),
        tr("Run", "Jump", [cond("Jump")], 0.06),
        tr("Run", "Land", [cond("Land")], 0.04),
        tr("Run", "Wave", [cond("Wave")], 0.15),
        tr("Run", "Idle", [cond("MoveSpeed", "less", 0.1)], 0.2),
        tr("Jump", "Land", [cond("Land")], 0.04),
        tr("Jump", "Fall", exit=1, duration=0.2),
        tr("Fall", "Land", [cond("Land")], 0.04),
        tr("Fall", "Land", [cond("Grounded")], 0.04),
        tr("Land", "Jump", [cond("Jump")], 0.06),
        tr("Land", "Wave", [cond("Wave")], 0.15),
        tr("Land", "Run", [cond("MoveSpeed", "greater", 0.1)], 0.1, exit=1),
        tr("Land", "Idle", exit=1, duration=0.1),
        tr("Wave", "Jump", [cond("Jump")], 0.06),
        tr("Wave", "Idle", exit=1, duration=0.2),
    ],
}


def dump(v, ind=0):
    sp = "  " * ind
    flat = json.dumps(v)
    if len(flat) + len(sp) < 118 or (isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v)):
        return flat
    if isinstance(v, dict):
        items = [f'{sp}  {json.dumps(k)}: {dump(x, ind + 1)}' for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + sp + "}"
    if isinstance(v, list):
        # keys of a curve: several to a line
        if all(isinstance(x, list) and all(not isinstance(y, (dict, list)) for y in x) for x in v):
            lines, cur = [], []
            for x in v:
                cur.append(json.dumps(x))
                if len(", ".join(cur)) > 90:
                    lines.append(", ".join(cur))
                    cur = []
            if cur:
                lines.append(", ".join(cur))
            return "[\n" + ",\n".join(sp + "  " + l for l in lines) + "\n" + sp + "]"
        items = [f'{sp}  {dump(x, ind + 1)}' for x in v]
        return "[\n" + ",\n".join(items) + "\n" + sp + "]"
    return flat


with open(OUT, "w") as f:
    f.write(dump(doc) + "\n")
