"""Shared drawing helpers over cairo: colours, a fixed-quality picture, gradients, shapes.

Conventions: y grows downwards; colours are (r, g, b, a) floats in 0..1, straight alpha.
"""

import contextlib
import io
import math

import cairo

# Gradients that are not linear in cairo's sense (smoothsteps, powers, gaussians) are
# sampled into this many colour stops: finer than the eye sees across their spans.
GRADIENT_STOPS = 24


def hex_color(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0, int(text[4:6], 16) / 255.0, alpha)


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def smoothstep(e0, e1, x):
    t = (x - e0) / (e1 - e0)
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    return t * t * (3.0 - 2.0 * t)


def with_opacity(color, opacity):
    return color[:3] + (color[3] * opacity,)


def new_picture(width, height):
    """A transparent ARGB surface and its context. Anti-aliasing and font hinting are fixed
    here so that the bytes do not depend on the machine's font configuration."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_GRAY)
    options = cairo.FontOptions()
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    options.set_subpixel_order(cairo.SUBPIXEL_ORDER_DEFAULT)
    ctx.set_font_options(options)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    return surface, ctx


def png_bytes(surface):
    """8-bit RGBA PNG; cairo writes no time stamp, so equal pictures give equal bytes."""
    surface.flush()
    out = io.BytesIO()
    surface.write_to_png(out)
    return out.getvalue()


def sampled_stops(pattern, color_at, count=GRADIENT_STOPS):
    """Colour stops of color_at(t) for t in 0..1."""
    for k in range(count + 1):
        t = k / count
        pattern.add_color_stop_rgba(t, *color_at(t))
    return pattern


def vertical(y0, y1, color_at_y, count=GRADIENT_STOPS):
    """A top-to-bottom gradient whose colour is any function of y."""
    return sampled_stops(cairo.LinearGradient(0, y0, 0, y1), lambda t: color_at_y(y0 + (y1 - y0) * t), count)


def horizontal(x0, x1, color_at_x, count=GRADIENT_STOPS):
    return sampled_stops(cairo.LinearGradient(x0, 0, x1, 0), lambda t: color_at_x(x0 + (x1 - x0) * t), count)


def elliptic(cx, cy, rx, ry, reach, color_at_r, count=GRADIENT_STOPS):
    """A gradient around (cx, cy) whose colour depends on the distance r in units of the
    radii (rx, ry), from 0 out to reach; the last colour continues beyond."""
    pattern = sampled_stops(cairo.RadialGradient(0, 0, 0, 0, 0, reach), lambda t: color_at_r(t * reach), count)
    matrix = cairo.Matrix(xx=rx, yy=ry, x0=cx, y0=cy)
    matrix.invert()
    pattern.set_matrix(matrix)
    return pattern


def set_color(ctx, color, opacity=1.0):
    ctx.set_source_rgba(*with_opacity(color, opacity))


@contextlib.contextmanager
def layer(ctx, opacity=1.0):
    """Draw a group of shapes, then blend it once: overlaps inside it do not darken."""
    ctx.push_group()
    try:
        yield
    finally:
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(opacity)


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0.0, 2.0 * math.pi)
    ctx.close_path()


def rounded_rect(ctx, x0, y0, x1, y1, radius):
    ctx.new_sub_path()
    ctx.arc(x1 - radius, y0 + radius, radius, -math.pi / 2, 0.0)
    ctx.arc(x1 - radius, y1 - radius, radius, 0.0, math.pi / 2)
    ctx.arc(x0 + radius, y1 - radius, radius, math.pi / 2, math.pi)
    ctx.arc(x0 + radius, y0 + radius, radius, math.pi, 1.5 * math.pi)
    ctx.close_path()


def ring(ctx, cx, cy, r, thickness, color, opacity=1.0):
    circle(ctx, cx, cy, r)
    ctx.set_line_width(thickness)
    set_color(ctx, color, opacity)
    ctx.stroke()


def segment(ctx, ax, ay, bx, by):
    ctx.move_to(ax, ay)
    ctx.line_to(bx, by)


def slanted(x0, y0, x1, y1, slant=0.2):
    """A parallelogram leaning like the wordmark: the top edge shifted right."""
    shift = slant * (y1 - y0)
    return [(x0 + shift, y0), (x1 + shift, y0), (x1, y1), (x0, y1)]


def skyline(ctx, top_of, x0, x1, bottom):
    """The region below a skyline given per column (top_of(x) is a y), down to bottom."""
    ctx.move_to(x0, bottom)
    for x in range(x0, x1 + 1):
        ctx.line_to(x, top_of(x))
    ctx.line_to(x1, bottom)
    ctx.close_path()
