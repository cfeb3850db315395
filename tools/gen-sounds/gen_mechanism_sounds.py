#!/usr/bin/env python3
"""Synthesizes the level mechanisms' sounds into assets/audio/: the jump pad, the
trampoline, the piston, the spike trap, and the loops of bubbling lava and lapping water.
Built from gen_sounds.py's pieces, with fixed seeds: the same bytes on every run."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_sounds import RATE, TAU, fade, highpass, lowpass, mix, noise, sweep, write  # noqa: E402


def jump_pad(rng):
    # a rising spring "boing" over a short air puff
    boing = sweep(0.45, 180, 720, "tri", attack=0.004, release=0.44, curve=1.6, vibrato=(18, 0.06))
    puff = lowpass(noise(0.18, rng, attack=0.002, release=0.17, curve=2.5), 1500)
    return mix((boing, 1.0, 0), (puff, 0.5, 0))


def trampoline(rng):
    # a stretched membrane: a low wobbling twang, softer than the pad
    twang = sweep(0.5, 140, 260, "sine", attack=0.003, release=0.49, curve=1.4, vibrato=(11, 0.12))
    thud = lowpass(noise(0.08, rng, attack=0.001, release=0.07, curve=3), 500)
    return mix((twang, 1.0, 0), (thud, 0.6, 0))


def piston(rng):
    # a pneumatic push: a dull knock and a hiss of air
    knock = sweep(0.12, 120, 55, "sine", attack=0.001, release=0.11, curve=2.5)
    hiss = highpass(noise(0.35, rng, attack=0.01, release=0.33, curve=2.0), 2500)
    return mix((knock, 1.0, 0), (hiss, 0.35, 0.02))


def spikes(rng):
    # metal blades sliding: a bright scrape
    scrape = highpass(noise(0.22, rng, attack=0.005, release=0.2, curve=1.5), 3500)
    ring = sweep(0.25, 2400, 2100, "tri", attack=0.002, release=0.24, curve=2.5)
    return mix((scrape, 0.8, 0), (ring, 0.25, 0))


def loop_of(seconds, voice):
    """A seamless loop: `voice(t, i)` summed over the loop, no fade at the seam."""
    n = int(seconds * RATE)
    return [voice(i / RATE, i) for i in range(n)]


def lava(rng):
    # slow thick bubbles over a low rumble; 4 s, looping
    seconds = 4.0
    n = int(seconds * RATE)
    out = lowpass([rng.uniform(-1, 1) for _ in range(n)], 180)
    out = [x * 0.8 for x in out]
    for _ in range(14):
        start = rng.uniform(0, seconds - 0.3)
        f = rng.uniform(90, 200)
        pop = sweep(0.25, f, f * 2.2, "sine", attack=0.01, release=0.24, curve=2.0)
        s = int(start * RATE)
        for i, x in enumerate(pop):
            out[(s + i) % n] += 0.6 * x
    return out


def water(rng):
    # lapping water: filtered noise that swells twice a loop; 4 s, looping
    seconds = 4.0
    base = lowpass([rng.uniform(-1, 1) for _ in range(int(seconds * RATE))], 900)
    return [x * (0.45 + 0.35 * math.sin(TAU * 0.5 * i / RATE) ** 2) for i, x in enumerate(base)]


def main():
    write("jump_pad.wav", fade(jump_pad(random.Random(21))))
    write("trampoline.wav", fade(trampoline(random.Random(22))))
    write("piston.wav", fade(piston(random.Random(23))))
    write("spikes.wav", fade(spikes(random.Random(24))))
    write("lava_loop.wav", lava(random.Random(25)), peak=0.5)
    write("water_loop.wav", water(random.Random(26)), peak=0.4)
    print("wrote the mechanism sounds")


if __name__ == "__main__":
    sys.exit(main())
