#!/usr/bin/env python3
"""Fails on an include that runs back up the house, or a Windows header outside its backend.

Each folder of src/ may include itself and the folders before it in LAYERS, nothing after.
"""
import pathlib
import re
import sys

LAYERS = ["platform", "support", "host_contract", "settings", "input", "camera", "overlay", "host"]
WINDOWS_HEADERS = re.compile(r"#include\s*<(windows|d3d9|d3dx9|xinput|mmsystem|shlwapi|winuser|dinput)[^>]*>",
                             re.IGNORECASE)
PROJECT_INCLUDE = re.compile(r'#include\s*"([a-z_]+)/')


def faults(src: pathlib.Path) -> list[str]:
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src)
        folder = relative.parts[0]
        if folder not in LAYERS:
            found.append(f"{relative}: folder {folder} has no place in the layers")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            included = PROJECT_INCLUDE.match(line.strip())
            if included and included.group(1) in LAYERS and \
                    LAYERS.index(included.group(1)) > LAYERS.index(folder):
                found.append(f"{relative}:{number}: {folder} includes {included.group(1)}, a layer above it")
            if WINDOWS_HEADERS.match(line.strip()) and relative.parts[:2] != ("platform", "win32"):
                found.append(f"{relative}:{number}: Windows header outside src/platform/win32")
    return found


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    found = faults(src)
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
