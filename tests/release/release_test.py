"""The release archive: unpacked, it is the game's plug-in folder, and its DLL is the one the
tests ran. Run by CTest in the Windows build with the host folder and the key table tool."""
import argparse
import hashlib
import os
import re
import subprocess
import sys
import tempfile
import tomllib
import unittest
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ARGS = None


def make_release(host_dir, out_dir):
    return subprocess.run(
        [sys.executable, "-B", os.path.join(ROOT, "scripts", "make_release.py"), "--host-dir", host_dir,
         "--key-table", ARGS.key_table, "--runner", ARGS.runner, "--template",
         os.path.join(ROOT, "data", "release", "README.txt"), "--out-dir", out_dir],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, text=True)


class ReleaseArchive(unittest.TestCase):
    def test_unpacks_into_the_plugin_folder_with_the_tested_dll_and_the_key_table(self):
        with tempfile.TemporaryDirectory() as out:
            result = make_release(ARGS.host_dir, out)
            self.assertEqual(result.returncode, 0, result.stderr)
            archives = [f for f in os.listdir(out) if f.endswith(".zip")]
            self.assertEqual(len(archives), 1, os.listdir(out))
            self.assertRegex(archives[0], r"^Orvo-\d+\.\d+\.\d+\.\d+\.zip$")
            unpacked = os.path.join(out, "game")
            with zipfile.ZipFile(os.path.join(out, archives[0])) as archive:
                archive.extractall(unpacked)

            files = sorted(os.path.relpath(os.path.join(d, f), unpacked).replace(os.sep, "/")
                           for d, _, names in os.walk(unpacked) for f in names)
            for required in ["Plugins/Orvo.dll", "Plugins/Orvo/README.txt", "Plugins/Orvo/data/texts.toml",
                             "Plugins/Orvo/data/textures/banner.png", "Plugins/Orvo/data/sounds/heli1.wav"]:
                self.assertIn(required, files)
            strays = [f for f in files if f != "Plugins/Orvo.dll" and not f.startswith("Plugins/Orvo/")]
            self.assertEqual(strays, [])
            # Nothing the plug-in writes itself ships: the user's files stay the user's.
            for own in ["settings.ini", "hotkeys.toml", "camera_presets.dat", "logs", "backups"]:
                self.assertFalse(any(f.startswith("Plugins/Orvo/" + own) for f in files), own)

            def digest(path):
                with open(path, "rb") as f:
                    return hashlib.sha256(f.read()).hexdigest()

            shipped = os.path.join(unpacked, "Plugins", "Orvo.dll")
            self.assertEqual(digest(shipped), digest(os.path.join(ARGS.host_dir, "Plugins", "Orvo.dll")))
            with open(shipped, "rb") as f:
                image = f.read()
            pe = int.from_bytes(image[0x3C:0x40], "little")
            self.assertEqual(image[pe:pe + 4], b"PE\0\0")
            self.assertEqual(int.from_bytes(image[pe + 4:pe + 6], "little"), 0x14C, "a 32-bit x86 DLL")

            with open(os.path.join(unpacked, "Plugins", "Orvo", "README.txt"), encoding="utf-8") as f:
                readme = f.read()
            self.assertNotRegex(readme, r"@[A-Z_]+@")
            for line in ["F9  ", "[FreeCamera]", "[NextCamera]", "Shift + TAB", "RB + A", "D-pad up", "Start"]:
                self.assertIn(line, readme)
            self.check_guide(readme)

    def check_guide(self, readme):
        """The guide answers a player's questions in the game's own words."""
        flowing = " ".join(readme.split())
        with open(os.path.join(ROOT, "data", "texts.toml"), "rb") as f:
            texts = tomllib.load(f)
        for section in ["The ten cameras", "Shots: a camera move from your own keys", "Background sounds", "If something is wrong",
                        "There is no Orvo page in the game's menu", "A key does nothing", "The car is out of sight",
                        "Settings NOT saved", "Where the log is and what to send"]:
            self.assertIn(section, readme)

        # Each camera's line is the opening of its help page, with the camera's name.
        intros = [table["intro"] for name, table in texts.items()
                  if name.startswith("Page") and {"intro", "tip"} <= table.keys()]
        self.assertEqual(len(intros), 10)
        for intro in intros:
            self.assertIn(re.match(r"[^.:]*", intro).group(0), flowing)
        cameras = readme.split("The ten cameras")[1].split("Shots: a camera move")[0]
        self.assertEqual(len(re.findall(r"^  \S[^\n]* camera  ", cameras, re.M)), 10, cameras)

        # One way back to the game's camera, said as the notices and the tour say it.
        way_back = texts["Notices"]["freeCameraOn"].split("{key} ")[1].rstrip(".")
        self.assertIn(way_back, texts["Tutorial"]["pageEnableDisable"])
        self.assertIn("F7, the game's own camera key, " + way_back, flowing)
        self.assertIn("Back to the game's camera", readme)

        # Every command in the key table under its one name from the texts.
        names = texts["Commands"]
        listed = re.findall(r"^  \S.*?  (\S[^\[\n]*?)  \[(\w+)\]$", readme, re.M)
        self.assertGreater(len(listed), 15)
        for what, command in listed:
            self.assertEqual(what, names[command][0].upper() + names[command][1:], command)

        # Key names as a player knows them, and no setting's name from the settings file.
        self.assertIn("Backspace", readme)
        self.assertNotRegex(readme, r"\bBACK\b")
        with open(os.path.join(ROOT, "src", "settings", "settings_table.cpp"), encoding="utf-8") as f:
            setting_names = re.findall(r"^\s*(?:Flag|Whole|Number|Words|Text)\(\"(\w+)\"", f.read(), re.M)
        self.assertGreater(len(setting_names), 10)
        self.assertEqual([n for n in setting_names if re.search(r"\b%s\b" % n, readme)], [])

    def test_without_a_built_plugin_no_archive_is_written(self):
        with tempfile.TemporaryDirectory() as out:
            result = make_release(os.path.join(out, "no-host"), out)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("no plug-in", result.stderr)
            self.assertEqual([f for f in os.listdir(out) if f.endswith(".zip")], [])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--host-dir", required=True)
    parser.add_argument("--key-table", required=True)
    parser.add_argument("--runner", default="")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
