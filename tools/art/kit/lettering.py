"""Lettering as paths, so that pictures need no font when they are drawn."""

from functools import lru_cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from .svg import num, path, place

BOLD = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"
BLACK = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"
SCRIPT = "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf"


@lru_cache(maxsize=None)
def _load(font):
    face = TTFont(font)
    return face.getGlyphSet(), face.getBestCmap(), face["head"].unitsPerEm


def text_width(words, size, font=BOLD, spacing=0):
    glyphs, names, em = _load(font)
    return sum(glyphs[names[ord(char)]].width for char in words) * size / em + spacing * (len(words) - 1)


def text_outline(words, x, y, size, font=BOLD, anchor=0.5, spacing=0):
    """Path data with the baseline at y. anchor: 0 starts at x, 0.5 centres on it, 1 ends there."""
    glyphs, names, em = _load(font)
    scale = size / em
    pen = SVGPathPen(glyphs, ntos=num)
    x -= text_width(words, size, font, spacing) * anchor
    for char in words:
        glyph = glyphs[names[ord(char)]]
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, x, y)))
        x += glyph.width * scale + spacing
    return pen.getCommands()


def text(words, x, y, size, fill, rim=None, rim_width=3, drop=0, font=BOLD, anchor=0.5, spacing=0):
    """Filled lettering; the rim lies outside the letters and `drop` extends it downwards."""
    d = text_outline(words, x, y, size, font, anchor, spacing)
    edge = path(d, rim, rim, rim_width * 2) if rim else ""
    return (place(edge, y=drop) if drop and rim else "") + edge + path(d, fill, fill_rule="nonzero")
