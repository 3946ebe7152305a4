"""The plug-in's pictures: overlay atlas, logo, compass and the host-menu banner."""

import math
import random

from .lettering import Style, draw_text, text_width
from .raster import CUT, Canvas, Mask, Separable, Vertical, hex_color, mix, smoothstep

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
BANNER_SOURCE = (0, 170, 1024, 515)  # the part of the host-menu picture that the page shows

WORDMARK = {"O": (0.94, 0.36), "R": (0.74, 0.24), "V": (0.82, 0.0)}


def _wordmark_style(cap_height):
    return Style(cap_height, weight=0.23, tracking=0.16, slant=0.2)


def draw_emblem(canvas, cx, cy, radius):
    """The round iris badge: six shaded blades around a red opening, inside a lavender ring."""
    s = radius / 128.0
    box = (int(cx - radius) - 2, int(cy - radius) - 2, int(cx + radius) + 3, int(cy + radius) + 3)
    plate = canvas.mask(*box)
    plate.circle(cx, cy, 126 * s)
    canvas.paint(plate, INK, 0.94)

    iris_r = 100 * s
    hex_r = 38 * s
    corners = [(cx + hex_r * math.cos(math.radians(-90 + 60 * i)),
                cy + hex_r * math.sin(math.radians(-90 + 60 * i))) for i in range(6)]

    def rim_point(i):
        # where the edge line from corner i through corner i+1 leaves the iris
        (ax, ay), (bx, by) = corners[i], corners[(i + 1) % 6]
        dx, dy = bx - ax, by - ay
        fx, fy = ax - cx, ay - cy
        qa = dx * dx + dy * dy
        qb = 2 * (fx * dx + fy * dy)
        qc = fx * fx + fy * fy - iris_r * iris_r
        t = (-qb + math.sqrt(qb * qb - 4 * qa * qc)) / (2 * qa)
        return ax + dx * t, ay + dy * t

    rims = [rim_point(i) for i in range(6)]
    for i in range(6):
        start = math.atan2(rims[i][1] - cy, rims[i][0] - cx)
        end = math.atan2(rims[(i + 1) % 6][1] - cy, rims[(i + 1) % 6][0] - cx)
        if end < start:
            end += 2 * math.pi
        arc = [(cx + iris_r * math.cos(start + (end - start) * k / 8),
                cy + iris_r * math.sin(start + (end - start) * k / 8)) for k in range(9)]
        blade = canvas.mask(*box)
        blade.polygon([corners[(i + 1) % 6]] + arc)
        light = 0.35 + 0.55 * (0.5 + 0.5 * math.cos(math.radians(60 * i - 30)))
        canvas.paint(blade, mix(LAVENDER_DEEP, LAVENDER, light))

    seams = canvas.mask(*box)
    for i in range(6):
        seams.capsule(corners[(i + 1) % 6][0], corners[(i + 1) % 6][1], rims[i][0], rims[i][1], 2.4 * s)
    canvas.paint(seams, INK, 0.85)

    opening = canvas.mask(*box)
    opening.polygon(corners)
    canvas.paint(opening, Vertical(lambda y: mix(RED, RED_DEEP, smoothstep(cy - hex_r, cy + hex_r, y))))
    glint = canvas.mask(*box)
    glint.circle(cx - 12 * s, cy - 12 * s, 8 * s)
    canvas.paint(glint, WHITE, 0.85)

    ring = canvas.mask(*box)
    ring.ring(cx, cy, 112 * s, 9 * s)
    canvas.paint(ring, LAVENDER)
    rim = canvas.mask(*box)
    rim.ring(cx, cy, 124 * s, 3 * s)
    canvas.paint(rim, LAVENDER, 0.45)


def logo():
    """Square emblem for menu and notification logos."""
    canvas = Canvas(256, 256)
    draw_emblem(canvas, 128, 128, 128)
    return canvas


def compass():
    """512 x 512 car compass. The arrow points to the top edge (towards -y) when unrotated;
    the overlay rotates the sprite by the car's bearing. The centre stays dark and calm
    because the overlay prints the distance over it."""
    size = 512
    c = size / 2.0
    canvas = Canvas(size, size)

    backdrop = canvas.mask()
    backdrop.circle(c, c, 196)
    canvas.paint(backdrop, lambda x, y: mix(INK_SOFT, INK, smoothstep(0, 196, math.hypot(x - c, y - c))), 0.62)

    ring = canvas.mask()
    ring.ring(c, c, 196, 14)
    canvas.paint(ring, LAVENDER, 0.95)
    inner = canvas.mask()
    inner.ring(c, c, 170, 3)
    canvas.paint(inner, LAVENDER, 0.5)

    ticks = canvas.mask()
    for i in range(24):
        if i == 0:
            continue  # the arrow sits there
        a = math.radians(i * 15)
        major = i % 6 == 0
        r0, r1 = (150, 186) if major else (174, 186)
        sx, sy = math.sin(a), -math.cos(a)
        ticks.capsule(c + r0 * sx, c + r0 * sy, c + r1 * sx, c + r1 * sy, 4.5 if major else 2.6)
    canvas.paint(ticks, LAVENDER, 0.9)

    # Arrowhead with a notched base, standing on the ring at the top.
    tip, base, shoulder, notch = 10, 150, 86, 120
    head = [(c, tip), (c + shoulder, base), (c, notch), (c - shoulder, base)]
    body = canvas.mask()
    body.polygon(head)
    halo = canvas.mask()
    halo.polygon(head, grow=7.0)
    canvas.paint(halo, INK, 0.7)
    canvas.paint(body, Vertical(lambda y: mix(RED, RED_DEEP, 0.55 * smoothstep(tip, base, y))))
    shaded = canvas.mask()
    shaded.polygon([(c, tip), (c + shoulder, base), (c, notch)])
    canvas.paint(shaded, Vertical(lambda y: mix(RED, RED_DEEP, 0.45 + 0.55 * smoothstep(tip, base, y))))
    edge = canvas.mask()
    for (ax, ay), (bx, by) in zip(head, head[1:] + head[:1]):
        edge.capsule(ax, ay, bx, by, 2.5)
    canvas.paint(edge, WHITE, 0.95)

    return canvas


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


def _silhouette(canvas, top_of, x0, x1, bottom, color, opacity=1.0):
    """Fill below a skyline given per column (float y), with an anti-aliased top edge."""
    heights = [top_of(x + 0.5) for x in range(x0, x1)]
    y0 = int(math.floor(min(heights)))
    mask = Mask(x0, y0, x1 - x0, bottom - y0)
    mask.touched = (0, 0, mask.width, mask.height)
    d = mask.data
    w = mask.width
    for lx, h in enumerate(heights):
        for ly in range(mask.height):
            c = y0 + ly + 1.0 - h
            if c <= 0.0:
                continue
            d[ly * w + lx] = 1.0 if c >= 1.0 else c
    canvas.paint(mask, color, opacity)


def overlay_atlas():
    """1024 x 1024 overlay atlas: the banner strip across rows 149..298 and the page corner
    image in the 256 x 256 square at (0, 350). Everything else stays transparent."""
    canvas = Canvas(ATLAS_SIZE, ATLAS_SIZE)
    top, bottom = BANNER_STRIP
    height = bottom - top
    mid = top + height / 2.0

    plate = canvas.mask(0, top, ATLAS_SIZE, bottom)
    plate.round_rect(2, top + 2, ATLAS_SIZE - 2, bottom - 2, 26)
    canvas.paint(plate, Vertical(lambda y: mix(INK_SOFT, INK, smoothstep(top, bottom, y))), 0.86)
    frame = canvas.mask(0, top, ATLAS_SIZE, bottom)
    frame.round_rect(2, top + 2, ATLAS_SIZE - 2, bottom - 2, 26)
    frame.round_rect(6, top + 6, ATLAS_SIZE - 6, bottom - 6, 22, op=CUT)
    canvas.paint(frame, LAVENDER, 0.55)

    draw_emblem(canvas, 86, mid, 60)

    style = _wordmark_style(92)
    word = canvas.mask(150, top, 620, bottom)
    draw_text(word, "ORVO", 172, mid - 46, style, WORDMARK)
    canvas.paint(word, WHITE)
    word_right = 172 + text_width("ORVO", style, WORDMARK)

    # Product line over a speed stripe, then livery bars towards the end of the strip; all
    # sized to stay readable when the strip is drawn about 30 pixels high.
    left = word_right + 30
    bars_left = 884
    tag_style = Style(36, weight=0.2, tracking=0.24)
    tag = canvas.mask(0, top, ATLAS_SIZE, bottom)
    draw_text(tag, "CAMERA SUITE", left, mid - 38, tag_style)
    canvas.paint(tag, LAVENDER)
    stripe = canvas.mask(0, top, ATLAS_SIZE, bottom)
    stripe.polygon(_slanted(left, mid + 16, bars_left - 18, mid + 30))
    canvas.paint(stripe, RED)
    thin = canvas.mask(0, top, ATLAS_SIZE, bottom)
    thin.polygon(_slanted(left + 40, mid + 38, bars_left - 28, mid + 43))
    canvas.paint(thin, LAVENDER, 0.7)
    for i, (color, alpha) in enumerate(((RED, 1.0), (RED, 0.7), (LAVENDER, 0.45))):
        bar = canvas.mask(0, top, ATLAS_SIZE, bottom)
        x = bars_left + i * 38
        bar.polygon(_slanted(x, top + 24, x + 24, bottom - 24))
        canvas.paint(bar, color, alpha)

    cx0, cy0, side = CORNER_IMAGE
    draw_emblem(canvas, cx0 + side / 2.0, cy0 + side / 2.0, side / 2.0)
    return canvas


def _slanted(x0, y0, x1, y1, slant=0.2):
    """A parallelogram leaning like the wordmark: the top edge shifted right."""
    shift = slant * (y1 - y0)
    return [(x0 + shift, y0), (x1 + shift, y0), (x1, y1), (x0, y1)]


def banner():
    """The host-menu picture: 1024 x 1024, of which the page shows the rectangle
    (0, 170)-(1024, 515): a dusk stage road winding to the horizon beside the wordmark."""
    size = 1024
    canvas = Canvas(size, size)
    left, top, right, bottom = BANNER_SOURCE
    height = bottom - top
    horizon = top + 206
    rng = random.Random(20240611)

    sky_top, sky_low = hex_color("#0b0a16"), hex_color("#3b3068")
    full = canvas.mask(left, top, right, bottom)
    full.fill()
    canvas.paint(full, Vertical(lambda y: mix(sky_top, sky_low, smoothstep(top, horizon, y) ** 1.6)))

    vx = 690.0
    glow_color = hex_color("#d2708f")

    halo = canvas.mask(left, top, right, horizon + 1)
    halo.fill()
    canvas.paint(halo, Separable(glow_color, lambda x: 0.7 * math.exp(-((x - vx) / 420.0) ** 2),
                                 lambda y: math.exp(-((y - horizon) / 110.0) ** 2)))

    stars = canvas.mask(left, top, right, horizon)
    for _ in range(70):
        x, y = rng.uniform(8, right - 8), top + rng.uniform(6, 120) ** 1.0
        stars.capsule(x, y, x, y, rng.uniform(0.5, 1.3))
    canvas.paint(stars, WHITE, 0.55)

    far = _value_noise(rng, 24)
    _silhouette(canvas, lambda x: horizon - 30 - 52 * far(x / 70.0) ** 1.4 - 8 * far(x / 13.0 + 5),
                left, right, horizon + 2, hex_color("#2c2452"))
    near = _value_noise(rng, 40)
    _silhouette(canvas, lambda x: horizon - 8 - 28 * near(x / 45.0) - 4 * near(x / 9.0 + 11),
                left, right, horizon + 2, hex_color("#1d1836"))
    trees = [(rng.uniform(left, right), rng.uniform(8, 30)) for _ in range(150)]
    trees.sort()

    def treeline(x):
        best = horizon - 3.0
        for tx, th in trees:
            if abs(x - tx) < th * 0.36:
                best = min(best, horizon - th + abs(x - tx) * 2.8)
        return best

    _silhouette(canvas, treeline, left, right, horizon + 2, hex_color("#120f22"))

    ground = canvas.mask(left, horizon, right, bottom)
    ground.fill()
    canvas.paint(ground, Vertical(lambda y: mix(hex_color("#231c3d"), hex_color("#0c0a14"), smoothstep(horizon, bottom, y))))

    _road(canvas, vx, horizon, bottom, left, right)
    _roadside_pines(canvas, rng, vx, horizon, bottom)
    _helicopter(canvas, 858, top + 112, 1.15, hex_color("#0c0a16"))

    # Foreground pines framing the right edge.
    pines = [(right - 40, 150), (right - 8, 190), (right - 88, 105), (left + 8, 70)]

    def pine_top(x):
        best = float(bottom + 1)
        for px, ph in pines:
            if abs(x - px) < ph * 0.3:
                best = min(best, bottom - ph + abs(x - px) * 3.2)
        return best

    _silhouette(canvas, pine_top, left, right, bottom, hex_color("#09070f"))

    shade = canvas.mask(left, top, 620, bottom)
    shade.fill()
    canvas.paint(shade, Separable(INK, lambda x: 0.7 * (1.0 - smoothstep(120, 620, x)),
                                  lambda y: 1.0 - 0.5 * smoothstep(horizon, bottom, y)))

    draw_emblem(canvas, 112, top + 112, 74)
    mark_style = _wordmark_style(112)
    mark_left, mark_top = 206, top + 56
    shadow = canvas.mask(left, top, 700, bottom)
    draw_text(shadow, "ORVO", mark_left + 4, mark_top + 6, mark_style, WORDMARK, grow=2.0)
    canvas.paint(shadow, INK, 0.6)
    word = canvas.mask(left, top, 700, bottom)
    draw_text(word, "ORVO", mark_left, mark_top, mark_style, WORDMARK)
    canvas.paint(word, Vertical(lambda y: mix(WHITE, hex_color("#dcd8ff"), smoothstep(mark_top, mark_top + 112, y))))
    mark_right = mark_left + text_width("ORVO", mark_style, WORDMARK)

    stripe = canvas.mask(left, top, 700, bottom)
    stripe.polygon(_slanted(mark_left - 6, mark_top + 124, mark_right - 40, mark_top + 134))
    canvas.paint(stripe, RED)
    tag = canvas.mask(left, top, 700, bottom)
    draw_text(tag, "RALLY CAMERA SUITE", 40, top + 228, Style(22, weight=0.18, tracking=0.34))
    canvas.paint(tag, LAVENDER)
    modes = canvas.mask(left, top, 700, bottom)
    draw_text(modes, "FREE \u00b7 CHASE \u00b7 ORBIT \u00b7 TRACKSIDE", 40, top + 266, Style(14, weight=0.18, tracking=0.4))
    canvas.paint(modes, LAVENDER, 0.7)

    border = canvas.mask(left, top, right, bottom)
    border.round_rect(left, top, right, bottom, 18)
    border.round_rect(left + 2.5, top + 2.5, right - 2.5, bottom - 2.5, 16, op=CUT)
    canvas.paint(border, LAVENDER, 0.5)
    plate = canvas.mask(left, top, right, bottom)
    plate.round_rect(left, top, right, bottom, 18)
    canvas.clip(plate)
    return canvas


def _road_at(vx, t):
    """Centre x and half width of the road on the row at perspective fraction t (1 = bottom)."""
    z = 1.0 / t
    return vx + (700.0 - vx) * t - 330.0 * math.sin(0.55 * (z - 1.0)) * t, 1.0 + 250.0 * t


def _roadside_pines(canvas, rng, vx, horizon, bottom):
    """Pines on both verges, scaled by depth, drawn far to near."""
    span = bottom - horizon
    trees = []
    for _ in range(34):
        z = rng.uniform(1.6, 12.0)
        side = rng.choice((-1.0, 1.0))
        trees.append((z, side, rng.uniform(1.3, 3.2), rng.uniform(0.8, 1.25)))
    trees.sort(reverse=True)
    for z, side, offset, scale in trees:
        t = 1.0 / z
        xc, hw = _road_at(vx, t)
        base_y = horizon + t * span
        x = xc + side * hw * offset
        h = 260.0 * t * scale
        w = h * 0.32
        pine = canvas.mask()
        pine.polygon([(x, base_y - h), (x + w, base_y), (x - w, base_y)])
        # distant trees sink into the haze
        canvas.paint(pine, mix(hex_color("#0c0a16"), hex_color("#2b2346"), smoothstep(6.0, 10.4, z)))


def _helicopter(canvas, hx, hy, scale, color):
    """A small side view, nose left and tilted forward, rotor blurred."""
    tilt = math.radians(-7.0)
    ct, st = math.cos(tilt), math.sin(tilt)

    def p(x, y):
        x, y = x * scale, y * scale
        return hx + x * ct - y * st, hy + x * st + y * ct

    body = canvas.mask()
    for (ax, ay), (bx, by), r in (((-8, 0), (8, 0), 9), ((-14, 3), (-12, 3), 7), ((8, -2), (30, -5), 3.2),
                                  ((30, -5), (48, -7), 2.2), ((0, -9), (0, -13), 1.8),
                                  ((-18, 15), (14, 15), 1.3), ((-8, 8), (-10, 15), 1.2), ((6, 8), (6, 15), 1.2)):
        (x0, y0), (x1, y1) = p(ax, ay), p(bx, by)
        body.capsule(x0, y0, x1, y1, r * scale)
    body.polygon([p(44, -7), p(49, -18), p(53, -18), p(51, -5)])
    canvas.paint(body, color)
    blur = canvas.mask()
    (x0, y0), (x1, y1) = p(-44, -14), p(42, -14)
    blur.capsule(x0, y0, x1, y1, 1.2 * scale)
    tx, ty = p(50, -8)
    blur.ring(tx, ty, 6.0 * scale, 1.2 * scale)
    canvas.paint(blur, color, 0.75)


def _road(canvas, vx, horizon, bottom, left, right):
    """A winding stage road in perspective: row t below the horizon lies at depth z = 1 / t.
    It drops out of sight behind a crest at depth 16."""
    span = bottom - horizon
    surface = canvas.mask(left, horizon, right, bottom)
    edges = canvas.mask(left, horizon, right, bottom)
    dashes = canvas.mask(left, horizon, right, bottom)
    for m in (surface, edges, dashes):
        m.touched = (0, 0, m.width, m.height)
    crest = horizon + span / 16.0
    for y in range(int(crest), bottom):
        t = (y + 0.5 - horizon) / span
        z = 1.0 / t
        fade = smoothstep(crest, crest + 10.0, y + 0.5)
        xc, hw = _road_at(vx, t)
        line = 0.35 + 4.0 * t
        dash_on = (z * 1.2) % 1.0 < 0.45
        row = (y - horizon) * surface.width
        lo = max(int(xc - hw - 2), left)
        hi = min(int(xc + hw + 2), right - 1)
        for x in range(lo, hi + 1):
            dx = abs(x + 0.5 - xc)
            c = hw - dx + 0.5
            if c > 0.0:
                surface.data[row + x - left] = fade if c > 1.0 else c * fade
            e = line - abs(hw - line * 1.8 - dx) + 0.5
            if e > 0.0:
                edges.data[row + x - left] = fade if e > 1.0 else e * fade
            if dash_on:
                k = line * 0.7 - dx + 0.5
                if k > 0.0:
                    dashes.data[row + x - left] = fade if k > 1.0 else k * fade
    near_col, far_col = hex_color("#2a2442"), hex_color("#8a73b6")
    canvas.paint(surface, Vertical(lambda y: mix(far_col, near_col, smoothstep(horizon, bottom, y) ** 0.45)))
    canvas.paint(edges, Vertical(lambda y: mix(LAVENDER, WHITE, 0.5)[:3] + (0.35 + 0.6 * smoothstep(horizon, bottom, y),)))
    canvas.paint(dashes, Vertical(lambda y: WHITE[:3] + (0.25 + 0.65 * smoothstep(horizon, bottom, y),)))
