"""The comparison bench's arithmetic: the shim's stamps read back, the warm-up and stalls
left out of both wall and CPU time, incomplete runs told apart, medians of the rounds."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bench"))
from neverball_compare import complete, frame_figures, medians, parse_stamps, round_ratios  # noqa: E402


def stamps(walls, cpus, start=100.0):
    """Stamps of a run whose frames take these wall and CPU seconds, the first swap at `start`."""
    out, t, c = [(start, 0.5)], start, 0.5
    for w, u in zip(walls, cpus):
        t, c = t + w, c + u
        out.append((t, c))
    return out


class Stamps(unittest.TestCase):
    def test_lines_and_a_line_cut_by_a_kill(self):
        self.assertEqual(parse_stamps("1.5 0.25\n2.0 0.5\n2.5 0.7"), [(1.5, 0.25), (2.0, 0.5), (2.5, 0.7)])
        self.assertEqual(parse_stamps("1.5 0.25\n2.0 0.5\n2.5"), [(1.5, 0.25), (2.0, 0.5)])
        self.assertEqual(parse_stamps("1.5 0.25\n2.0 x\n\n"), [(1.5, 0.25)])
        self.assertEqual(parse_stamps(""), [])


class Figures(unittest.TestCase):
    def test_the_warm_up_is_left_out(self):
        # Two slow warm-up frames (0.5 s, 0.4 CPU-s), then ten of 20 ms wall and 30 ms CPU.
        s = stamps([0.5, 0.5] + [0.02] * 10, [0.4, 0.4] + [0.03] * 10)
        f = frame_figures(s, 99.0, 2, 0.5)
        self.assertAlmostEqual(f["first"], 1.0)
        self.assertEqual(f["frames"], 10)
        self.assertAlmostEqual(f["wall"], 20.0)
        self.assertAlmostEqual(f["cpu"], 30.0)
        self.assertEqual(f["stalls"], 0)

    def test_stalls_leave_wall_and_cpu_alike(self):
        cases = [
            # name, measured frames (wall s, cpu s), stalls, stall seconds, wall ms, cpu ms
            ("a stall of seconds", [(0.02, 0.03)] * 9 + [(4.0, 0.1)], 1, 4.0, 20.0, 30.0),
            ("two stalls", [(0.02, 0.03)] * 8 + [(1.0, 0.2), (2.0, 0.3)], 2, 3.0, 20.0, 30.0),
            # Slow but steady frames are frames, not stalls (the floor of --stall-ms).
            ("steady slow frames", [(0.3, 0.2)] * 10, 0, 0.0, 300.0, 200.0),
            # Under the floor even when ten times the median: a hiccup counts.
            ("a hiccup under the floor", [(0.02, 0.03)] * 9 + [(0.4, 0.03)], 0, 0.0, 58.0, 30.0),
        ]
        for name, frames, n, secs, wall, cpu in cases:
            with self.subTest(name):
                f = frame_figures(stamps([w for w, _ in frames], [c for _, c in frames]), 100.0, 0, 0.5)
                self.assertEqual(f["stalls"], n)
                self.assertAlmostEqual(f["stall_s"], secs)
                self.assertAlmostEqual(f["wall"], wall)
                self.assertAlmostEqual(f["cpu"], cpu)

    def test_incomplete_runs(self):
        self.assertIsNone(frame_figures([], 0.0, 2, 0.5))
        short = frame_figures(stamps([0.02] * 5, [0.03] * 5), 100.0, 2, 0.5)
        self.assertFalse(complete(short, 10))
        self.assertTrue(complete(short, 3))
        # Only warm-up frames: nothing measured.
        self.assertFalse(complete(frame_figures(stamps([0.02], [0.03]), 100.0, 2, 0.5), 0))


class Rounds(unittest.TestCase):
    def test_ratios_within_a_round_and_medians_over_rounds(self):
        nb = [{"wall": 20.0, "cpu": 200.0, "first": 0.5, "rss": 100.0},
              {"wall": 40.0, "cpu": 100.0, "first": 0.5, "rss": 100.0},
              {"wall": 30.0, "cpu": 300.0, "first": 1.0, "rss": 100.0}]
        game = [{"wall": 10.0, "cpu": 50.0, "first": 0.25, "rss": 120.0},
                {"wall": 10.0, "cpu": 50.0, "first": 0.25, "rss": 110.0},
                {"wall": 3.0, "cpu": 60.0, "first": 0.2, "rss": 100.0}]
        per_round = [round_ratios(g, n) for g, n in zip(game, nb)]
        self.assertEqual(per_round[0]["wall"], 0.5)
        m = medians(per_round)
        self.assertAlmostEqual(m["wall"], 0.25)  # of 0.5, 0.25, 0.1
        self.assertAlmostEqual(m["cpu"], 0.25)  # of 0.25, 0.5, 0.2
        self.assertAlmostEqual(m["first"], 0.5)
        self.assertAlmostEqual(m["rss"], 1.1)
        # A figure a round lacks is the median of the rounds that have it.
        self.assertEqual(medians([{"wall": 1.0}, {"wall": 3.0, "cpu": 2.0}]), {"wall": 2.0, "cpu": 2.0})


if __name__ == "__main__":
    unittest.main()
