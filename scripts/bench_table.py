"""The one table of scripts/bench.sh, from the results folder it fills.

timings.json       Google Benchmark's output, medians of the repetitions
instructions.tsv   optional: <figure> <instructions per frame> (scripts/callgrind.sh)
pad.tsv            optional: <figure> <nanoseconds per call> (the Windows pad probe under Wine)
device.tsv         optional: the overlay on a real Direct3D 9 device under Wine, one row per case
                   (sim/device_bench): median microseconds of the plug-in's part of a frame, then
                   draw calls, state changes, state block captures and applies, locks per frame

Times are CPU time of the benchmark process (wall time on this shared machine also holds other
people's builds); start-up is wall time inside a fresh process. Exits 1 when a figure misses
its target, a frame allocated, a benchmark stopped on an error (its row says why) or there are
no timings at all.
"""
import json
import pathlib
import sys

FRAME_NS = 1e9 / 240
UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# (figure prefix, kind, limit): "frame" limits are shares of a 240 Hz frame, "ns" absolute.
TARGETS = [
    ("pipeline/", "frame", 0.001),
    ("host frame/", "frame", 0.005),
    ("scenes/rebuild", "ns", 2e6),
    ("path/resample", "ns", 2e6),
    ("start-up/", "ns", 20e6),
    ("texts/", "ns", 50e6),
    ("shot/build", "ns", 1e6),
    ("shot/evaluate", "ns", 500),
]
PER_FRAME = ("pipeline/", "host frame/", "whole frame/", "path/playback", "pad/", "shot/evaluate")
# With everything shown, the overlay's draw calls a frame on the real device.
DEVICE_DRAW_LIMIT = 10


def short(ns):
    for unit, scale in (("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.2f} {unit}"
    return f"{ns:.0f} ns"


def load_timings(folder):
    """Median rows by figure, and the figures that stopped on an error with their messages."""
    data = json.loads((folder / "timings.json").read_text())
    rows = {}
    errors = {}
    for b in data["benchmarks"]:
        name = b["run_name"].split("/iterations:")[0]
        if b.get("error_occurred"):
            errors[name] = b.get("error_message", "stopped on an error")
            continue
        if b.get("aggregate_name") != "median":
            continue
        scale = UNIT_NS[b["time_unit"]]
        manual = "manual_time" in b["run_name"]
        rows[name] = {
            "time": b["real_time"] * scale if manual else b["cpu_time"] * scale,
            "wall": b["real_time"] * scale,
            "allocs": b.get("allocs"),
            "draws": b.get("draws"),
        }
    return rows, errors


def load_tsv(path):
    if not path.exists():
        return {}
    pairs = (line.split("\t") for line in path.read_text().splitlines() if line.strip())
    return {name: float(value) for name, value in pairs}


def target_of(name, ns):
    for prefix, kind, limit in TARGETS:
        if name.startswith(prefix):
            if kind == "frame":
                return f"< {limit:.1%} frame", ns / FRAME_NS < limit
            return f"< {short(limit)}", ns < limit
    return "", True


def main(folder):
    folder = pathlib.Path(folder)
    if not (folder / "timings.json").exists():
        print(f"No timings in {folder}: the benchmark program wrote none")
        return 1
    rows, errors = load_timings(folder)
    instructions = load_tsv(folder / "instructions.tsv")
    for name, ns in load_tsv(folder / "pad.tsv").items():
        rows[name + " (Wine)"] = {"time": ns, "wall": ns, "allocs": None, "draws": None}

    header = ("figure", "median", "wall", "of 240 Hz frame", "allocs/frame", "instr/frame", "draws/frame", "target", "")
    table = [header]
    failed = []
    for name, row in rows.items():
        per_frame = name.startswith(PER_FRAME)
        share = f"{row['time'] / FRAME_NS:.4%}" if per_frame else ""
        allocs = row["allocs"]
        allocs_text = "" if allocs is None else f"{allocs:g}"
        instr = instructions.get(name)
        target, met = target_of(name, row["time"])
        if per_frame and allocs:
            met = False
        if not met:
            failed.append(name)
        table.append((name, short(row["time"]), short(row["wall"]), share, allocs_text,
                      "" if instr is None else f"{instr:.0f}", "" if row["draws"] is None else f"{row['draws']:.0f}",
                      target, "" if met else "MISSED"))

    for name, message in errors.items():
        failed.append(name)
        table.append((name, "", "", "", "", "", "", "", f"ERROR: {message}"))

    print_table(table)
    print(f"\nFrame budget: 240 Hz = {short(FRAME_NS)}. Medians of 5 repetitions; CPU time except start-up.")
    failed += print_device_table(folder)
    if failed:
        print("Missed: " + ", ".join(failed))
        return 1
    return 0


def print_table(table):
    """The first row is the header; names left-aligned, figures right-aligned."""
    widths = [max(len(r[i]) for r in table) for i in range(len(table[0]))]
    for i, r in enumerate(table):
        print("  ".join(cell.ljust(w) if c == 0 else cell.rjust(w) for c, (cell, w) in enumerate(zip(r, widths))).rstrip())
        if i == 0:
            print("  ".join("-" * w for w in widths))


def print_device_table(folder):
    """The device rows, when --device ran; returns the cases that missed their target."""
    path = folder / "device.tsv"
    if not path.exists():
        return []
    lines = [line.rstrip("\r").split("\t") for line in path.read_text().splitlines() if line.strip()]
    rows = [line for line in lines[1:] if len(line) == 6]
    if not rows:
        print("\nThe device bench printed nothing (see build/win32/host).")
        return ["device"]
    header = ("on the device (Wine)", "median", "of 240 Hz frame", "draws", "state changes", "state blocks",
              "locks", "target", "")
    table = [header]
    failed = []
    for name, micros, draws, states, blocks, locks in rows:
        ns = float(micros) * 1e3
        target, met = "", True
        if name.startswith("everything"):
            target = f"<= {DEVICE_DRAW_LIMIT} draws"
            met = float(draws) <= DEVICE_DRAW_LIMIT
        if not met:
            failed.append("device/" + name)
        table.append((name, short(ns), f"{ns / FRAME_NS:.2%}", draws, states, blocks, locks, target,
                      "" if met else "MISSED"))
    print()
    print_table(table)
    print("Device: the plug-in's part of a host frame on Direct3D 9 under Wine (Mesa, Xvfb), median of "
          "2,000 frames, performance counter; calls per frame counted at the device.")
    return failed


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
