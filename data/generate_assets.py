#!/usr/bin/env python3
"""Generate the plug-in's textures and sounds into a data folder.

    python3 data/generate_assets.py OUTDIR

writes OUTDIR/textures/{overlay,logo,compass,banner}.png and
OUTDIR/sounds/{heli1,heli2,crowd1}.wav. Pictures are drawn with pycairo in DejaVu Sans; the
output is the same, byte for byte, on every run.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when run from a build
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


def main(argv):
    if len(argv) != 2 or argv[1].startswith("-"):
        sys.stderr.write("usage: %s OUTDIR\n" % os.path.basename(argv[0]))
        return 2
    try:
        import cairo  # noqa: F401
    except ImportError:
        sys.stderr.write("generate_assets: pycairo is missing (Debian: python3-cairo, see scripts/install-deps.sh)\n")
        return 1
    import assetgen
    assetgen.build(argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
