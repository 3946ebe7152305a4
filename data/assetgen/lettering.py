"""Our own stroke typeface: capitals drawn as round-capped polylines with filleted corners.

Glyph space: cap height 1, y grows downwards (0 = cap line, 1 = baseline). A vertex may carry
its own corner radius as a third value (0 = sharp); others use the glyph's default radius.
"""

import math

from .raster import UNION

DEFAULT_RADIUS = 0.24
SPACE = 0.42


def _glyph(ch, w):
    """Strokes of one capital at advance width w; (width, [(closed, points), ...])."""
    h = 0.5
    strokes = {
        "A": [(False, [(0, 1), (w / 2, 0, 0), (w, 1)]), (False, [(w * 0.2, 0.64), (w * 0.8, 0.64)])],
        "B": [(False, [(0, 0), (0, 1)]),
              (False, [(0, 0), (w * 0.88, 0, 0.2), (w * 0.88, 0.47, 0.2), (0, 0.47)]),
              (False, [(0, 0.47), (w, 0.47, 0.22), (w, 1, 0.22), (0, 1)])],
        "C": [(False, [(w, 0), (0, 0), (0, 1), (w, 1)])],
        "D": [(True, [(0, 0, 0), (w, 0, 0.34), (w, 1, 0.34), (0, 1, 0)])],
        "E": [(False, [(w, 0), (0, 0, 0), (0, 1, 0), (w, 1)]), (False, [(0, h), (w * 0.8, h)])],
        "F": [(False, [(w, 0), (0, 0, 0), (0, 1)]), (False, [(0, h), (w * 0.8, h)])],
        "G": [(False, [(w, 0), (0, 0), (0, 1), (w, 1, 0.2), (w, 0.54, 0), (w * 0.5, 0.54)])],
        "H": [(False, [(0, 0), (0, 1)]), (False, [(w, 0), (w, 1)]), (False, [(0, h), (w, h)])],
        "I": [(False, [(0, 0), (0, 1)])],
        "J": [(False, [(w, 0), (w, 1), (0, 1), (0, 0.7)])],
        "K": [(False, [(0, 0), (0, 1)]), (False, [(w, 0), (0, 0.56)]), (False, [(w * 0.3, 0.4), (w, 1)])],
        "L": [(False, [(0, 0), (0, 1, 0), (w, 1)])],
        "M": [(False, [(0, 1), (0, 0, 0), (w / 2, 0.62, 0), (w, 0, 0), (w, 1)])],
        "N": [(False, [(0, 1), (0, 0, 0), (w, 1, 0), (w, 0)])],
        "O": [(True, [(0, 0), (w, 0), (w, 1), (0, 1)])],
        "P": [(False, [(0, 1), (0, 0, 0), (w, 0, 0.22), (w, 0.56, 0.22), (0, 0.56)])],
        "R": [(False, [(0, 1), (0, 0, 0), (w, 0, 0.22), (w, 0.54, 0.22), (0, 0.54)]),
              (False, [(w * 0.48, 0.54), (w, 1)])],
        "S": [(False, [(w, 0), (0, 0, 0.22), (0, h, 0.22), (w, h, 0.22), (w, 1, 0.22), (0, 1)])],
        "T": [(False, [(0, 0), (w, 0)]), (False, [(w / 2, 0), (w / 2, 1)])],
        "U": [(False, [(0, 0), (0, 1), (w, 1), (w, 0)])],
        "V": [(False, [(0, 0), (w / 2, 1, 0), (w, 0)])],
        "W": [(False, [(0, 0), (w * 0.25, 1, 0), (w / 2, 0.36, 0), (w * 0.75, 1, 0), (w, 0)])],
        "X": [(False, [(0, 0), (w, 1)]), (False, [(w, 0), (0, 1)])],
        "Y": [(False, [(0, 0), (w / 2, 0.52, 0), (w, 0)]), (False, [(w / 2, 0.52), (w / 2, 1)])],
        "Z": [(False, [(0, 0), (w, 0, 0), (0, 1, 0), (w, 1)])],
        "-": [(False, [(0, h), (w, h)])],
        ".": [(False, [(0, 1), (0, 1)])],
        "\u00b7": [(False, [(0, h), (0, h)])],
    }
    return strokes[ch]


_WIDTHS = {"I": 0.0, "M": 0.86, "W": 1.02, "-": 0.34, ".": 0.0, "\u00b7": 0.0, "A": 0.74, "V": 0.74}


def glyph(ch, width=None, radius=DEFAULT_RADIUS):
    w = width if width is not None else _WIDTHS.get(ch, 0.66)
    return w, radius, _glyph(ch, w)


def _fillet(prev, corner, nxt, radius, out):
    """Append the rounded corner at `corner` (points of the arc) to out."""
    px, py = corner[0], corner[1]
    ax, ay = px - prev[0], py - prev[1]
    bx, by = nxt[0] - px, nxt[1] - py
    la, lb = math.hypot(ax, ay), math.hypot(bx, by)
    if radius <= 0.0 or la == 0.0 or lb == 0.0:
        out.append((px, py))
        return
    ax, ay, bx, by = ax / la, ay / la, bx / lb, by / lb
    turn = math.acos(max(-1.0, min(1.0, ax * bx + ay * by)))
    if turn < 0.02:
        out.append((px, py))
        return
    t = radius * math.tan(turn / 2.0)
    limit = min(la, lb) / 2.0
    if t > limit:
        t = limit
        radius = t / math.tan(turn / 2.0)
    t1x, t1y = px - ax * t, py - ay * t
    cross = ax * by - ay * bx
    nx, ny = (-ay, ax) if cross > 0 else (ay, -ax)
    cx, cy = t1x + nx * radius, t1y + ny * radius
    a0 = math.atan2(t1y - cy, t1x - cx)
    sweep = turn if cross > 0 else -turn
    steps = max(2, int(math.ceil(turn / (math.pi / 20.0))))
    for i in range(steps + 1):
        a = a0 + sweep * i / steps
        out.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))


def _centreline(closed, points, radius):
    pts = [(p[0], p[1], p[2] if len(p) > 2 else radius) for p in points]
    out = []
    n = len(pts)
    for i, p in enumerate(pts):
        if not closed and (i == 0 or i == n - 1):
            out.append((p[0], p[1]))
        else:
            _fillet(pts[i - 1], p, pts[(i + 1) % n], p[2], out)
    if closed:
        out.append(out[0])
    return out


class Style:
    """How a line of text is set: visual cap height in pixels, stroke weight (fraction of the
    cap height), letter spacing (fraction of the cap height) and italic slant (dx per dy)."""

    def __init__(self, cap_height, weight=0.16, tracking=0.22, slant=0.0):
        self.weight = weight
        self.scale = cap_height / (1.0 + weight)
        self.tracking = tracking
        self.slant = slant


def _layout(text, style, overrides):
    """(glyph, x offset in glyph units) for each character, and the advance of the line."""
    x = 0.0
    placed = []
    for i, ch in enumerate(text):
        if ch == " ":
            x += SPACE
            continue
        custom = overrides.get(ch) if overrides else None
        g = glyph(ch, *custom) if custom else glyph(ch)
        placed.append((g, x))
        x += g[0] + (style.tracking if i + 1 < len(text) else 0.0)
    return placed, x


def text_width(text, style, overrides=None):
    """Visual width in pixels (stroke ends and slant included)."""
    _, advance = _layout(text, style, overrides)
    return (advance + style.weight + style.slant * (1.0 + style.weight)) * style.scale


def draw_text(mask, text, left, top, style, overrides=None, op=UNION, grow=0.0):
    """Draw text whose visual box starts at (left, top); grow widens strokes (outlines)."""
    placed, _ = _layout(text, style, overrides)
    s = style.scale
    half = style.weight / 2.0
    ox = left + half * s
    oy = top + half * s
    k = style.slant
    radius_px = half * s + grow
    for (width, corner, strokes), gx in placed:
        for closed, points in strokes:
            line = _centreline(closed, points, corner)
            pix = [(ox + (gx + u + k * (1.0 + half - v)) * s, oy + v * s) for u, v in line]
            for (ax, ay), (bx, by) in zip(pix, pix[1:] if len(pix) > 1 else pix):
                mask.capsule(ax, ay, bx, by, radius_px, op)
            if len(pix) == 1:
                mask.capsule(pix[0][0], pix[0][1], pix[0][0], pix[0][1], radius_px, op)
