#!/usr/bin/env python3
"""Every scene of the game beside Neverball's title screen, on this machine, under one
Xvfb at 1280x720 with Mesa's software renderer: wall and CPU time per frame, first frame
and peak RSS, as ratios game / Neverball, at the first-run options and with shadows on.

    bench/neverball_compare.py [--rounds 3] [--frames 120] [--warmup 30]
                               [--scenes Level1,Hub] [--modes first-run,shadows]
                               [--timeout 90] [--markdown FILE] [--install]

Each round runs Neverball's title once and then every scene in every mode, one program
after the other, so the round's Neverball run is the yardstick of every scene in it.
A run is `warmup + frames` buffer swaps; the frame-time shim (bench/frametime/frametime.c,
preloaded) stamps each swap with the wall clock and the process's CPU time (every
thread, so llvmpipe's rasteriser threads count), so the figures cover every measured
frame of the run, not a sample of it. A frame of more than --stall-ms and ten times the
run's median frame is a stall (Neverball's title sometimes hangs in llvmpipe for
seconds): stalls are left out of both the wall and the CPU time and reported. A program
that makes no frame for --timeout seconds is killed; a run without all its frames is
reported and left out. Ratios are taken within a round and their median over the rounds
is printed, and written as markdown with --markdown. Nothing is asserted.

Needs xvfb-run and /usr/games/neverball (--install fetches both with apt-get) and the
game built at build/release/button-rush (it finds its assets from there).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
GAME = os.path.join(REPO, "build", "release", "button-rush")
NEVERBALL = "/usr/games/neverball"
ALL_SCENES = [f"Level{i}" for i in range(1, 23)] + ["Hub", "Menu", "RenderTest"]
MODES = {"first-run": [], "shadows": ["--shadows", "2"]}
FIGURES = ("wall", "cpu", "first", "rss")


def parse_stamps(text):
    """The shim's lines as (wall s, cpu s) pairs; a line cut short by a kill is dropped."""
    stamps = []
    for line in text.splitlines():
        parts = line.split()
        if len(parts) != 2:
            continue
        try:
            stamps.append((float(parts[0]), float(parts[1])))
        except ValueError:
            continue
    return stamps


def frame_figures(stamps, start, warmup, stall_s):
    """Figures of one run from its stamps: the first swap after `start`, and over the frames
    after the first `warmup` swaps the wall and CPU milliseconds per frame with stalls (a
    frame over `stall_s` seconds and ten times the median) left out of both."""
    if not stamps:
        return None
    walls = [b[0] - a[0] for a, b in zip(stamps[warmup:], stamps[warmup + 1:])]
    cpus = [b[1] - a[1] for a, b in zip(stamps[warmup:], stamps[warmup + 1:])]
    fig = {"first": stamps[0][0] - start, "frames": len(walls), "stalls": 0, "stall_s": 0.0}
    if not walls:
        return fig
    limit = max(stall_s, 10 * statistics.median(walls))
    kept = [i for i, w in enumerate(walls) if w <= limit]
    fig["stalls"] = len(walls) - len(kept)
    fig["stall_s"] = sum(w for w in walls if w > limit)
    if kept:
        fig["wall"] = 1000 * sum(walls[i] for i in kept) / len(kept)
        fig["cpu"] = 1000 * sum(cpus[i] for i in kept) / len(kept)
        fig["median"] = 1000 * statistics.median(walls[i] for i in kept)
    return fig


def complete(fig, frames):
    return bool(fig) and fig["frames"] >= frames and "wall" in fig


def round_ratios(game, nb):
    """Game / Neverball for each figure of one round's two runs."""
    return {k: game[k] / nb[k] for k in FIGURES if nb.get(k)}


def medians(runs):
    """Median of each figure over the runs that have it."""
    keys = {k for r in runs for k in r}
    return {k: statistics.median(r[k] for r in runs if k in r) for k in keys}


def markdown(ratios, absolute, nb_runs, modes, rounds, note):
    """The table of ratios (medians over the rounds) and the figures behind them."""
    head = "| scene | " + " | ".join(f"{m}: frame × | CPU × | first × | RSS ×" for m in modes) + " |"
    lines = [head, "|---|" + "---|" * (4 * len(modes))]
    for scene in ratios:
        cells = []
        for m in modes:
            r = ratios[scene].get(m)
            cells += [f"{r[k]:.2f}" if r and k in r else "–" for k in FIGURES]
        lines.append(f"| {scene} | " + " | ".join(cells) + " |")
    lines += ["", "| scene | " + " | ".join(f"{m}: frame ms | CPU ms | first s | RSS MB" for m in modes) + " |",
              "|---|" + "---|" * (4 * len(modes))]
    for scene in absolute:
        cells = []
        for m in modes:
            a = absolute[scene].get(m)
            cells += [f"{a[k]:{f}}" if a and k in a else "–" for k, f in zip(FIGURES, (".1f", ".1f", ".3f", ".0f"))]
        lines.append(f"| {scene} | " + " | ".join(cells) + " |")
    nb = medians(nb_runs)
    stalls = ", ".join(f"{r['stalls']} ({r['stall_s']:.1f} s)" for r in nb_runs)
    lines += ["", f"Medians of {rounds} round(s). Neverball's title: {nb.get('wall', float('nan')):.1f} ms, "
              f"{nb.get('cpu', float('nan')):.1f} CPU-ms a frame, first frame {nb.get('first', float('nan')):.3f} s, "
              f"{nb.get('rss', float('nan')):.0f} MB; stalls left out per round: {stalls or 'none'}. {note}"]
    return "\n".join(lines) + "\n"


def run_one(shim, frames, cmd, env_extra, timeout):
    """One run under the shim: its stamps, peak RSS and exit code; killed when no frame comes for `timeout` s."""
    fd, out = tempfile.mkstemp(prefix="ft_", suffix=".txt")
    os.close(fd)
    env = dict(os.environ, LD_PRELOAD=shim, FT_OUT=out, FT_FRAMES=str(frames), **env_extra)
    start = time.monotonic()
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    last, size, killed = start, 0, False
    while True:
        pid, status, ru = os.wait4(p.pid, os.WNOHANG)
        if pid == p.pid:
            break
        now = time.monotonic()
        grown = os.path.getsize(out)
        if grown != size:
            last, size = now, grown
        if now - last > timeout and not killed:
            p.kill()
            killed = True
        time.sleep(0.02)
    with open(out) as f:
        stamps = parse_stamps(f.read())
    os.unlink(out)
    return start, stamps, ru.ru_maxrss / 1024, ("timeout" if killed else
                                                 os.WEXITSTATUS(status) if os.WIFEXITED(status) else -1)


def neverball_home():
    home = tempfile.mkdtemp(prefix="nb_home_")
    os.makedirs(os.path.join(home, ".neverball"))
    with open(os.path.join(home, ".neverball", "neverballrc"), "w") as f:
        f.write("width 1280\nheight 720\nvsync 0\nfullscreen 0\n")
    return home


def measure(a, shim, name, cmd, env):
    start, stamps, rss, rc = run_one(shim, a.warmup + a.frames + 1, cmd, env, a.timeout)
    fig = frame_figures(stamps, start, a.warmup, a.stall_ms / 1000) or {"frames": 0, "stalls": 0, "stall_s": 0.0}
    fig["rss"] = rss
    ok = complete(fig, a.frames)
    text = (f"{name:<24} frame {fig.get('wall', float('nan')):6.1f} ms (median {fig.get('median', float('nan')):5.1f})  "
            f"cpu {fig.get('cpu', float('nan')):6.1f} ms  first {fig.get('first', float('nan')):.3f} s  "
            f"rss {rss:4.0f} MB  stalls {fig['stalls']} ({fig['stall_s']:.1f} s)")
    print(text + ("" if ok else f"  INCOMPLETE: {fig['frames']} frames, rc {rc}"), flush=True)
    return fig if ok else None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--frames", type=int, default=120, help="measured frames a run (after the warm-up)")
    ap.add_argument("--warmup", type=int, default=30, help="frames left out at the start of a run")
    ap.add_argument("--scenes", default=",".join(ALL_SCENES))
    ap.add_argument("--modes", default=",".join(MODES), help="first-run (a fresh data folder), shadows (--shadows 2)")
    ap.add_argument("--timeout", type=float, default=90, help="seconds without a frame before a program is killed")
    ap.add_argument("--stall-ms", type=float, default=500, help="a frame longer than this (and 10x the median) is a stall")
    ap.add_argument("--game", default=GAME)
    ap.add_argument("--markdown", help="write the tables to this file")
    ap.add_argument("--install", action="store_true", help="apt-get install xvfb and neverball when missing")
    ap.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    a = ap.parse_args()
    modes = [m for m in a.modes.split(",") if m]
    scenes = [s for s in a.scenes.split(",") if s]
    bad = [m for m in modes if m not in MODES]
    if bad:
        sys.exit(f"unknown mode(s): {', '.join(bad)} (known: {', '.join(MODES)})")
    if not os.path.isfile(a.game):
        sys.exit(f"{a.game}: not found (build the release preset first)")

    if not a.inner:
        missing = [t for t in ("xvfb-run",) if not shutil.which(t)]
        if not os.path.exists(NEVERBALL):
            missing.append("neverball")
        if missing:
            if not a.install:
                sys.exit(f"missing: {', '.join(missing)} (run with --install, or apt-get install xvfb neverball)")
            subprocess.run(["apt-get", "install", "-y", "xvfb", "xauth", "neverball"], check=True)
        src = os.path.join(HERE, "frametime", "frametime.c")
        shim = os.path.join(tempfile.gettempdir(), f"frametime_{os.getpid()}.so")
        subprocess.run(["gcc", "-O2", "-shared", "-fPIC", src, "-o", shim, "-ldl"], check=True)
        os.environ["FT_SHIM"] = shim
        # One X server for the whole comparison, so every run sees the same display.
        rc = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", sys.executable, __file__, "--inner"] +
                            sys.argv[1:]).returncode
        os.unlink(shim)
        sys.exit(rc)

    shim = os.environ["FT_SHIM"]
    began = time.monotonic()
    nb_runs = []
    per_round = {s: {m: [] for m in modes} for s in scenes}  # ratios of each round
    absolute = {s: {m: [] for m in modes} for s in scenes}
    for r in range(a.rounds):
        print(f"round {r + 1}", flush=True)
        nb = None
        for _ in range(2):  # a second try when the title hangs past the timeout
            home = neverball_home()
            nb = measure(a, shim, "Neverball", [NEVERBALL], {"HOME": home})
            shutil.rmtree(home, ignore_errors=True)
            if nb:
                break
        if nb:
            nb_runs.append(nb)
        for s in scenes:
            for m in modes:
                data = tempfile.mkdtemp(prefix="br_bench_")  # a fresh data folder: the first-run options
                cmd = [a.game, "--data-dir", data, "--scene", s, "--width", "1280", "--height", "720"] + MODES[m]
                fig = measure(a, shim, f"{s} {m}", cmd, {})
                shutil.rmtree(data, ignore_errors=True)
                if fig:
                    absolute[s][m].append(fig)
                    if nb:
                        per_round[s][m].append(round_ratios(fig, nb))

    ratios = {s: {m: medians(per_round[s][m]) for m in modes if per_round[s][m]} for s in scenes}
    absolute_med = {s: {m: medians(absolute[s][m]) for m in modes if absolute[s][m]} for s in scenes}
    note = (f"{a.frames} frames a run after {a.warmup} of warm-up; {time.monotonic() - began:.0f} s in all; "
            f"load average at the end {os.getloadavg()[0]:.1f}.")
    table = markdown(ratios, absolute_med, nb_runs, modes, a.rounds, note)
    print("\n" + table)
    if a.markdown:
        with open(a.markdown, "w") as f:
            f.write(table)


if __name__ == "__main__":
    main()
