#!/usr/bin/env python3
"""Assembles the release archive from a built host folder.

The archive mirrors the game's plug-in folder: Plugins/Orvo.dll (byte for byte the DLL the
tests ran, checked by hash), Plugins/Orvo/data/ (texts, textures, sounds) and
Plugins/Orvo/README.txt, whose version, key table and list of cameras come from the key table
tool, which reads them from the product's own command table, cameras and texts.
"""
import argparse
import hashlib
import os
import re
import subprocess
import sys
import tempfile
import zipfile

# A fixed time for every entry: the same inputs give the same archive.
ENTRY_TIME = (2024, 1, 1, 0, 0, 0)
# What the plug-in cannot do without; anything else in the data folder ships too.
REQUIRED_DATA = [
    "texts.toml",
    "textures/banner.png", "textures/compass.png", "textures/logo.png", "textures/overlay.png",
    "sounds/crowd1.wav", "sounds/heli1.wav", "sounds/heli2.wav",
]


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def run_tool(runner, tool, *arguments):
    command = ([runner] if runner else []) + [tool, *arguments]
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        raise SystemExit("make_release: %s failed:\n%s" % (" ".join(command), result.stderr.decode(errors="replace")))
    return result.stdout.decode().replace("\r\n", "\n")


def user_readme(template_path, version, key_table, cameras):
    with open(template_path, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@VERSION@", version).replace("@KEY_TABLE@", key_table.rstrip("\n"))
    text = text.replace("@CAMERAS@", cameras.rstrip("\n"))
    leftover = re.findall(r"@[A-Z_]+@", text)
    if leftover:
        raise SystemExit("make_release: README template markers left: %s" % leftover)
    # Read with Notepad on Windows: CRLF line ends.
    return text.replace("\n", "\r\n").encode("utf-8")


def data_files(data_dir):
    found = []
    for folder, _, files in os.walk(data_dir):
        for name in files:
            found.append(os.path.relpath(os.path.join(folder, name), data_dir).replace(os.sep, "/"))
    return sorted(found)


def entry(archive, name, data):
    info = zipfile.ZipInfo(name, ENTRY_TIME)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = 0o644 << 16
    archive.writestr(info, data)


def build(host_dir, key_table_tool, runner, template, out_dir):
    dll_path = os.path.join(host_dir, "Plugins", "Orvo.dll")
    data_dir = os.path.join(host_dir, "Plugins", "Orvo", "data")
    if not os.path.isfile(dll_path):
        raise SystemExit("make_release: no plug-in at %s: build it first" % dll_path)
    missing = [f for f in REQUIRED_DATA if not os.path.isfile(os.path.join(data_dir, f))]
    if missing:
        raise SystemExit("make_release: data files missing in %s: %s" % (data_dir, ", ".join(missing)))

    version = run_tool(runner, key_table_tool, "--version").strip()
    key_table = run_tool(runner, key_table_tool, "--keys", os.path.join(data_dir, "texts.toml"))
    cameras = run_tool(runner, key_table_tool, "--cameras", os.path.join(data_dir, "texts.toml"))
    with open(dll_path, "rb") as f:
        dll = f.read()

    os.makedirs(out_dir, exist_ok=True)
    target = os.path.join(out_dir, "Orvo-%s.zip" % version)
    # Written beside the target and renamed, so a failed run leaves no half archive.
    handle, partial = tempfile.mkstemp(prefix=".Orvo-", suffix=".zip", dir=out_dir)
    os.close(handle)
    try:
        with zipfile.ZipFile(partial, "w") as archive:
            entry(archive, "Plugins/Orvo.dll", dll)
            for name in data_files(data_dir):
                with open(os.path.join(data_dir, name), "rb") as f:
                    entry(archive, "Plugins/Orvo/data/" + name, f.read())
            entry(archive, "Plugins/Orvo/README.txt", user_readme(template, version, key_table, cameras))
        with zipfile.ZipFile(partial) as archive:
            if sha256(archive.read("Plugins/Orvo.dll")) != sha256(dll):
                raise SystemExit("make_release: the archived DLL differs from %s" % dll_path)
        os.replace(partial, target)
    finally:
        if os.path.exists(partial):
            os.remove(partial)
    return target, sha256(dll)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host-dir", required=True, help="the built host folder (holds Plugins/)")
    parser.add_argument("--key-table", required=True, help="the key table tool")
    parser.add_argument("--runner", default="", help="what runs the tool (wine for the Windows build)")
    parser.add_argument("--template", required=True, help="the user README template")
    parser.add_argument("--out-dir", required=True)
    args = parser.parse_args()
    target, dll_hash = build(args.host_dir, args.key_table, args.runner, args.template, args.out_dir)
    print("release: %s" % target)
    print("release: Plugins/Orvo.dll sha256 %s" % dll_hash)


if __name__ == "__main__":
    sys.exit(main())
