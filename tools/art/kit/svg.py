"""SVG Tiny 1.2 elements as strings, and the document that holds them.

Keyword arguments become attributes (stroke_width -> stroke-width). Wherever children are taken, nested
lists and generators are flattened and None is skipped.
"""

import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[3] / "assets"

# Gradients are plain paint strings, so drawings compose freely; save() defines the ones a picture uses.
_gradients = []


def num(value, places=1):
    text = f"{value:.{places}f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def join(children):
    if children is None or isinstance(children, str):
        return children or ""
    return "".join(join(child) for child in children)


def element(tag, children=None, **attributes):
    text = tag
    for key, value in attributes.items():
        if value is not None:
            value = value if isinstance(value, str) else num(value, 2 if "opacity" in key else 1)
            text += f' {key.replace("_", "-")}="{value}"'
    body = join(children)
    return f"<{text}>{body}</{tag}>" if body else f"<{text}/>"


def _shape(tag, fill, stroke, width, **attributes):
    return element(tag, fill=fill, stroke=stroke, stroke_width=width if stroke else None, **attributes)


def path(d, fill="none", stroke=None, width=2, **more):
    """Decimals in the path data are rounded, so f-strings need no formatting."""
    d = re.sub(r"\d*\.\d{2,}(e-\d+)?|\d+e-\d+", lambda match: num(float(match.group())), d)
    return _shape("path", fill, stroke, width, d=d, **more)


def line(d, stroke, width=2, **more):
    return path(d, "none", stroke, width, **more)


def circle(cx, cy, r, fill="none", stroke=None, width=2, **more):
    return _shape("circle", fill, stroke, width, cx=cx, cy=cy, r=r, **more)


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=2, **more):
    return _shape("ellipse", fill, stroke, width, cx=cx, cy=cy, rx=rx, ry=ry, **more)


def rect(x, y, w, h, fill="none", stroke=None, width=2, r=0, **more):
    shape = _shape("rect", fill, stroke, width, x=x, y=y, rx=r or None, **more)
    return shape.replace("<rect", f'<rect width="{num(w)}" height="{num(h)}"', 1)


def outline(points):
    """Path data of a closed polygon."""
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"


def polygon(points, fill="none", stroke=None, width=2, **more):
    return path(outline(points), fill, stroke, width, **more)


def group(*children, **attributes):
    """Qt applies a group's opacity to each child in turn, so overlapping children show through."""
    return element("g", children, **attributes)


def place(children, x=0, y=0, scale=1, rotate=0, flip=False, **more):
    """Mirrors (flip), scales and turns the children about their origin, then moves that origin to x, y."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    sx = -sx if flip else sx
    steps = [f"translate({num(x)} {num(y)})"] if x or y else []
    if rotate:
        steps.append(f"rotate({num(rotate)})")
    if (sx, sy) != (1, 1):
        steps.append(f"scale({num(sx, 3)} {num(sy, 3)})")
    return group(children, transform=" ".join(steps) or None, **more)


def mirrored(children, axis=0):
    """The children together with their reflection in the vertical line x = axis."""
    body = join(children)
    return body + place(body, x=2 * axis, flip=True)


def _gradient(tag, stops, user_space, **geometry):
    body = []
    for index, stop in enumerate(stops):
        offset, colour, *alpha = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        body.append(element("stop", offset=num(offset, 3), stop_color=colour,
                            stop_opacity=alpha[0] if alpha else None))
    geometry = {key: num(value, 3) for key, value in geometry.items() if value is not None}
    units = "userSpaceOnUse" if user_space else None
    definition = element(tag, body, id="@", gradientUnits=units, **geometry)
    if definition not in _gradients:
        _gradients.append(definition)
    return f"url(#@{_gradients.index(definition)})"


def linear(*stops, start=(0, 0), end=(0, 1), user_space=False):
    """A paint, top to bottom by default. A stop is a colour, (offset, colour) or (offset, colour, alpha)."""
    return _gradient("linearGradient", stops, user_space, x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), r=0.5, focus=(None, None), user_space=False):
    return _gradient("radialGradient", stops, user_space,
                     cx=centre[0], cy=centre[1], r=r, fx=focus[0], fy=focus[1])


def document(width, height, *children, view=None):
    used = {}
    body = re.sub(r"url\(#@(\d+)\)",
                  lambda match: f"url(#g{used.setdefault(int(match.group(1)), len(used))})", join(children))
    definitions = [_gradients[index].replace("@", f"g{local}") for index, local in used.items()]
    box = " ".join(num(value) for value in view or (0, 0, width, height))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" height="{num(height)}" '
            f'viewBox="{box}">{element("defs", definitions) if definitions else ""}\n'
            f'<g stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>\n')


def save(resource, width, height, *children, view=None):
    """Writes assets/<resource>.svg. `view` is the drawing's own (x, y, w, h) when it is not the size."""
    file = ASSETS / f"{resource}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(document(width, height, *children, view=view))
    return file
