"""The host-menu picture: a dusk stage road winding to the horizon beside the wordmark."""

import math
import random

import cairo

from .drawing import (circle, elliptic, hex_color, horizontal, layer, mix, new_picture, polygon, rounded_rect,
                      segment, set_color, skyline, slanted, smoothstep, vertical, with_opacity)
from .pictures import INK, LAVENDER, RED, WHITE, draw_emblem, wordmark_style
from .typesetting import Style, text_path

BANNER_SOURCE = (0, 170, 1024, 515)  # the part of the picture that the host's page shows
VANISHING_X = 690.0
SEED = 20240611


def banner():
    """1024 x 1024, of which the page shows BANNER_SOURCE; the rest stays transparent."""
    surface, ctx = new_picture(1024, 1024)
    left, top, right, bottom = BANNER_SOURCE
    horizon = top + 206
    rng = random.Random(SEED)

    rounded_rect(ctx, left, top, right, bottom, 18)
    ctx.clip()

    sky_top, sky_low = hex_color("#0b0a16"), hex_color("#3b3068")
    ctx.rectangle(left, top, right - left, bottom - top)
    ctx.set_source(vertical(top, horizon, lambda y: mix(sky_top, sky_low, smoothstep(top, horizon, y) ** 1.6)))
    ctx.fill()

    glow = hex_color("#d2708f")
    ctx.rectangle(left, top, right - left, horizon + 1 - top)
    ctx.set_source(elliptic(VANISHING_X, horizon, 420.0, 110.0, 3.0,
                            lambda r: with_opacity(glow, 0.7 * math.exp(-r * r))))
    ctx.fill()

    with layer(ctx, 0.55):
        for _ in range(70):
            x, y = rng.uniform(8, right - 8), top + rng.uniform(6, 120)
            circle(ctx, x, y, rng.uniform(0.5, 1.3))
        set_color(ctx, WHITE)
        ctx.fill()

    far = _value_noise(rng, 24)
    skyline(ctx, lambda x: horizon - 30 - 52 * far(x / 70.0) ** 1.4 - 8 * far(x / 13.0 + 5), left, right, horizon + 2)
    set_color(ctx, hex_color("#2c2452"))
    ctx.fill()
    near = _value_noise(rng, 40)
    skyline(ctx, lambda x: horizon - 8 - 28 * near(x / 45.0) - 4 * near(x / 9.0 + 11), left, right, horizon + 2)
    set_color(ctx, hex_color("#1d1836"))
    ctx.fill()
    trees = sorted((rng.uniform(left, right), rng.uniform(8, 30)) for _ in range(150))
    skyline(ctx, _peaks(trees, horizon, horizon - 3.0, 0.36, 2.8), left, right, horizon + 2)
    set_color(ctx, hex_color("#120f22"))
    ctx.fill()

    ctx.rectangle(left, horizon, right - left, bottom - horizon)
    ctx.set_source(vertical(horizon, bottom, lambda y: mix(hex_color("#231c3d"), hex_color("#0c0a14"),
                                                           smoothstep(horizon, bottom, y))))
    ctx.fill()

    _road(ctx, horizon, bottom)
    _roadside_pines(ctx, rng, horizon, bottom)
    _helicopter(ctx, 858, top + 112, 1.15, hex_color("#0c0a16"))

    # Foreground pines framing the right edge.
    pines = [(right - 40, 150), (right - 8, 190), (right - 88, 105), (left + 8, 70)]
    skyline(ctx, _peaks(pines, bottom, bottom + 1.0, 0.3, 3.2), left, right, bottom)
    set_color(ctx, hex_color("#09070f"))
    ctx.fill()

    # Darken the left side, where the wordmark stands, more above the horizon than below.
    ctx.save()
    ctx.rectangle(left, top, 620 - left, bottom - top)
    ctx.clip()
    ctx.set_source(horizontal(left, 620, lambda x: with_opacity(INK, 0.7 * (1.0 - smoothstep(120, 620, x)))))
    ctx.mask(vertical(top, bottom, lambda y: (0, 0, 0, 1.0 - 0.5 * smoothstep(horizon, bottom, y))))
    ctx.restore()

    draw_emblem(ctx, 112, top + 112, 74)
    mark_left, mark_top = 206, top + 56
    mark = wordmark_style(112, 400)
    with layer(ctx, 0.6):
        text_path(ctx, "ORVO", mark_left + 4, mark_top + 6, mark)
        set_color(ctx, INK)
        ctx.set_line_width(4.0)
        ctx.fill_preserve()
        ctx.stroke()
    mark_right = text_path(ctx, "ORVO", mark_left, mark_top, mark)
    ctx.set_source(vertical(mark_top, mark_top + 112,
                            lambda y: mix(WHITE, hex_color("#dcd8ff"), smoothstep(mark_top, mark_top + 112, y))))
    ctx.fill()

    polygon(ctx, slanted(mark_left - 6, mark_top + 124, mark_right - 40, mark_top + 134))
    set_color(ctx, RED)
    ctx.fill()
    text_path(ctx, "RALLY CAMERA SUITE", 40, top + 228, Style(22, tracking=0.2, max_width=310))
    set_color(ctx, LAVENDER)
    ctx.fill()
    modes = "FREE \u00b7 CHASE \u00b7 ORBIT \u00b7 TRACKSIDE"
    text_path(ctx, modes, 40, top + 266, Style(14, tracking=0.2, max_width=320))
    set_color(ctx, LAVENDER, 0.7)
    ctx.fill()

    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    rounded_rect(ctx, left, top, right, bottom, 18)
    rounded_rect(ctx, left + 2.5, top + 2.5, right - 2.5, bottom - 2.5, 16)
    set_color(ctx, LAVENDER, 0.5)
    ctx.fill()
    return surface


def _value_noise(rng, count):
    """A smooth 1D noise over [0, count) from random knots, cosine-interpolated."""
    knots = [rng.random() for _ in range(count + 1)]

    def noise(x):
        i = int(math.floor(x))
        f = x - i
        a, b = knots[i % (count + 1)], knots[(i + 1) % (count + 1)]
        w = (1.0 - math.cos(f * math.pi)) / 2.0
        return a + (b - a) * w

    return noise


def _peaks(trees, foot, bare, half_width, steepness):
    """Skyline of conifers (x, height) standing on the row foot; bare where there is none."""

    def top_of(x):
        best = bare
        for tx, th in trees:
            if abs(x - tx) < th * half_width:
                best = min(best, foot - th + abs(x - tx) * steepness)
        return best

    return top_of


def _road_at(t):
    """Centre x and half width of the road on the row at perspective fraction t (1 = bottom)."""
    z = 1.0 / t
    return VANISHING_X + (700.0 - VANISHING_X) * t - 330.0 * math.sin(0.55 * (z - 1.0)) * t, 1.0 + 250.0 * t


def _band(rows, inner, outer):
    """Polygon between two offsets from the road's centre, given per row as functions of
    (centre, half width, line width); rows are (y, t) pairs from far to near."""
    points = []
    for y, t in rows:
        xc, hw = _road_at(t)
        points.append((xc + outer(hw, 0.35 + 4.0 * t), y))
    for y, t in reversed(rows):
        xc, hw = _road_at(t)
        points.append((xc + inner(hw, 0.35 + 4.0 * t), y))
    return points


def _road(ctx, horizon, bottom):
    """A winding stage road in perspective: row t below the horizon lies at depth z = 1 / t.
    It drops out of sight behind a crest at depth 16, fading in over ten rows."""
    span = bottom - horizon
    crest = horizon + span / 16.0
    step = 0.25
    rows = [(crest + k * step, (crest + k * step - horizon) / span) for k in range(int((bottom - crest) / step) + 1)]

    def shade(color, alpha_near, alpha_far):
        def color_at(y):
            near = smoothstep(horizon, bottom, y)
            fade = smoothstep(crest, crest + 10.0, y)
            return with_opacity(color(near), (alpha_far + (alpha_near - alpha_far) * near) * fade)
        return vertical(crest, bottom, color_at, count=96)

    near_col, far_col = hex_color("#2a2442"), hex_color("#8a73b6")
    polygon(ctx, _band(rows, lambda hw, line: -hw, lambda hw, line: hw))
    ctx.set_source(shade(lambda near: mix(far_col, near_col, near ** 0.45), 1.0, 1.0))
    ctx.fill()

    for side in (-1.0, 1.0):
        polygon(ctx, _band(rows, lambda hw, line: side * (hw - 2.8 * line), lambda hw, line: side * (hw - 0.8 * line)))
    ctx.set_source(shade(lambda near: mix(LAVENDER, WHITE, 0.5), 0.95, 0.35))
    ctx.fill()

    dash = []
    for y, t in rows:
        if ((1.0 / t) * 1.2) % 1.0 < 0.45:
            dash.append((y, t))
        elif dash:
            polygon(ctx, _band(dash, lambda hw, line: -0.7 * line, lambda hw, line: 0.7 * line))
            dash = []
    if dash:
        polygon(ctx, _band(dash, lambda hw, line: -0.7 * line, lambda hw, line: 0.7 * line))
    ctx.set_source(shade(lambda near: WHITE, 0.9, 0.25))
    ctx.fill()


def _roadside_pines(ctx, rng, horizon, bottom):
    """Pines on both verges, scaled by depth, drawn far to near; distant ones sink into the haze."""
    span = bottom - horizon
    trees = []
    for _ in range(34):
        z = rng.uniform(1.6, 12.0)
        side = rng.choice((-1.0, 1.0))
        trees.append((z, side, rng.uniform(1.3, 3.2), rng.uniform(0.8, 1.25)))
    trees.sort(reverse=True)
    for z, side, offset, scale in trees:
        t = 1.0 / z
        xc, hw = _road_at(t)
        base_y = horizon + t * span
        x = xc + side * hw * offset
        h = 260.0 * t * scale
        w = h * 0.32
        polygon(ctx, [(x, base_y - h), (x + w, base_y), (x - w, base_y)])
        set_color(ctx, mix(hex_color("#0c0a16"), hex_color("#2b2346"), smoothstep(6.0, 10.4, z)))
        ctx.fill()


def _helicopter(ctx, hx, hy, scale, color):
    """A small side view, nose left and tilted forward, rotor blurred."""
    ctx.save()
    ctx.translate(hx, hy)
    ctx.rotate(math.radians(-7.0))
    ctx.scale(scale, scale)
    set_color(ctx, color)
    # cabin, its nose, tail boom, tail, mast, skid and skid struts: (from, to, half thickness)
    for a, b, r in (((-8, 0), (8, 0), 9), ((-14, 3), (-12, 3), 7), ((8, -2), (30, -5), 3.2),
                    ((30, -5), (48, -7), 2.2), ((0, -9), (0, -13), 1.8),
                    ((-18, 15), (14, 15), 1.3), ((-8, 8), (-10, 15), 1.2), ((6, 8), (6, 15), 1.2)):
        segment(ctx, *a, *b)
        ctx.set_line_width(2.0 * r)
        ctx.stroke()
    polygon(ctx, [(44, -7), (49, -18), (53, -18), (51, -5)])
    ctx.fill()
    with layer(ctx, 0.75):
        set_color(ctx, color)
        ctx.set_line_width(2.4)
        segment(ctx, -44, -14, 42, -14)
        ctx.stroke()
        circle(ctx, 50, -8, 6.0)
        ctx.set_line_width(1.2)
        ctx.stroke()
    ctx.restore()
