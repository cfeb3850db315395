#!/usr/bin/env python3
"""Synthesizes the enemies' sounds into assets/audio/ with the helpers of gen_sounds.py:
the loops that tell where an enemy is (steps, a wasp's buzz, a saucer's hum) and the
sounds their attacks start with. Fixed seeds: a rebuild writes the same files."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_sounds import RATE, TAU, fade, lowpass, mix, noise, osc, sweep, write  # noqa: E402


def loop_fade(samples, seconds=0.01):
    """Soft joins at both ends, so a looping source does not click."""
    return fade(samples, fade_in=seconds, fade_out=seconds)


def steps(rng):
    # two heavy, muffled footfalls in 0.8 s
    thud = lambda f: mix((lowpass(noise(0.12, rng, release=0.1), 300), 0.8, 0),
                         (sweep(0.12, f, f * 0.6, "sine", release=0.1), 0.7, 0))
    body = mix((thud(90), 1.0, 0.0), (thud(80), 0.9, 0.4), (lowpass([0.0] * int(0.8 * RATE), 100), 0, 0))
    return loop_fade(body[: int(0.8 * RATE)])


def buzz(rng):
    # a wasp's wings: a rasping saw near 180 Hz, wobbling, exactly one second so it loops
    n = RATE
    out, p = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 180 + 12 * math.sin(TAU * 3 * t) + 5 * math.sin(TAU * 11 * t)
        p += f / RATE
        out.append(0.7 * osc("saw", p) + 0.3 * osc("square", p * 2))
    return loop_fade(lowpass(out, 2200))


def hum(rng):
    # a saucer: two close low tones beating, with a faint shimmer, 1.2 s
    n = int(1.2 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        out.append(0.6 * math.sin(TAU * 110 * t) + 0.4 * math.sin(TAU * 112.5 * t) +
                   0.12 * math.sin(TAU * 880 * t) * (0.5 + 0.5 * math.sin(TAU * 2.5 * t)))
    return loop_fade(out)


def grunt(rng):
    # the wanderer bumps: a short falling groan
    return fade(lowpass(mix((sweep(0.3, 160, 90, "saw", release=0.25), 0.8, 0),
                            (noise(0.15, rng, release=0.12), 0.2, 0)), 900))


def growl(rng):
    # the hunter: a rough, rising snarl
    base = sweep(0.5, 70, 110, "saw", attack=0.04, release=0.4, vibrato=(28, 0.12))
    return fade(lowpass(mix((base, 0.9, 0), (noise(0.5, rng, attack=0.05, release=0.4), 0.25, 0)), 1400))


def buzz_attack(rng):
    # the flyer dives: a buzz that rises sharply
    return fade(lowpass(sweep(0.35, 200, 520, "saw", release=0.3, vibrato=(40, 0.05)), 3000))


def zap(rng):
    # the saucer: a falling laser zap
    return fade(mix((sweep(0.3, 1600, 300, "square", release=0.28), 0.5, 0), (sweep(0.3, 800, 150, "sine"), 0.5, 0)))


def strike(rng):
    # the guard's kill: a heavy whoosh and a low clang
    whoosh = lowpass(noise(0.25, rng, attack=0.08, release=0.15), lambda i: 400 + 3000 * i / (0.25 * RATE))
    clang = mix((sweep(0.5, 220, 200, "tri", release=0.45), 0.6, 0), (sweep(0.5, 331, 300, "sine", release=0.4), 0.4, 0))
    return fade(mix((whoosh, 0.7, 0), (clang, 0.9, 0.18)))


def shove(rng):
    # the ram: a dull body blow with a puff of air
    blow = mix((sweep(0.2, 120, 55, "sine", release=0.18), 1.0, 0), (lowpass(noise(0.2, rng, release=0.15), 700), 0.6, 0))
    return fade(blow)


SOUNDS = {"enemy_steps.wav": steps, "enemy_buzz.wav": buzz, "enemy_hum.wav": hum, "enemy_grunt.wav": grunt,
          "enemy_growl.wav": growl, "enemy_buzz_attack.wav": buzz_attack, "enemy_zap.wav": zap,
          "enemy_strike.wav": strike, "enemy_shove.wav": shove}


def main():
    for i, (name, make) in enumerate(SOUNDS.items()):
        write(name, make(random.Random(500 + i)), peak=0.8)


if __name__ == "__main__":
    sys.exit(main())
