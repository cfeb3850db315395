#!/usr/bin/env python3
"""Writes the six enemy templates (assets/templates/Enemy*.json), their animation state
machines (assets/animators/Enemy*.json) and their faceted meshes (assets/meshes/).
The numbers are the ones docs/enemies.md explains to level builders."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import enemymeshes  # noqa: E402
from levelkit import vec  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
MESH = enemymeshes.build_all()


def write(folder, name, doc):
    with open(os.path.join(ROOT, folder, name + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def part(name, mesh, color, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), material="builtin/Lit",
         children=None):
    o = {"name": name, "position": vec(position), "rotation": vec(rotation), "scale": vec(scale),
         "components": [{"type": "MeshFilter", "mesh": mesh},
                        {"type": "MeshRenderer", "material": material, "color": color}]}
    if children:
        o["children"] = children
    return o


def joint(name, position, children):
    return {"name": name, "position": vec(position), "children": children}


def eyes(y, z, spread, size, color="#FF3B30"):
    """Glowing eyes: unlit, so they read in any light."""
    return [part(f"Eye{side}", "builtin/Sphere", color, (x, y, z), scale=(size, size, size * 0.6), material="builtin/Unlit")
            for side, x in (("L", -spread), ("R", spread))]


def voice(clip):
    """Shown by the Attack state: its sound plays each time the attack starts."""
    return {"name": "Fx", "active": False, "components": [{
        "type": "AudioSource", "clip": clip, "playOnAwake": True, "loop": False, "volume": 0.9, "spatialBlend": 1,
        "minDistance": 1, "maxDistance": 18, "mixer": "mixers/GameMixer.json", "outputGroup": "Effects"}]}


def presence(clip, volume):
    """A quiet loop that tells the player where the enemy is."""
    return {"type": "AudioSource", "clip": clip, "playOnAwake": True, "loop": True, "volume": volume, "spatialBlend": 1,
            "minDistance": 1, "maxDistance": 12, "mixer": "mixers/GameMixer.json", "outputGroup": "Effects"}


# --- Animation --------------------------------------------------------------------------

def rnd(x):
    return round(x, 3) + 0.0


def wave(length, amp, axis, base, steps=8, cycles=1, phase=0.0):
    keys = []
    for i in range(steps * cycles + 1):
        t = length * i / (steps * cycles)
        v = list(base)
        v[axis] += amp * math.sin(2 * math.pi * cycles * i / (steps * cycles) + phase)
        keys.append([rnd(t)] + [rnd(c) for c in v])
    return keys


def clips_for(rest, walk, attack, idle):
    """Clips that key every animated value, so no state inherits a pose from another."""
    def clip(length, loop, curves):
        out = []
        for (path, prop), value in rest.items():
            out.append({"path": path, "property": prop, "keys": curves.get((path, prop), [[0] + list(value)])})
        return {"length": length, "loop": loop, "curves": out}
    return {"Idle": clip(*idle), "Walk": clip(*walk), "Attack": clip(*attack)}


def bool_machine(comment, clips, walking_by_default):
    """Walk and Atack bools, as EnemyController sets them; the AI enemies set nothing and so
    walk from the start."""
    return {"_": comment,
            "parameters": [{"name": "Walk", "type": "bool", "default": walking_by_default},
                           {"name": "Atack", "type": "bool", "default": False}],
            "clips": clips,
            "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk"},
                       {"name": "Attack", "clip": "Attack"}],
            "defaultState": "Walk" if walking_by_default else "Idle",
            "transitions": [
                {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Atack"}], "duration": 0.05},
                {"from": "Walk", "to": "Attack", "conditions": [{"parameter": "Atack"}], "duration": 0.05},
                {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk"}], "duration": 0.15},
                {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "mode": "ifNot"}], "duration": 0.2},
                {"from": "Attack", "to": "Walk", "conditions": [{"parameter": "Atack", "mode": "ifNot"},
                                                                {"parameter": "Walk"}], "duration": 0.15},
                {"from": "Attack", "to": "Idle", "conditions": [{"parameter": "Atack", "mode": "ifNot"},
                                                                {"parameter": "Walk", "mode": "ifNot"}], "duration": 0.2},
            ]}


def blend_machine(comment, clips):
    """EnemyControllerV2's "Blend": 0 stands, 0.5 walks (patrol and chase), 1 strikes."""
    return {"_": comment, "parameters": [{"name": "Blend", "type": "float", "default": 0}], "clips": clips,
            "states": [{"name": "Move", "blend": {"parameter": "Blend", "motions": [
                {"clip": "Idle", "threshold": 0}, {"clip": "Walk", "threshold": 0.5}, {"clip": "Attack", "threshold": 1}]}}],
            "defaultState": "Move", "transitions": []}


def legged_clips(body_y, stride, lunge, attack_len=0.5):
    rest = {("Model/Body", "position"): (0, body_y, 0), ("Model/Body", "rotation"): (0, 0, 0),
            ("Model/LegL", "rotation"): (0, 0, 0), ("Model/LegR", "rotation"): (0, 0, 0), ("Model/Fx", "active"): (0,)}
    idle = (2.0, True, {("Model/Body", "position"): wave(2.0, 0.025, 1, (0, body_y, 0))})
    walk = (0.6, True, {
        ("Model/Body", "position"): wave(0.6, 0.05, 1, (0, body_y, 0), cycles=2),
        ("Model/Body", "rotation"): wave(0.6, 4, 2, (0, 0, 0)),
        ("Model/LegL", "rotation"): wave(0.6, stride, 0, (0, 0, 0)),
        ("Model/LegR", "rotation"): wave(0.6, stride, 0, (0, 0, 0), phase=math.pi)})
    a = attack_len
    attack = (a, True, {
        ("Model/Body", "position"): [[0, 0, body_y, 0], [rnd(a * 0.35), 0, body_y + 0.05, rnd(lunge)], [a, 0, body_y, 0]],
        ("Model/Body", "rotation"): [[0, 0, 0, 0], [rnd(a * 0.2), -12, 0, 0], [rnd(a * 0.4), 14, 0, 0], [a, 0, 0, 0]],
        ("Model/Fx", "active"): [[0, 1]]})
    return clips_for(rest, walk, attack, idle)


def flying_clips(flap, bob):
    rest = {("Model/Body", "position"): (0, 0, 0), ("Model/Body", "rotation"): (0, 0, 0),
            ("Model/Body/WingL", "rotation"): (0, 0, 0), ("Model/Body/WingR", "rotation"): (0, 0, 0),
            ("Model/Fx", "active"): (0,)}
    idle = (1.0, True, {("Model/Body", "position"): wave(1.0, bob, 1, (0, 0, 0)),
                        ("Model/Body/WingL", "rotation"): wave(1.0 / 6, flap * 0.6, 2, (0, 0, 0)),
                        ("Model/Body/WingR", "rotation"): wave(1.0 / 6, -flap * 0.6, 2, (0, 0, 0))})
    walk = (0.8, True, {("Model/Body", "position"): wave(0.8, bob, 1, (0, 0, 0)),
                        ("Model/Body", "rotation"): [[0, 10, 0, 0]],
                        ("Model/Body/WingL", "rotation"): wave(0.8, flap, 2, (0, 0, 0), cycles=6),
                        ("Model/Body/WingR", "rotation"): wave(0.8, -flap, 2, (0, 0, 0), cycles=6)})
    attack = (0.5, True, {("Model/Body", "position"): [[0, 0, 0, 0], [0.2, 0, -0.2, 0.5], [0.5, 0, 0, 0]],
                          ("Model/Body", "rotation"): [[0, 0, 0, 0], [0.2, 35, 0, 0], [0.5, 0, 0, 0]],
                          ("Model/Body/WingL", "rotation"): wave(0.5, flap, 2, (0, 0, 0), cycles=5),
                          ("Model/Body/WingR", "rotation"): wave(0.5, -flap, 2, (0, 0, 0), cycles=5),
                          ("Model/Fx", "active"): [[0, 1]]})
    return clips_for(rest, walk, attack, idle)


def saucer_clips():
    rest = {("Model/Body", "position"): (0, 0, 0), ("Model/Body", "rotation"): (0, 0, 0), ("Model/Fx", "active"): (0,)}

    def spin(length, turns, tilt):
        return [[rnd(length * i / 8), tilt, rnd(360 * turns * i / 8), 0] for i in range(9)]
    idle = (2.0, True, {("Model/Body", "position"): wave(2.0, 0.06, 1, (0, 0, 0)),
                        ("Model/Body", "rotation"): spin(2.0, 0.5, 0)})
    walk = (1.0, True, {("Model/Body", "position"): wave(1.0, 0.08, 1, (0, 0, 0)),
                        ("Model/Body", "rotation"): spin(1.0, 1, 8)})
    attack = (0.6, True, {("Model/Body", "position"): [[0, 0, 0, 0], [0.25, 0, -0.35, 0], [0.6, 0, 0, 0]],
                          ("Model/Body", "rotation"): spin(0.6, 2, 0), ("Model/Fx", "active"): [[0, 1]]})
    return clips_for(rest, walk, attack, idle)


# --- The six enemies --------------------------------------------------------------------

def landing_shadow(radius, feet_below=0.0):
    """The soft disc straight below the enemy (docs/camera-and-controls.md); feet_below is how
    far its lowest point is under its origin."""
    return {"type": "LandingShadow", "material": "materials/LandingShadow.json", "radius": radius, "opacity": 0.55,
            "feetBelow": feet_below}


def ai_enemy(name, comment, mover, ai, model, machine, hum):
    """A SimpleEnemyAIBehavior enemy: the mover's capsule is centred on the object's origin
    (scenes place it half its height above the ground); on "Ignore Raycast" it blocks
    no other enemy's sight line or ground probe."""
    return {"_comment": comment, "name": name, "id": "self", "tag": "Enemy", "layer": 2,
            "components": [{"type": "FindPlayerTarget"}, dict({"type": "CharacterMover"}, **mover),
                           {"type": "Animator", "controller": "animators/" + machine + ".json"},
                           dict({"type": "SimpleEnemyAIBehavior"}, **ai), presence(*hum),
                           landing_shadow(mover["radius"] + 0.1, mover["height"] / 2)],
            "children": [model]}


def wanderer():
    body = part("Body", MESH["Boulder"], "#6E5A8A", (0, 0.78, 0), children=[
        *eyes(0.12, 0.5, 0.2, 0.2, "#FFD23F"),
        part("Brow", "builtin/Cube", "#3E3152", (0, 0.3, 0.42), (-18, 0, 0), (0.7, 0.1, 0.2))])
    legs = [joint(f"Leg{s}", (x, 0.3, 0), [part("Foot", "builtin/Cube", "#3E3152", (0, -0.15, 0.05), scale=(0.28, 0.3, 0.4))])
            for s, x in (("L", -0.3), ("R", 0.3))]
    model = joint("Model", (0, -0.8, 0), [body, *legs, voice("audio/enemy_grunt.wav")])
    write("animators", "EnemyWanderer", bool_machine("The wanderer's state machine: Walk and Attack (Atack) clips move "
                                                     "Model/Body and the legs; Attack shows Model/Fx.",
                                                     legged_clips(0.78, 22, 0.12), True))
    return ai_enemy("Wanderer", "A boulder on legs that wanders in the way and bumps into the player (no damage). Place "
                                "its origin 0.85 above the ground; set target to the player.",
                    {"radius": 0.55, "height": 1.6, "stepOffset": 0.3}, {
                        "walkSpeed": 3, "runSpeed": 4, "randomSpeed": 2, "rotationSpeed": 4, "visualRadius": 8,
                        "moveableRadius": 30, "attackRange": 1.4, "runDistance": 3, "huntingTimer": 2},
                    model, "EnemyWanderer", ("audio/enemy_steps.wav", 0.35))


def hunter():
    body = part("Body", MESH["HunterBody"], "#2F4A3A", (0, 0.02, 0), children=[
        *eyes(1.25, 0.25, 0.09, 0.12),
        part("Studs", MESH["Studs"], "#C6D84B"),
        part("Maw", "builtin/Cube", "#14110F", (0, 1.02, 0.27), scale=(0.22, 0.06, 0.06), material="builtin/Unlit")])
    legs = [joint(f"Leg{s}", (x, 0.35, 0), [part("Shin", "builtin/Cube", "#1E3327", (0, -0.17, 0), scale=(0.14, 0.36, 0.18))])
            for s, x in (("L", -0.18), ("R", 0.18))]
    model = joint("Model", (0, -0.9, 0), [body, *legs, voice("audio/enemy_growl.wav")])
    write("animators", "EnemyHunter", bool_machine("The hunter's state machine: Walk and Attack (Atack) clips move "
                                                   "Model/Body and the legs; Attack shows Model/Fx.",
                                                   legged_clips(0.02, 30, 0.25), True))
    return ai_enemy("Hunter", "A stalker (blunt studs: it bumps, never kills) that chases the player on sight and searches where it lost them for "
                              "huntingTimer seconds. Place its origin 0.95 above the ground; set target.",
                    {"radius": 0.4, "height": 1.8, "stepOffset": 0.3}, {
                        "walkSpeed": 4, "runSpeed": 6, "randomSpeed": 2, "rotationSpeed": 6, "visualRadius": 16,
                        "moveableRadius": 40, "attackRange": 1.2, "runDistance": 4, "huntingTimer": 5},
                    model, "EnemyHunter", ("audio/enemy_steps.wav", 0.3))


def flyer():
    body = joint("Body", (0, 0, 0), [
        part("Hull", MESH["Diamond"], "#F2B705"),
        part("Stripe", "builtin/Cube", "#1B1B1B", (0, 0, -0.05), scale=(0.5, 0.1, 0.6)),
        *eyes(0.08, 0.38, 0.1, 0.12),
        part("WingL", MESH["Wing"], "#CFE8FF", (-0.2, 0.12, 0), scale=(-1, 1, 1), material="builtin/Transparent"),
        part("WingR", MESH["Wing"], "#CFE8FF", (0.2, 0.12, 0), material="builtin/Transparent"),
        # A blunt bumper where a wasp's sting would be: it bumps, never kills.
        part("Bumper", MESH["Bumper"], "#1B1B1B", (0, 0, -0.42), (-90, 0, 0), (0.4, 1.2, 0.4))])
    model = joint("Model", (0, 0, 0), [body, voice("audio/enemy_buzz_attack.wav")])
    write("animators", "EnemyFlyer", bool_machine("The flyer's state machine: Walk (flying) and Attack (Atack) clips "
                                                  "move Model/Body and flap its wings; Attack shows Model/Fx.",
                                                  flying_clips(35, 0.06), True))
    return ai_enemy("Flyer", "A wasp drone that flies floatHeight above the ground below it, over gaps too, and chases "
                             "the player on sight. Place it floatHeight above the ground; set target.",
                    {"radius": 0.4, "height": 0.8, "stepOffset": 0.2}, {
                        "canFly": True, "floatHeight": 2.5, "walkSpeed": 4, "runSpeed": 6, "randomSpeed": 3,
                        "rotationSpeed": 5, "visualRadius": 12, "moveableRadius": 40, "attackRange": 1.5,
                        "runDistance": 3, "huntingTimer": 3},
                    model, "EnemyFlyer", ("audio/enemy_buzz.wav", 0.3))


def hoverer():
    body = joint("Body", (0, 0, 0), [
        part("Saucer", MESH["Saucer"], "#2BB3A3"),
        part("Dome", "builtin/Sphere", "#BFF6FF", (0, 0.26, 0), scale=(0.6, 0.45, 0.6), material="builtin/Transparent"),
        part("Pilot", "builtin/Sphere", "#FF3B30", (0, 0.3, 0.08), scale=(0.16, 0.16, 0.16), material="builtin/Unlit"),
        part("Glow", "builtin/Cylinder", "#7CFFEA", (0, -0.2, 0), scale=(0.35, 0.02, 0.35), material="builtin/Unlit")])
    model = joint("Model", (0, 0, 0), [body, voice("audio/enemy_zap.wav")])
    write("animators", "EnemyHoverer", bool_machine("The hoverer's state machine: Walk and Attack (Atack) clips spin, "
                                                    "tilt and bob Model/Body; Attack shows Model/Fx.", saucer_clips(), True))
    return ai_enemy("Hoverer", "A saucer that floats floatHeight over the ground (it drops where the ground ends), "
                               "patrols its waypoints with pauses and chases the player on sight. Set waypoints and target.",
                    {"radius": 0.6, "height": 1.2, "stepOffset": 0.3}, {
                        "floatHeight": 1.2, "walkSpeed": 3, "runSpeed": 5, "randomSpeed": 2, "rotationSpeed": 3,
                        "visualRadius": 9, "moveableRadius": 40, "attackRange": 1.5, "runDistance": 3,
                        "huntingTimer": 3, "useWaypoints": True, "pauseAtWaypoints": True, "pauseMin": 1, "pauseMax": 2},
                    model, "EnemyHoverer", ("audio/enemy_hum.wav", 0.3))


def guard():
    # The body sits on its legs: the clips move Model/Body, whose rest height is 0.28.
    body = part("Body", MESH["GuardBody"], "#B3261E", (0, 0.28, 0), children=[
        *eyes(1.28, 0.3, 0.1, 0.11, "#FFE066"),
        part("Visor", "builtin/Cube", "#1B1B1B", (0, 1.28, 0.26), (-12, 0, 0), (0.42, 0.14, 0.08)),
        part("HornL", MESH["Horn"], "#F4F1E8", (-0.2, 1.45, 0), (0, 0, 35)),
        part("HornR", MESH["Horn"], "#F4F1E8", (0.2, 1.45, 0), (0, 0, -35)),
        # Horns and a crown of spikes: the one enemy that kills wears them.
        part("Crown", MESH["Crown"], "#F4F1E8"),
        part("Belt", "builtin/Cylinder", "#3A0D0A", (0, 0.55, 0), scale=(0.98, 0.05, 0.98))])
    legs = [joint(f"Leg{s}", (x, 0.3, 0), [part("Boot", "builtin/Cube", "#3A0D0A", (0, -0.15, 0.05), scale=(0.22, 0.3, 0.36))])
            for s, x in (("L", -0.22), ("R", 0.22))]
    model = joint("Model", (0, 0, 0), [body, *legs, voice("audio/enemy_strike.wav")])
    write("animators", "EnemyGuard", blend_machine("The guard's state machine: one blend on Blend (0 stand, 0.5 walk, "
                                                   "1 strike) of clips that move Model/Body and the legs; the strike "
                                                   "shows Model/Fx.", legged_clips(0.28, 25, 0.35, attack_len=0.6)))
    return {"_comment": "A horned guard that walks its patrolPoints on the navigation mesh, chases the player inside "
                        "detectionRange and kills at attackRange, at most once per attackCooldown. Stand it on the "
                        "mesh; set patrolPoints and target.",
            "name": "Guard", "id": "self", "tag": "Enemy",
            "components": [{"type": "FindPlayerTarget"},
                           {"type": "CapsuleCollider", "radius": 0.45, "height": 1.9, "direction": 1, "center": [0, 0.95, 0]},
                           {"type": "NavMeshAgent", "speed": 3.2, "angularSpeed": 360, "acceleration": 12},
                           {"type": "Animator", "controller": "animators/EnemyGuard.json"},
                           {"type": "EnemyControllerV2", "EnemyAnimation": "#self", "detectionRange": 8,
                            "attackRange": 2, "attackCooldown": 2},
                           presence("audio/enemy_steps.wav", 0.3), landing_shadow(0.55)],
            "children": [model]}


def shover():
    body = part("Body", MESH["ShoverBody"], "#E0741B", (0, 0.2, 0), children=[
        *eyes(0.6, 0.36, 0.22, 0.13),
        part("Plate", "builtin/Cube", "#5A2E0C", (0, 0.4, 0.51), scale=(1.1, 0.45, 0.04)),
        # A flat, pale cushion on the ram plate and no horns: it shoves, never kills.
        part("Bumper", MESH["Bumper"], "#F4F1E8", (0, 0.4, 0.53), (90, 0, 0), (1.05, 1, 0.62))])
    legs = [joint(f"Leg{s}", (x, 0.22, 0), [part("Hoof", "builtin/Cube", "#5A2E0C", (0, -0.1, 0), scale=(0.3, 0.24, 0.4))])
            for s, x in (("L", -0.35), ("R", 0.35))]
    model = joint("Model", (0, 0, 0), [body, *legs, voice("audio/enemy_shove.wav")])
    write("animators", "EnemyShover", bool_machine("The shover's state machine: Walk and Atack bools, as "
                                                   "EnemyController sets them; Attack rams forward and shows Model/Fx.",
                                                   legged_clips(0.2, 28, 0.4, attack_len=0.45), False))
    return {"_comment": "A ram that walks at the player inside distancePlayer and, at contact range, shoves them along "
                        "its forward axis (off ledges), again and again; it never kills. Stand it on the mesh; set Player.",
            "name": "Shover", "id": "self", "tag": "Enemy",
            "components": [{"type": "FindPlayerTarget"},
                           {"type": "CapsuleCollider", "radius": 0.55, "height": 1.2, "direction": 1, "center": [0, 0.6, 0]},
                           {"type": "SphereCollider", "isTrigger": True, "radius": 1.3, "center": [0, 0.6, 0]},
                           {"type": "NavMeshAgent", "speed": 3, "angularSpeed": 360, "acceleration": 12,
                            "stoppingDistance": 0.6},
                           {"type": "Animator", "controller": "animators/EnemyShover.json"},
                           {"type": "EnemyController", "EnemyAnimation": "#self", "navigationAgent": "#self",
                            "distancePlayer": 6, "distanceAtack": 1.3, "forceAttack": 450},
                           presence("audio/enemy_steps.wav", 0.35), landing_shadow(0.65)],
            "children": [model]}


TEMPLATES = {"EnemyWanderer": wanderer, "EnemyHunter": hunter, "EnemyFlyer": flyer, "EnemyHoverer": hoverer,
             "EnemyGuard": guard, "EnemyShover": shover}

if __name__ == "__main__":
    for name, make in TEMPLATES.items():
        write("templates", name, make())
    print("wrote", ", ".join(TEMPLATES), "with their state machines and", len(MESH), "meshes")
