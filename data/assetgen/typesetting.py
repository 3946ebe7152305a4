"""Lines of text set in DejaVu Sans and turned into paths, so they fill with any paint.

Text is placed by its ink box (cap line to baseline), not by the font's origin, so the
layout of a picture does not move with the font's side bearings.
"""

import cairo

FAMILY = "DejaVu Sans"


class Style:
    """How a line is set: cap height in pixels, bold or regular, letter spacing (fraction of
    the cap height), italic slant (dx per dy) and the widest the line may be; a line that
    would be wider is condensed to fit."""

    def __init__(self, cap_height, bold=True, tracking=0.08, slant=0.0, max_width=None):
        self.cap_height = cap_height
        self.bold = bold
        self.tracking = tracking
        self.slant = slant
        self.max_width = max_width


def _select(ctx, style):
    weight = cairo.FONT_WEIGHT_BOLD if style.bold else cairo.FONT_WEIGHT_NORMAL
    ctx.set_font_face(cairo.ToyFontFace(FAMILY, cairo.FONT_SLANT_NORMAL, weight))
    ctx.set_font_size(1000.0)
    cap = -ctx.text_extents("H").y_bearing
    ctx.set_font_size(1000.0 * style.cap_height / cap)


def _line_path(ctx, text, style, squeeze):
    """The line's outlines with the baseline's start at the origin of the current matrix."""
    ctx.save()
    # Slant by shearing the upright face: an oblique face may or may not be installed.
    ctx.transform(cairo.Matrix(xx=squeeze, xy=-style.slant))
    ctx.move_to(0.0, 0.0)
    gap = style.tracking * style.cap_height
    for ch in text:
        ctx.text_path(ch)
        ctx.rel_move_to(gap, 0.0)
    ctx.restore()


def text_path(ctx, text, left, top, style):
    """Append the line's outlines with its ink box's top left at (left, top); returns the
    right edge of the ink."""
    ctx.save()
    _select(ctx, style)
    ctx.new_path()
    _line_path(ctx, text, style, 1.0)
    x0, _, x1, _ = ctx.path_extents()
    squeeze = 1.0
    if style.max_width is not None and x1 - x0 > style.max_width:
        squeeze = style.max_width / (x1 - x0)
        ctx.new_path()
        _line_path(ctx, text, style, squeeze)
        x0, _, x1, _ = ctx.path_extents()
    outline = ctx.copy_path()
    ctx.new_path()
    ctx.restore()
    # The outlines were made at the origin; move them to their place.
    ctx.save()
    ctx.translate(left - x0, top + style.cap_height)
    ctx.append_path(outline)
    ctx.restore()
    return left + (x1 - x0)
