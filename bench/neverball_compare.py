#!/usr/bin/env python3
"""Side-by-side frame time, start-up and memory of the game against Neverball's title
screen, on this machine, under Xvfb at 1280x720 with Mesa's software renderer.

    bench/neverball_compare.py [--rounds 3] [--frames 400] [--scenes RenderTest,Level1]
                               [--game build/release/button-rush] [--install]

Each round runs every program once, one after the other, so both see the same load.
Frame times come from buffer swaps (the frametime shim, LD_PRELOAD); CPU time per frame
is the process's user + system time from the middle frame to the end (steadier than
wall time on a shared machine; a software renderer's threads count too). Printed: each
round's figures, then the medians of the rounds and the ratios game / Neverball.
Nothing here is asserted; the figures depend on the machine.

Needs xvfb-run and /usr/games/neverball (--install fetches both with apt-get); the
frame-time shim (bench/frametime/frametime.c) is compiled for each run.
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
TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User + system seconds of a live process and its threads, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICK
    except (OSError, IndexError, ValueError):
        return None


def count_lines(path):
    try:
        with open(path) as f:
            return sum(1 for _ in f)
    except OSError:
        return 0


def run_one(shim, frames, cmd, env_extra):
    """One run under the shim: first frame, load end, median and p95 frame, CPU per frame, peak RSS."""
    out = tempfile.mktemp(prefix="ft_", suffix=".txt")
    env = dict(os.environ, LD_PRELOAD=shim, FT_OUT=out, FT_FRAMES=str(frames), **env_extra)
    t0 = time.monotonic()
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # CPU time is sampled every few milliseconds with the clock the shim stamps frames with
    # (its file is written in blocks, so its line count lags); the frames between two
    # samples are counted from the stamps afterwards.
    samples = []
    while True:
        try:
            pid, status, ru = os.wait4(p.pid, os.WNOHANG)
        except ChildProcessError:
            break
        if pid == p.pid:
            break
        c = cpu_seconds(p.pid)
        if c is not None:
            samples.append((time.monotonic(), c))
        if time.monotonic() - t0 > 600:
            p.kill()
        time.sleep(0.005)
    with open(out) as f:
        ts = [float(x) for x in f]
    os.unlink(out)
    d = [b - a for a, b in zip(ts, ts[1:])]
    g = max(range(len(d)), key=lambda i: d[i]) if d else 0
    after = d[g + 1:] or d
    after = after[len(after) // 10:]
    # From the sample nearest after the middle frame to the last sample.
    cpu_per_frame = float("nan")
    if len(ts) > 2 and samples:
        middle = ts[len(ts) // 2]
        later = [x for x in samples if x[0] >= middle]
        if len(later) >= 2:
            (ta, ca), (tb, cb) = later[0], later[-1]
            frames_between = sum(1 for t in ts if ta < t <= tb)
            if frames_between > 0:
                cpu_per_frame = (cb - ca) / frames_between

    return {
        "first": ts[0] - t0,
        "loaded": ts[g + 1] - t0 if len(ts) > g + 1 else ts[-1] - t0,
        "median": statistics.median(after) * 1000,
        "p95": sorted(after)[int(len(after) * 0.95)] * 1000,
        "cpu": cpu_per_frame * 1000,
        "rss": ru.ru_maxrss / 1024,
        "rc": os.WEXITSTATUS(status) if os.WIFEXITED(status) else -1,
    }


def neverball_home():
    home = tempfile.mkdtemp(prefix="nb_home_")
    os.makedirs(os.path.join(home, ".neverball"))
    with open(os.path.join(home, ".neverball", "neverballrc"), "w") as f:
        f.write("width 1280\nheight 720\nvsync 0\nfullscreen 0\n")
    return home


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--frames", type=int, default=400)
    ap.add_argument("--scenes", default="RenderTest,Level1")
    ap.add_argument("--game", default=os.path.join(REPO, "build", "release", "button-rush"))
    ap.add_argument("--game-args", default="", help="more arguments for the game, e.g. a quality option")
    ap.add_argument("--no-neverball", action="store_true", help="only the game (no ratios)")
    ap.add_argument("--install", action="store_true", help="apt-get install xvfb and neverball when missing")
    ap.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    a = ap.parse_args()

    if not a.inner:
        missing = [t for t in ("xvfb-run",) if not shutil.which(t)]
        if not a.no_neverball and not os.path.exists("/usr/games/neverball"):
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
    scenes = [s for s in a.scenes.split(",") if s]
    data = tempfile.mkdtemp(prefix="br_bench_")
    programs = {}
    for s in scenes:
        programs[s] = ([a.game, "--data-dir", data, "--scene", s, "--width", "1280", "--height", "720"] +
                       a.game_args.split(), {})
    if not a.no_neverball:
        programs["Neverball"] = (["/usr/games/neverball"], {"HOME": neverball_home()})

    results = {name: [] for name in programs}
    for r in range(a.rounds):
        for name, (cmd, env) in programs.items():
            res = run_one(shim, a.frames, cmd, env)
            results[name].append(res)
            print(f"round {r + 1} {name:<12} first {res['first']:.3f} s  loaded {res['loaded']:.3f} s  "
                  f"frame {res['median']:.2f} ms (p95 {res['p95']:.2f})  cpu {res['cpu']:.1f} ms/frame  "
                  f"rss {res['rss']:.0f} MB  rc {res['rc']}", flush=True)

    med = {name: {k: statistics.median(x[k] for x in rs) for k in rs[0]} for name, rs in results.items()}
    print(f"\nmedians of {a.rounds} rounds")
    print(f"{'':<12} {'frame ms':>9} {'cpu ms':>8} {'first s':>8} {'loaded s':>9} {'rss MB':>7}"
          + ("" if a.no_neverball else f" {'frame x':>8} {'cpu x':>6} {'rss x':>6}"))
    nb = med.get("Neverball")
    for name, m in med.items():
        line = f"{name:<12} {m['median']:9.2f} {m['cpu']:8.1f} {m['first']:8.3f} {m['loaded']:9.3f} {m['rss']:7.0f}"
        if nb:
            line += f" {m['median'] / nb['median']:8.2f} {m['cpu'] / nb['cpu']:6.2f} {m['rss'] / nb['rss']:6.2f}"
        print(line)
    shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
