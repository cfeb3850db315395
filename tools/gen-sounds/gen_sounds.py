#!/usr/bin/env python3
"""Synthesizes the game's sound effects and level music into assets/audio/.

Python 3 standard library only; every random choice comes from fixed seeds, so a
rebuild writes the same files byte for byte. 16-bit mono PCM at 44.1 kHz.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
TAU = 2 * math.pi
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "audio")


# ----------------------------------------------------------------------------- basics

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def note_hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def envelope(n, attack, release, hold_level=1.0, curve=2.0):
    """Attack ramp, then an exponential-ish fall to silence over the rest."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    env = []
    for i in range(n):
        if i < a:
            env.append(i / a)
        else:
            k = min(1.0, (i - a) / r)
            env.append(hold_level * (1 - k) ** curve)
    return env


def osc(kind, phase):
    """One sample of a waveform at `phase` (cycles)."""
    p = phase % 1.0
    if kind == "sine":
        return math.sin(TAU * p)
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "pulse":  # a quarter duty cycle, centred so it carries no offset
        return 1.5 if p < 0.25 else -0.5
    if kind == "saw":
        return 2 * p - 1
    if kind == "tri":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    raise ValueError(kind)


def sweep(seconds, f0, f1, kind="sine", attack=0.005, release=None, curve=2.0, vibrato=(0, 0), exp=True):
    """A tone gliding from f0 to f1 (exponentially by default) with an envelope."""
    n = int(seconds * RATE)
    env = envelope(n, attack, release if release is not None else seconds - attack, curve=curve)
    out, phase = [], 0.0
    vib_rate, vib_depth = vibrato
    for i in range(n):
        t = i / n
        f = f0 * (f1 / f0) ** t if exp else f0 + (f1 - f0) * t
        if vib_depth:
            f *= 1 + vib_depth * math.sin(TAU * vib_rate * i / RATE)
        phase += f / RATE
        out.append(osc(kind, phase) * env[i])
    return out


def noise(seconds, rng, attack=0.002, release=None, curve=2.0):
    n = int(seconds * RATE)
    env = envelope(n, attack, release if release is not None else seconds, curve=curve)
    return [rng.uniform(-1, 1) * env[i] for i in range(n)]


def lowpass(samples, cutoff_hz):
    """One-pole low-pass; cutoff may be a number or a function of the sample index."""
    out, y = [], 0.0
    for i, x in enumerate(samples):
        c = cutoff_hz(i) if callable(cutoff_hz) else cutoff_hz
        a = 1 - math.exp(-TAU * c / RATE)
        y += (x - y) * a
        out.append(y)
    return out


def highpass(samples, cutoff_hz):
    low = lowpass(samples, cutoff_hz)
    return [x - l for x, l in zip(samples, low)]


def mix(*layers):
    """Sums (samples, gain, offset_seconds) layers into one buffer."""
    length = max(int(off * RATE) + len(s) for s, g, off in layers)
    out = [0.0] * length
    for s, g, off in layers:
        o = int(off * RATE)
        for i, x in enumerate(s):
            out[o + i] += x * g
    return out


def bell(freq, seconds, partials=((1, 1.0), (2.76, 0.4), (5.4, 0.2), (8.93, 0.08)), attack=0.002):
    """Additive bell: inharmonic partials, the higher ones dying faster."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for ratio, amp in partials:
        f = freq * ratio
        if f >= RATE / 2:
            continue
        decay = seconds / (1 + ratio * 0.6)
        for i in range(n):
            t = i / RATE
            a = min(1.0, t / attack) * math.exp(-t / decay * 3)
            out[i] += amp * a * math.sin(TAU * f * t)
    return out


def normalize(samples, peak=0.89):
    top = max(1e-9, max(abs(x) for x in samples))
    return [x * peak / top for x in samples]


def fade(samples, fade_in=0.002, fade_out=0.01):
    n = len(samples)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def write(name, samples, peak=0.89):
    path = os.path.join(OUT, name)
    data = normalize(samples, peak)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767))))) for x in data)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{name:24s} {len(data) / RATE:6.2f} s")


# ----------------------------------------------------------------------------- jumps
# Two takes per character, each a short rising sound in the character's own timbre.

def jump_pip(take, rng):
    # the robot: a square-wave blip stepping up like a little arpeggio
    f = (330, 392)[take]
    steps = [sweep(0.06, f * r, f * r * 1.06, "pulse", attack=0.002, release=0.06, curve=1.2) for r in (1, 1.5, 2)]
    body = mix(*[(s, 1.0, i * 0.055) for i, s in enumerate(steps)])
    return lowpass(fade(body, fade_out=0.03), 6000)


def jump_rosa(take, rng):
    # the fox: a quick, bright yip gliding up, with a fast vibrato
    f0, f1 = ((620, 1250), (700, 1400))[take]
    tone = sweep(0.18, f0, f1, "tri", attack=0.01, release=0.17, curve=1.6, vibrato=(28, 0.03))
    over = sweep(0.18, f0 * 2, f1 * 2, "sine", attack=0.01, release=0.12, curve=2.5)
    return mix((tone, 1.0, 0), (over, 0.25, 0))


def jump_moss(take, rng):
    # the old turtle: a low, soft "hup" with a breath of noise
    f0, f1 = ((150, 240), (135, 220))[take]
    tone = sweep(0.28, f0, f1, "tri", attack=0.03, release=0.25, curve=1.8)
    breath = lowpass(noise(0.2, rng, attack=0.01, release=0.19), 900)
    return mix((tone, 1.0, 0), (breath, 0.35, 0))


def jump_ember(take, rng):
    # the lava golem: a rumbling low saw with crackles of embers
    f0, f1 = ((85, 170), (95, 190))[take]
    rumble = lowpass(sweep(0.3, f0, f1, "saw", attack=0.01, release=0.29, curve=1.4), 700)
    crackle = [0.0] * len(rumble)
    for _ in range(10 + take * 3):
        at = rng.randrange(0, len(crackle) - 400)
        amp = rng.uniform(0.4, 1.0)
        for i in range(300):
            crackle[at + i] += amp * rng.uniform(-1, 1) * (1 - i / 300) ** 3
    return mix((rumble, 1.0, 0), (highpass(crackle, 2000), 0.5, 0))


def jump_nimbus(take, rng):
    # the cloud: an airy whoosh under a bubbly, wobbling sine
    f0, f1 = ((480, 1050), (540, 1150))[take]
    bubble = sweep(0.24, f0, f1, "sine", attack=0.02, release=0.22, curve=1.5, vibrato=(14, 0.06))
    air = noise(0.26, rng, attack=0.05, release=0.21, curve=1.5)
    air = lowpass(highpass(air, 600), lambda i: 1500 + 3000 * i / len(air))
    return mix((bubble, 1.0, 0), (air, 0.55, 0))


def jump_nova(take, rng):
    # the astronaut: a short thruster burst and a synth chirp
    f0, f1 = ((400, 760), (450, 820))[take]
    thrust = noise(0.3, rng, attack=0.005, release=0.29, curve=1.3)
    thrust = lowpass(thrust, lambda i: 2500 - 2000 * i / len(thrust))
    n = int(0.22 * RATE)
    env = envelope(n, 0.005, 0.21, curve=1.7)
    chirp, phase = [], 0.0
    for i in range(n):
        f = f0 * (f1 / f0) ** (i / n)
        phase += f / RATE
        mod = math.sin(TAU * phase * 2.0) * 1.5
        chirp.append(math.sin(TAU * phase + mod) * env[i])
    return mix((thrust, 0.7, 0), (chirp, 0.6, 0.01))


JUMPS = [jump_pip, jump_rosa, jump_moss, jump_ember, jump_nimbus, jump_nova]
# Peak levels that make the six sound about as loud (a pulse wave is dense).
JUMP_PEAKS = [0.6, 0.85, 0.85, 0.85, 0.8, 0.85]


# ----------------------------------------------------------------------------- effects

def land(rng):
    thump = sweep(0.2, 120, 45, "sine", attack=0.002, release=0.19, curve=2.5)
    dust = lowpass(noise(0.12, rng, attack=0.001, release=0.11, curve=3), 1200)
    return mix((thump, 1.0, 0), (dust, 0.45, 0))


def button_press(rng):
    # a click, then a two-note chime up a fifth
    click = highpass(noise(0.012, rng, attack=0.0005, release=0.011, curve=3), 3000)
    a = bell(note_hz("E6"), 0.5)
    b = bell(note_hz("B6"), 0.6)
    return mix((click, 0.4, 0), (a, 0.8, 0.005), (b, 0.8, 0.09))


def level_complete(rng):
    # a rising arpeggio over a held major chord, capped by a bright bell
    layers = []
    for i, n in enumerate(["C5", "E5", "G5", "C6", "E6", "G6"]):
        tone = sweep(0.35, note_hz(n), note_hz(n), "tri", attack=0.005, release=0.34, curve=1.5)
        layers.append((tone, 0.5, i * 0.09))
    for n in ["C4", "E4", "G4", "C5"]:
        pad = sweep(1.6, note_hz(n), note_hz(n), "saw", attack=0.05, release=1.5, curve=1.4)
        layers.append((lowpass(pad, 1800), 0.18, 0.55))
    layers.append((bell(note_hz("C7"), 1.4), 0.45, 0.55))
    layers.append((sweep(0.9, note_hz("C3"), note_hz("C3"), "tri", attack=0.01, release=0.85), 0.5, 0.55))
    return fade(mix(*layers), fade_out=0.2)


def game_over(rng):
    # a slow fall of a minor line with a wobble, ending on a low dark chord
    layers = []
    for i, n in enumerate(["G4", "F#4", "F4", "E4"]):
        length = 0.28 if i < 3 else 1.0
        tone = sweep(length, note_hz(n), note_hz(n) * (0.94 if i == 3 else 1), "square", attack=0.01,
                     release=length, curve=1.2, vibrato=(6, 0.012 if i == 3 else 0))
        layers.append((lowpass(tone, 2200), 0.35, i * 0.3))
    for n in ["E2", "B2", "E3", "G3"]:
        pad = sweep(1.2, note_hz(n), note_hz(n), "saw", attack=0.02, release=1.15, curve=1.6)
        layers.append((lowpass(pad, 900), 0.22, 0.9))
    return fade(mix(*layers), fade_out=0.15)


def ui_click(rng):
    tick = sweep(0.035, 2200, 1400, "sine", attack=0.0005, release=0.034, curve=3)
    snap = highpass(noise(0.01, rng, attack=0.0003, release=0.009, curve=3), 4000)
    return mix((tick, 1.0, 0), (snap, 0.35, 0))


def platform_move(rng):
    # a geared motor: a low hum with a rattle of teeth, rising in and falling out
    seconds = 1.2
    n = int(seconds * RATE)
    out, p1, p2 = [], 0.0, 0.0
    grit = lowpass([rng.uniform(-1, 1) for _ in range(n)], 1800)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.15) * min(1.0, (seconds - t) / 0.25)
        f = 70 + 8 * math.sin(TAU * 1.5 * t)
        p1 += f / RATE
        p2 += 2.02 * f / RATE
        hum = 0.6 * osc("saw", p1) + 0.3 * osc("tri", p2)
        teeth = 0.5 + 0.5 * math.sin(TAU * 24 * t)
        out.append(env * (hum * 0.8 + grit[i] * teeth * 0.5))
    return lowpass(out, 2500)


# ----------------------------------------------------------------------------- music
# A calm loop: eight bars at 80 beats a minute (24 s). Every voice is written into a
# ring of exactly the loop's length, so the tails of the last bar sound over the
# first one and the loop joins without a click.

BPM = 80
BEAT = 60 / BPM
BARS = 8
LOOP = int(BARS * 4 * BEAT * RATE)

CHORDS = [  # (bass root, chord tones) per bar
    ("C2", ["C4", "E4", "G4", "B4"]),
    ("A1", ["A3", "C4", "E4", "G4"]),
    ("F2", ["F3", "A3", "C4", "E4"]),
    ("G2", ["G3", "B3", "D4", "F4"]),
    ("C2", ["C4", "E4", "G4", "D5"]),
    ("E2", ["E3", "G3", "B3", "D4"]),
    ("F2", ["F3", "A3", "C4", "E4"]),
    ("G2", ["G3", "B3", "D4", "F4"]),
]


def ring_add(ring, start_s, samples, gain):
    o = int(start_s * RATE)
    for i, x in enumerate(samples):
        ring[(o + i) % LOOP] += x * gain


def pad_voice(freq, seconds, rng):
    """Two detuned soft saws through a gentle low-pass, slow attack and release."""
    n = int(seconds * RATE)
    out, p1, p2 = [], rng.random(), rng.random()
    attack, release = 0.6, 1.2
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * (1.0 if t < seconds - release else max(0.0, (seconds - t) / release))
        p1 += freq * 1.003 / RATE
        p2 += freq * 0.997 / RATE
        out.append(env * (osc("saw", p1) + osc("saw", p2)) * 0.5)
    return lowpass(out, 1100)


def pluck(freq, seconds, brightness=3000):
    """A soft plucked tone (triangle with a quick decay)."""
    n = int(seconds * RATE)
    out, p = [], 0.0
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.004) * math.exp(-t * 5.5)
        p += freq / RATE
        out.append(env * (0.7 * osc("tri", p) + 0.3 * math.sin(TAU * p * 2)))
    return lowpass(out, brightness)


def lead_note(freq, seconds):
    """The soft lead: a sine with a hint of second harmonic and a slow vibrato."""
    n = int(seconds * RATE)
    out, p = [], 0.0
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.04) * math.exp(-t * 1.2) * min(1.0, (seconds - t) / 0.08)
        vib = 1 + 0.004 * math.sin(TAU * 5 * t) * min(1.0, t / 0.3)
        p += freq * vib / RATE
        out.append(max(0.0, env) * (math.sin(TAU * p) + 0.15 * math.sin(TAU * 2 * p)))
    return out


def music(rng):
    ring = [0.0] * LOOP
    bar = 4 * BEAT
    for b, (root, tones) in enumerate(CHORDS):
        start = b * bar
        # pad: the chord held over the bar, its release running into the next
        for n in tones:
            ring_add(ring, start, pad_voice(note_hz(n), bar + 0.8, rng), 0.075)
        # bass: root on beat one, fifth on beat three, a passing note before the next bar
        r = note_hz(root)
        ring_add(ring, start, pluck(r, BEAT * 1.8, 900), 0.5)
        ring_add(ring, start + 2 * BEAT, pluck(r * 1.5, BEAT * 1.3, 900), 0.38)
        ring_add(ring, start + 3.5 * BEAT, pluck(r * 2, BEAT * 0.5, 900), 0.25)
        # arpeggio: chord tones an octave up on every eighth, quiet
        for k in range(8):
            n = tones[(k * 2 + b) % len(tones)]
            ring_add(ring, start + k * BEAT / 2, pluck(note_hz(n) * 2, 0.5, 2500), 0.05)
    # lead: a gentle pentatonic line, two phrases, resting in between
    scale = ["C5", "D5", "E5", "G5", "A5", "C6"]
    rhythm = [1, 0.5, 0.5, 1, 1, 1.5, 0.5, 2]  # beats; sums to 8 (two bars)
    idx = 2
    for phrase in range(4):
        if phrase % 2 == 1 and rng.random() < 0.5:
            continue
        t = phrase * 2 * bar
        for d in rhythm:
            idx = max(0, min(len(scale) - 1, idx + rng.choice([-2, -1, -1, 0, 1, 1, 2])))
            ring_add(ring, t, lead_note(note_hz(scale[idx]), d * BEAT * 0.95), 0.16)
            t += d * BEAT
    # a soft shaker on every eighth, accented on the beat
    for k in range(BARS * 8):
        hit = highpass(noise(0.05, rng, attack=0.002, release=0.048, curve=3), 6000)
        ring_add(ring, k * BEAT / 2, hit, 0.05 if k % 2 == 0 else 0.03)
    return ring


# ----------------------------------------------------------------------------- main

def main():
    os.makedirs(OUT, exist_ok=True)
    for cid, fn in enumerate(JUMPS):
        for take, suffix in enumerate("ab"):
            rng = random.Random(1000 + cid * 10 + take)
            write(f"jump_{cid}_{suffix}.wav", fade(fn(take, rng)), peak=JUMP_PEAKS[cid])
    write("land.wav", fade(land(random.Random(2))))
    write("button_press.wav", fade(button_press(random.Random(3))))
    write("level_complete.wav", level_complete(random.Random(4)))
    write("game_over.wav", game_over(random.Random(5)))
    write("ui_click.wav", fade(ui_click(random.Random(6)), fade_out=0.005))
    write("platform_move.wav", platform_move(random.Random(7)))
    write("music_level.wav", music(random.Random(8)), peak=0.7)
    total = sum(os.path.getsize(os.path.join(OUT, f)) for f in os.listdir(OUT) if f.endswith(".wav"))
    print(f"total {total / 1e6:.2f} MB in {os.path.normpath(OUT)}")


if __name__ == "__main__":
    sys.exit(main())
