"""scripts/bench.sh and its table: a benchmark that stopped on an error, or a benchmark program
that failed, fails the run; a clean run passes.

Run from the repository root: python3 -m unittest discover -s tests/scripts -v
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))
import bench_table  # noqa: E402


def median(name, ns):
    return {"run_name": name, "aggregate_name": "median", "run_type": "aggregate",
            "real_time": ns, "cpu_time": ns, "time_unit": "ns", "allocs": 0}


GOOD = [median("pipeline/free", 300.0), median("settings/save", 60000.0)]
ERRORED = GOOD + [{"run_name": "pipeline/chase", "run_type": "iteration", "error_occurred": True,
                   "error_message": "the camera neither moved nor turned", "real_time": 0, "cpu_time": 0,
                   "time_unit": "ns"}]


def write_timings(folder, benchmarks):
    (pathlib.Path(folder) / "timings.json").write_text(json.dumps({"benchmarks": benchmarks}))


class TableTest(unittest.TestCase):
    def table(self, benchmarks):
        with tempfile.TemporaryDirectory() as folder:
            if benchmarks is not None:
                write_timings(folder, benchmarks)
            return bench_table.main(folder)

    def test_clean_timings_pass(self):
        self.assertEqual(self.table(GOOD), 0)

    def test_a_benchmark_that_stopped_on_an_error_fails(self):
        self.assertEqual(self.table(ERRORED), 1)

    def test_no_timings_fail(self):
        self.assertEqual(self.table(None), 1)


class ScriptTest(unittest.TestCase):
    """bench.sh run over a stand-in benchmark program that writes given timings and exits."""

    def run_script(self, benchmarks, program_exit):
        with tempfile.TemporaryDirectory() as folder:
            program = pathlib.Path(folder) / "program"
            program.write_text(textwrap.dedent(f"""\
                #!{sys.executable}
                import json, sys
                out = [a.split("=", 1)[1] for a in sys.argv if a.startswith("--benchmark_out=")][0]
                open(out, "w").write(json.dumps({{"benchmarks": {benchmarks!r}}}))
                sys.exit({program_exit})
                """))
            program.chmod(0o755)
            results = pathlib.Path(folder) / "results"
            done = subprocess.run(["bash", str(ROOT / "scripts" / "bench.sh"), "--program", str(program),
                                   "--results", str(results)], cwd=ROOT, capture_output=True, text=True)
            return done.returncode, done.stdout + done.stderr

    def test_a_clean_run_passes(self):
        code, output = self.run_script(GOOD, 0)
        self.assertEqual(code, 0, output)

    def test_an_errored_benchmark_fails_the_run_and_says_why(self):
        code, output = self.run_script(ERRORED, 0)
        self.assertNotEqual(code, 0, output)
        self.assertIn("the camera neither moved nor turned", output)

    def test_a_failing_benchmark_program_fails_the_run(self):
        code, output = self.run_script(GOOD, 3)
        self.assertNotEqual(code, 0, output)


if __name__ == "__main__":
    unittest.main()
