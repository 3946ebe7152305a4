import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_includes.py"


class IncludeDirectionTest(unittest.TestCase):
    def check(self, files: dict[str, str]) -> subprocess.CompletedProcess:
        with tempfile.TemporaryDirectory() as folder:
            for name, text in files.items():
                path = pathlib.Path(folder, name)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            return subprocess.run([sys.executable, str(CHECKER), folder], capture_output=True, text=True)

    def test_includes_down_the_layers_pass(self):
        run = self.check({"camera/a.cpp": '#include "camera/b.h"\n#include "input/c.h"\n#include "support/d.h"\n',
                          "platform/win32/w.cpp": "#include <windows.h>\n"})
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_faults_are_named(self):
        cases = {
            "an include up a layer": ({"input/a.cpp": '#include "camera/view.h"\n'}, "input/a.cpp:1"),
            "a Windows header outside its backend": ({"platform/files.cpp": "#include <Windows.h>\n"},
                                                     "platform/files.cpp:1"),
            "a folder outside the layers": ({"extras/a.cpp": ""}, "extras/a.cpp"),
        }
        for case, (files, where) in cases.items():
            with self.subTest(case):
                run = self.check(files)
                self.assertEqual(run.returncode, 1)
                self.assertIn(where, run.stdout)


if __name__ == "__main__":
    unittest.main()
