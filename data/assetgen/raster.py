"""Anti-aliased 2D drawing on float planes, fast enough in plain Python for build time.

Conventions: pixel (x, y) covers [x, x+1) x [y, y+1) and is sampled at its centre; y grows
downwards. Shapes are signed distance fields (negative inside, in pixels); a pixel's coverage
is 0.5 - distance / feather, clamped to 0..1, which gives a one-pixel soft edge.
Colours are (r, g, b, a) floats in 0..1, straight alpha; the canvas stores premultiplied.
"""

import math

TILE = 8
UNION = 0  # coverage = max(old, new)
CUT = 1    # coverage = min(old, 1 - new)


def hex_color(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0, int(text[4:6], 16) / 255.0, alpha)


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def smoothstep(e0, e1, x):
    t = (x - e0) / (e1 - e0)
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    return t * t * (3.0 - 2.0 * t)


class Mask:
    """A coverage plane over a rectangle of the canvas; shapes are merged into it."""

    def __init__(self, x0, y0, width, height):
        self.x0, self.y0, self.width, self.height = int(x0), int(y0), int(width), int(height)
        self.data = [0.0] * (self.width * self.height)
        # Local box that any drawing touched, so that painting skips the untouched rest.
        self.touched = None

    def _span(self, bx0, by0, bx1, by1):
        """Pixel rows and columns of the mask touched by the box, as local ranges."""
        cx0 = max(int(math.floor(bx0)) - self.x0, 0)
        cy0 = max(int(math.floor(by0)) - self.y0, 0)
        cx1 = min(int(math.ceil(bx1)) - self.x0 + 1, self.width)
        cy1 = min(int(math.ceil(by1)) - self.y0 + 1, self.height)
        if cx0 < cx1 and cy0 < cy1:
            t = self.touched
            self.touched = (cx0, cy0, cx1, cy1) if t is None else (
                min(t[0], cx0), min(t[1], cy0), max(t[2], cx1), max(t[3], cy1))
        return cx0, cy0, cx1, cy1

    def _merge(self, i, c, op):
        d = self.data
        if op == UNION:
            if c > d[i]:
                d[i] = c
        else:
            k = 1.0 - c
            if k < d[i]:
                d[i] = k

    def shape(self, dist, box, op=UNION, feather=1.0):
        """Merge a shape given as an exact distance function dist(x, y) over its bounding box.
        Exact distances change by at most one per pixel, so one sample at the centre of an
        8 x 8 tile settles tiles wholly inside or outside; only edge tiles go pixel by pixel."""
        cx0, cy0, cx1, cy1 = self._span(box[0] - feather, box[1] - feather,
                                        box[2] + feather, box[3] + feather)
        inv = 1.0 / feather
        fill = 1.0 if op == UNION else 0.0
        reach = TILE * 0.7072 + 0.5 * feather
        d = self.data
        w = self.width
        for ty in range(cy0, cy1, TILE):
            ty1 = min(ty + TILE, cy1)
            for tx in range(cx0, cx1, TILE):
                tx1 = min(tx + TILE, cx1)
                centre = dist(self.x0 + (tx + tx1) / 2.0, self.y0 + (ty + ty1) / 2.0)
                if centre >= reach:
                    continue
                if centre <= -reach:
                    span = [fill] * (tx1 - tx)
                    for ly in range(ty, ty1):
                        d[ly * w + tx:ly * w + tx1] = span
                    continue
                for ly in range(ty, ty1):
                    py = self.y0 + ly + 0.5
                    row = ly * w
                    for lx in range(tx, tx1):
                        c = 0.5 - dist(self.x0 + lx + 0.5, py) * inv
                        if c <= 0.0:
                            continue
                        self._merge(row + lx, 1.0 if c > 1.0 else c, op)

    def fill(self):
        """Cover the whole mask."""
        self.data = [1.0] * (self.width * self.height)
        self.touched = (0, 0, self.width, self.height)

    def capsule(self, ax, ay, bx, by, radius, op=UNION):
        """A round-capped stroke from a to b; the workhorse of the lettering."""
        r_out = radius + 0.5
        cx0, cy0, cx1, cy1 = self._span(min(ax, bx) - r_out, min(ay, by) - r_out,
                                        max(ax, bx) + r_out, max(ay, by) + r_out)
        ux, uy = bx - ax, by - ay
        inv_len2 = 1.0 / (ux * ux + uy * uy) if (ux or uy) else 0.0
        out2 = r_out * r_out
        r_in = radius - 0.5
        in2 = r_in * r_in if r_in > 0.0 else -1.0
        d = self.data
        w = self.width
        for ly in range(cy0, cy1):
            dy = self.y0 + ly + 0.5 - ay
            row = ly * w
            for lx in range(cx0, cx1):
                dx = self.x0 + lx + 0.5 - ax
                t = (dx * ux + dy * uy) * inv_len2
                if t < 0.0:
                    t = 0.0
                elif t > 1.0:
                    t = 1.0
                ex = dx - ux * t
                ey = dy - uy * t
                e2 = ex * ex + ey * ey
                if e2 >= out2:
                    continue
                c = 1.0 if e2 <= in2 else r_out - math.sqrt(e2)
                if c > 1.0:
                    c = 1.0
                if op == UNION:
                    if c > d[row + lx]:
                        d[row + lx] = c
                else:
                    k = 1.0 - c
                    if k < d[row + lx]:
                        d[row + lx] = k

    def circle(self, cx, cy, r, op=UNION, feather=1.0):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r), op, feather)

    def ring(self, cx, cy, r, thickness, op=UNION):
        half = thickness / 2.0
        ro = r + half
        self.shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - half,
                   (cx - ro, cy - ro, cx + ro, cy + ro), op)

    def round_rect(self, x0, y0, x1, y1, radius, op=UNION, feather=1.0):
        hx, hy = (x1 - x0) / 2.0, (y1 - y0) / 2.0
        mx, my = x0 + hx, y0 + hy
        ix, iy = hx - radius, hy - radius

        def dist(x, y):
            qx = abs(x - mx) - ix
            qy = abs(y - my) - iy
            outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
            return outside + min(max(qx, qy), 0.0) - radius

        self.shape(dist, (x0, y0, x1, y1), op, feather)

    def polygon(self, points, op=UNION, feather=1.0, grow=0.0):
        """Any simple polygon, exact distance; grow > 0 fattens it (halos, outlines)."""
        dist = polygon_distance(points)
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shape(lambda x, y: dist(x, y) - grow,
                   (min(xs) - grow, min(ys) - grow, max(xs) + grow, max(ys) + grow), op, feather)


def polygon_distance(points):
    """Signed distance to a simple polygon: nearest edge, sign from the crossing count."""
    pts = [(float(x), float(y)) for x, y in points]
    edges = []
    for i, (px, py) in enumerate(pts):
        qx, qy = pts[i - 1]
        ex, ey = qx - px, qy - py
        edges.append((px, py, ex, ey, 1.0 / (ex * ex + ey * ey)))

    def dist(x, y):
        best = 1e30
        inside = False
        for px, py, ex, ey, inv in edges:
            wx, wy = x - px, y - py
            t = (wx * ex + wy * ey) * inv
            t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
            bx, by = wx - ex * t, wy - ey * t
            dd = bx * bx + by * by
            if dd < best:
                best = dd
            qy = py + ey
            if (py > y) != (qy > y) and x < px + ex * (y - py) / ey:
                inside = not inside
        d = math.sqrt(best)
        return -d if inside else d

    return dist


class Vertical:
    """A paint whose colour depends on y only; evaluated once per row."""

    def __init__(self, fn):
        self.fn = fn


class Separable:
    """One colour whose alpha is fx(x) * fy(y): soft glows and shades at little cost."""

    def __init__(self, color, fx, fy):
        self.color, self.fx, self.fy = color, fx, fy


class Canvas:
    """Premultiplied RGBA float planes."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        n = width * height
        self.r = [0.0] * n
        self.g = [0.0] * n
        self.b = [0.0] * n
        self.a = [0.0] * n

    def mask(self, x0=0, y0=0, x1=None, y1=None):
        x1 = self.width if x1 is None else x1
        y1 = self.height if y1 is None else y1
        return Mask(x0, y0, x1 - x0, y1 - y0)

    def paint(self, mask, color, opacity=1.0):
        """Source-over a paint through a mask. The paint is a colour tuple, a Vertical, a
        Separable, or any function (x, y) -> colour (slow: per pixel)."""
        if mask.touched is None:
            return
        tx0, ty0, tx1, ty1 = mask.touched
        lo = max(tx0, -mask.x0)
        hi = min(tx1, self.width - mask.x0)
        if lo >= hi:
            return
        if callable(color):
            self._paint_each(mask, color, opacity, lo, hi, ty0, ty1)
            return
        n = hi - lo
        columns = None
        if isinstance(color, Separable):
            columns = [color.fx(mask.x0 + lx + 0.5) for lx in range(lo, hi)]
        elif not isinstance(color, Vertical):
            cr, cg, cb, ca = color
        planes = (self.r, self.g, self.b)
        A = self.a
        for ly in range(ty0, ty1):
            y = mask.y0 + ly
            if y < 0 or y >= self.height:
                continue
            seg = mask.data[ly * mask.width + lo:ly * mask.width + hi]
            if not any(seg):
                continue
            if isinstance(color, Vertical):
                cr, cg, cb, ca = color.fn(y + 0.5)
            elif columns is not None:
                cr, cg, cb, _ = color.color
                ca = color.color[3] * color.fy(y + 0.5)
            k = ca * opacity
            o = y * self.width + mask.x0 + lo
            if columns is None and k >= 1.0 and min(seg) >= 1.0:
                for plane, c in zip(planes, (cr, cg, cb)):
                    plane[o:o + n] = [c] * n
                A[o:o + n] = [1.0] * n
                continue
            hits = [j for j, m in enumerate(seg) if m > 0.0]
            if len(hits) * 3 < n:
                # sparse row (stars, thin strokes): only the covered pixels
                for j in hits:
                    s = seg[j] * k * (columns[j] if columns is not None else 1.0)
                    i = o + j
                    for plane, c in zip(planes, (cr, cg, cb)):
                        plane[i] += (c - plane[i]) * s
                    A[i] += (1.0 - A[i]) * s
                continue
            if columns is None:
                cover = [m * k for m in seg]
            else:
                cover = [m * k * f for m, f in zip(seg, columns)]
            for plane, c in zip(planes, (cr, cg, cb)):
                plane[o:o + n] = [p + (c - p) * s for p, s in zip(plane[o:o + n], cover)]
            A[o:o + n] = [p + (1.0 - p) * s for p, s in zip(A[o:o + n], cover)]

    def _paint_each(self, mask, color, opacity, lo, hi, ty0, ty1):
        R, G, B, A = self.r, self.g, self.b, self.a
        for ly in range(ty0, ty1):
            y = mask.y0 + ly
            if y < 0 or y >= self.height:
                continue
            base = ly * mask.width
            for lx in range(lo, hi):
                m = mask.data[base + lx]
                if m <= 0.0:
                    continue
                x = mask.x0 + lx
                cr, cg, cb, ca = color(x + 0.5, y + 0.5)
                s = m * ca * opacity
                i = y * self.width + x
                R[i] += (cr - R[i]) * s
                G[i] += (cg - G[i]) * s
                B[i] += (cb - B[i]) * s
                A[i] += (1.0 - A[i]) * s

    def clip(self, mask):
        """Keep the picture only where the mask covers it (within the mask's rectangle)."""
        R, G, B, A = self.r, self.g, self.b, self.a
        W = self.width
        for ly in range(mask.height):
            y = mask.y0 + ly
            base = ly * mask.width
            for lx in range(mask.width):
                m = mask.data[base + lx]
                if m >= 1.0:
                    continue
                i = y * W + mask.x0 + lx
                R[i] *= m
                G[i] *= m
                B[i] *= m
                A[i] *= m

    def rows(self):
        """8-bit straight-alpha RGBA rows for the PNG writer."""
        W = self.width
        empty = bytes(W * 4)
        for y in range(self.height):
            o = y * W
            alpha = self.a[o:o + W]
            if not any(alpha):
                yield empty
                continue
            inv = [255.0 / a if a > 0.0 else 0.0 for a in alpha]
            row = bytearray(W * 4)
            for channel, plane in enumerate((self.r, self.g, self.b)):
                row[channel::4] = bytes([int(v * i + 0.5) for v, i in zip(plane[o:o + W], inv)])
            row[3::4] = bytes([int(a * 255.0 + 0.5) for a in alpha])
            yield bytes(row)
