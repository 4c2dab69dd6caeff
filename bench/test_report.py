#!/usr/bin/env python3
"""Checks bench/report.py's verdict on small made-up results folders: a figure
holds its limit only by its value, baseline and limit, and an expected figure
printed without its limit fails the run. CTest runs it (tests/CMakeLists.txt).

The cases call the report in this process: an interpreter started for each of
them (its site packages read and imported anew) took most of this test's time,
and past its limit on a machine loaded by the whole suite at -j16. One case runs
the script as the runner does, for its exit status."""

import contextlib
import io
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
REPORT = HERE / "report.py"
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True  # nothing written into the source tree
import report  # noqa: E402  (beside this file, not installed)


def figure(figure_id, value, printed=None, **fields):
    """One figure line's object; `printed` is the pass flag the benchmark printed."""
    line = {"id": figure_id, "title": figure_id, "value": value, "unit": "ms", **fields}
    if printed is not None:
        line["pass"] = printed
    return line


# bench_openlatency expects one figure with a limit and none without: a small
# benchmark to hand the report.
DRAIN = "openlatency.median"


@contextlib.contextmanager
def results_folder(figures, bench="bench_openlatency"):
    """A results folder holding one benchmark's log of `figures`."""
    with tempfile.TemporaryDirectory() as folder:
        results = pathlib.Path(folder)
        (results / f"{bench}.log").write_text(
            "".join(f"@bench {json.dumps(f)}\n" for f in figures))
        (results / f"{bench}.time").write_text("1.5 20480\n0\n")
        yield results


def summary_of(results):
    return json.loads((results / "report.json").read_text())["short_of_limits"]


def run_report(figures, bench="bench_openlatency"):
    """The report's exit status and summary over a folder holding one benchmark's log."""
    with results_folder(figures, bench) as results:
        with contextlib.redirect_stdout(io.StringIO()):
            status = report.main([str(results)])
        return status, summary_of(results)


class ReportVerdict(unittest.TestCase):
    CASES = [
        # (what, figures, holds, words the summary must hold when it does not)
        ("a value under its limit", [figure(DRAIN, 20, limit=100, limit_on="value", printed=True)], True, None),
        ("a ratio under its limit", [figure(DRAIN, 30, baseline=20, limit=2, limit_on="ratio", printed=True)], True,
         None),
        ("a value limit and a ratio limit both held",
         [figure(DRAIN, 30, baseline=20, limit=100, limit_on="value", ratio_limit=2, printed=True)], True, None),
        ("the expected figure printed without its limit", [figure(DRAIN, 20)], False, "without its limit"),
        ("the expected figure never printed", [figure("openlatency.worst", 3)], False, "never printed"),
        ("a value over its limit printed as holding",
         [figure(DRAIN, 150, limit=100, limit_on="value", printed=True)], False, DRAIN),
        ("a ratio over its limit printed as holding",
         [figure(DRAIN, 50, baseline=20, ratio=1.0, limit=2, limit_on="ratio", printed=True)], False, DRAIN),
        ("a ratio limit over a value in budget printed as holding",
         [figure(DRAIN, 50, baseline=20, limit=100, limit_on="value", ratio_limit=2, printed=True)], False, DRAIN),
        ("a limit on the ratio without a baseline", [figure(DRAIN, 20, limit=2, limit_on="ratio", printed=True)],
         False, DRAIN),
        ("a limit that says not what it bounds", [figure(DRAIN, 20, limit=100, printed=True)], False, "neither"),
        ("a held limit printed as missed", [figure(DRAIN, 20, limit=100, limit_on="value", printed=False)], False,
         DRAIN),
    ]

    def test_verdict(self):
        for what, figures, holds, words in self.CASES:
            with self.subTest(what):
                status, summary = run_report(figures)
                self.assertEqual(status, 0 if holds else 1, summary)
                if holds:
                    self.assertEqual(summary, [])
                else:
                    self.assertTrue(any(words in line for line in summary), summary)

    def test_exit_status(self):
        """The runner reads the verdict from the script's exit status. Started as
        isolated and without site packages: the report needs the standard library
        alone."""
        for what, figures, status in [
            ("holds", [figure(DRAIN, 20, limit=100, limit_on="value", printed=True)], 0),
            ("short of its limit", [figure(DRAIN, 150, limit=100, limit_on="value", printed=True)], 1),
        ]:
            with self.subTest(what), results_folder(figures) as results:
                done = subprocess.run([sys.executable, "-I", "-S", str(REPORT), str(results)], capture_output=True,
                                      text=True, timeout=120)
                self.assertEqual(done.returncode, status, done.stdout + done.stderr)
                self.assertEqual(summary_of(results) == [], status == 0)


class SessionStopFigures(unittest.TestCase):
    """The stalls of leaving a playlist during a large write: the report expects
    all four, each held to 100 ms."""

    IDS = ["sessionstop.m3u.switch", "sessionstop.m3u.quit", "sessionstop.xtream.switch",
           "sessionstop.xtream.quit"]

    def figures(self, values):
        return [figure(figure_id, value, printed=value <= 100, limit=100, limit_on="value")
                for figure_id, value in zip(self.IDS, values)]

    def test_all_held(self):
        status, summary = run_report(self.figures([12, 30, 8, 9]), "bench_sessionstop")
        self.assertEqual((status, summary), (0, []))

    def test_one_over_its_limit(self):
        status, summary = run_report(self.figures([12, 30, 4100, 9]), "bench_sessionstop")
        self.assertEqual(status, 1)
        self.assertTrue(any("sessionstop.xtream.switch" in line for line in summary), summary)

    def test_one_never_printed(self):
        status, summary = run_report(self.figures([12, 30, 8]), "bench_sessionstop")
        self.assertEqual(status, 1)
        self.assertTrue(any("sessionstop.xtream.quit" in line and "never printed" in line for line in summary),
                        summary)


if __name__ == "__main__":
    unittest.main()
