"""Compares two folders of pictures pixel for pixel: every PNG of the reference folder against
the one of the same name in the other. Prints a line per picture and exits 1 when any differs
or is missing.

    python3 scripts/compare_pictures.py REFERENCE OTHER
"""
import pathlib
import sys

import cairo


def pixels(path):
    surface = cairo.ImageSurface.create_from_png(str(path))
    width, height, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = bytes(surface.get_data())
    # Colour only: the saved back buffer's alpha byte carries nothing.
    rows = [data[y * stride:y * stride + width * 4] for y in range(height)]
    return width, height, [bytes(b for i, b in enumerate(row) if i % 4 != 3) for row in rows]


def difference(reference, other):
    """None when the pictures are the same, else a line saying how they differ."""
    width, height, a = pixels(reference)
    other_width, other_height, b = pixels(other)
    if (width, height) != (other_width, other_height):
        return f"size {other_width} x {other_height} instead of {width} x {height}"
    count, largest, first = 0, 0, None
    for y, (row_a, row_b) in enumerate(zip(a, b)):
        if row_a == row_b:
            continue
        for x in range(width):
            pa, pb = row_a[x * 3:x * 3 + 3], row_b[x * 3:x * 3 + 3]
            if pa != pb:
                count += 1
                largest = max(largest, max(abs(p - q) for p, q in zip(pa, pb)))
                first = first or (x, y)
    if not count:
        return None
    return f"{count} pixels differ, by up to {largest}, the first at {first}"


def main(reference_folder, other_folder):
    reference_folder, other_folder = pathlib.Path(reference_folder), pathlib.Path(other_folder)
    names = sorted(p.name for p in reference_folder.glob("*.png"))
    if not names:
        print(f"no pictures in {reference_folder}")
        return 1
    failed = 0
    for name in names:
        other = other_folder / name
        verdict = "missing" if not other.exists() else difference(reference_folder / name, other)
        print(f"{name}: {verdict or 'identical'}")
        failed += verdict is not None
    print(f"{len(names) - failed} of {len(names)} pictures identical")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
