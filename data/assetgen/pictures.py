"""The plug-in's emblem pictures: overlay atlas, logo and compass."""

import math

import cairo

from .drawing import (circle, elliptic, hex_color, layer, mix, new_picture, polygon, ring, rounded_rect, segment,
                      set_color, slanted, smoothstep, vertical, with_opacity)
from .typesetting import Style, text_path

# House colours, matched to the overlay menus (highlight red, title lavender).
INK = hex_color("#14121d")
INK_SOFT = hex_color("#211d33")
LAVENDER = hex_color("#b9b2ff")
LAVENDER_DEEP = hex_color("#6f66c9")
RED = hex_color("#d0393b")
RED_DEEP = hex_color("#8f1f22")
WHITE = (1.0, 1.0, 1.0, 1.0)

ATLAS_SIZE = 1024
BANNER_STRIP = (149, 298)      # rows of the overlay's banner strip (v 0.1455078125 .. 0.291015625)
CORNER_IMAGE = (0, 350, 256)   # left, top, side of the page corner image (u 0 .. 0.25, v from 0.341796875)


def wordmark_style(cap_height, max_width):
    return Style(cap_height, tracking=0.04, slant=0.2, max_width=max_width)


def draw_emblem(ctx, cx, cy, radius):
    """The round iris badge: six shaded blades around a red opening, inside a lavender ring."""
    s = radius / 128.0
    circle(ctx, cx, cy, 126 * s)
    set_color(ctx, INK, 0.94)
    ctx.fill()

    iris_r = 100 * s
    hex_r = 38 * s
    corners = [(cx + hex_r * math.cos(math.radians(-90 + 60 * i)),
                cy + hex_r * math.sin(math.radians(-90 + 60 * i))) for i in range(6)]

    def rim_angle(i):
        # where the edge line from corner i through corner i+1 leaves the iris
        (ax, ay), (bx, by) = corners[i], corners[(i + 1) % 6]
        dx, dy = bx - ax, by - ay
        fx, fy = ax - cx, ay - cy
        qa = dx * dx + dy * dy
        qb = 2 * (fx * dx + fy * dy)
        qc = fx * fx + fy * fy - iris_r * iris_r
        t = (-qb + math.sqrt(qb * qb - 4 * qa * qc)) / (2 * qa)
        return math.atan2(ay + dy * t - cy, ax + dx * t - cx)

    rims = [rim_angle(i) for i in range(6)]
    for i in range(6):
        start, end = rims[i], rims[(i + 1) % 6]
        if end < start:
            end += 2 * math.pi
        ctx.move_to(*corners[(i + 1) % 6])
        ctx.arc(cx, cy, iris_r, start, end)
        ctx.close_path()
        light = 0.35 + 0.55 * (0.5 + 0.5 * math.cos(math.radians(60 * i - 30)))
        set_color(ctx, mix(LAVENDER_DEEP, LAVENDER, light))
        ctx.fill()

    with layer(ctx, 0.85):
        for i in range(6):
            a = rims[i]
            segment(ctx, *corners[(i + 1) % 6], cx + iris_r * math.cos(a), cy + iris_r * math.sin(a))
        ctx.set_line_width(4.8 * s)
        set_color(ctx, INK)
        ctx.stroke()

    polygon(ctx, corners)
    y0, y1 = cy - hex_r, cy + hex_r
    ctx.set_source(vertical(y0, y1, lambda y: mix(RED, RED_DEEP, smoothstep(y0, y1, y))))
    ctx.fill()
    circle(ctx, cx - 12 * s, cy - 12 * s, 8 * s)
    set_color(ctx, WHITE, 0.85)
    ctx.fill()

    ring(ctx, cx, cy, 112 * s, 9 * s, LAVENDER)
    ring(ctx, cx, cy, 124 * s, 3 * s, LAVENDER, 0.45)


def logo():
    """Square emblem for menu and notification logos."""
    surface, ctx = new_picture(256, 256)
    draw_emblem(ctx, 128, 128, 128)
    return surface


def compass():
    """512 x 512 car compass. The arrow points to the top edge (towards -y) when unrotated;
    the overlay rotates the sprite by the car's bearing. The centre stays dark and calm
    because the overlay prints the distance over it."""
    size = 512
    c = size / 2.0
    surface, ctx = new_picture(size, size)

    circle(ctx, c, c, 196)
    ctx.set_source(elliptic(c, c, 196, 196, 1.0, lambda r: with_opacity(mix(INK_SOFT, INK, smoothstep(0, 1, r)), 0.62)))
    ctx.fill()
    ring(ctx, c, c, 196, 14, LAVENDER, 0.95)
    ring(ctx, c, c, 170, 3, LAVENDER, 0.5)

    with layer(ctx, 0.9):
        set_color(ctx, LAVENDER)
        for i in range(1, 24):  # none at 0: the arrow sits there
            a = math.radians(i * 15)
            major = i % 6 == 0
            r0, r1 = (150, 186) if major else (174, 186)
            sx, sy = math.sin(a), -math.cos(a)
            segment(ctx, c + r0 * sx, c + r0 * sy, c + r1 * sx, c + r1 * sy)
            ctx.set_line_width(9.0 if major else 5.2)
            ctx.stroke()

    # Arrowhead with a notched base, standing on the ring at the top.
    tip, base, shoulder, notch = 10, 150, 86, 120
    head = [(c, tip), (c + shoulder, base), (c, notch), (c - shoulder, base)]
    with layer(ctx, 0.7):
        polygon(ctx, head)
        set_color(ctx, INK)
        ctx.fill_preserve()
        ctx.set_line_width(14.0)
        ctx.stroke()
    polygon(ctx, head)
    ctx.set_source(vertical(tip, base, lambda y: mix(RED, RED_DEEP, 0.55 * smoothstep(tip, base, y))))
    ctx.fill()
    polygon(ctx, head[:3])
    ctx.set_source(vertical(tip, base, lambda y: mix(RED, RED_DEEP, 0.45 + 0.55 * smoothstep(tip, base, y))))
    ctx.fill()
    polygon(ctx, head)
    ctx.set_line_width(5.0)
    set_color(ctx, WHITE, 0.95)
    ctx.stroke()
    return surface


def overlay_atlas():
    """1024 x 1024 overlay atlas: the banner strip across rows 149..298 and the page corner
    image in the 256 x 256 square at (0, 350). Everything else stays transparent, because
    filtering reads texels beside the rectangles the overlay samples."""
    surface, ctx = new_picture(ATLAS_SIZE, ATLAS_SIZE)
    top, bottom = BANNER_STRIP
    mid = (top + bottom) / 2.0

    ctx.save()
    ctx.rectangle(0, top, ATLAS_SIZE, bottom - top)
    ctx.clip()
    rounded_rect(ctx, 2, top + 2, ATLAS_SIZE - 2, bottom - 2, 26)
    ctx.set_source(vertical(top, bottom, lambda y: with_opacity(mix(INK_SOFT, INK, smoothstep(top, bottom, y)), 0.86)))
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    rounded_rect(ctx, 2, top + 2, ATLAS_SIZE - 2, bottom - 2, 26)
    rounded_rect(ctx, 6, top + 6, ATLAS_SIZE - 6, bottom - 6, 22)
    set_color(ctx, LAVENDER, 0.55)
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)

    draw_emblem(ctx, 86, mid, 60)

    word_right = text_path(ctx, "ORVO", 172, mid - 46, wordmark_style(92, 330))
    set_color(ctx, WHITE)
    ctx.fill()

    # Product line over a speed stripe, then livery bars towards the end of the strip; all
    # sized to stay readable when the strip is drawn about 30 pixels high.
    left = word_right + 30
    bars_left = 884
    text_path(ctx, "CAMERA SUITE", left, mid - 38, Style(36, tracking=0.1, max_width=bars_left - 18 - left))
    set_color(ctx, LAVENDER)
    ctx.fill()
    polygon(ctx, slanted(left, mid + 16, bars_left - 18, mid + 30))
    set_color(ctx, RED)
    ctx.fill()
    polygon(ctx, slanted(left + 40, mid + 38, bars_left - 28, mid + 43))
    set_color(ctx, LAVENDER, 0.7)
    ctx.fill()
    for i, (color, alpha) in enumerate(((RED, 1.0), (RED, 0.7), (LAVENDER, 0.45))):
        x = bars_left + i * 38
        polygon(ctx, slanted(x, top + 24, x + 24, bottom - 24))
        set_color(ctx, color, alpha)
        ctx.fill()
    ctx.restore()

    x0, y0, side = CORNER_IMAGE
    ctx.save()
    ctx.rectangle(x0, y0, side, side)
    ctx.clip()
    draw_emblem(ctx, x0 + side / 2.0, y0 + side / 2.0, side / 2.0)
    ctx.restore()
    return surface
