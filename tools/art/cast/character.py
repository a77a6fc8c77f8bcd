"""Puts a head, an outfit and a pose together."""

from dataclasses import dataclass
from typing import Callable

from kit.palette import GOLD, GOLD_LIGHT, GOLD_RIM, darken, lighten
from kit.shapes import GOLD_PAINT, polar, sparkle, xy
from kit.svg import circle, join, linear, mirrored, path, place, radial

from .face import CHEER, NEUTRAL, SAD, TALK
from .pen import form, ink, silhouette, sym
from .wardrobe import LINEN, arm

TILT = {NEUTRAL: -4, TALK: 3, CHEER: 4, SAD: -7}
SLATE, SLATE_DARK, SLATE_LIGHT = "#5d5888", "#221c45", "#9d99c4"


@dataclass(frozen=True)
class Character:
    head: Callable[[str], str]
    cloth: str
    outfit: str
    skin: str
    backdrop: str
    prop: str = ""
    grips_prop: bool = False  # otherwise it rests on the hand
    behind: str = ""  # a mane or collar, which lies behind the shoulders
    tail: str = ""
    sleeve: str = ""
    cuff: str = LINEN
    grip: str = ""  # replaces fingers, for those who have none
    limbs: Callable[[str], str] = None  # replaces the arms

    def arm(self, elbow, wrist, grip="fist", turn=0):
        return arm(elbow, wrist, self.sleeve or self.cloth, self.skin, self.grip or grip, self.cuff, turn)

    def tilted(self, drawing, mood):
        """Turns a part of the head about the neck."""
        return place(place(drawing, y=-60), y=64 if mood == SAD else 60, rotate=TILT[mood])


def _arms(who, mood):
    """What lies behind the torso and what lies in front of everything."""
    if who.limbs:
        return who.limbs(mood), ""
    if mood == CHEER:
        sleeve, hand = who.arm((84, 112), (94, 64))
        return mirrored(sleeve), mirrored(hand)
    resting = who.arm((76, 110), (76, 200))[0]
    if mood == SAD:
        return mirrored(resting), ""
    sleeve, hand = who.arm((72, 190), (82, 136))
    layers = [place(who.prop, -83, 82), place(hand, flip=True)]
    holding = join(layers if who.grips_prop else layers[::-1])
    if mood == TALK:
        raised, palm = who.arm((84, 150), (91, 108), "open", 6)
        return raised + place(sleeve, flip=True), palm + holding
    return resting + place(sleeve, flip=True), holding


def bust(who, mood):
    """Fills 240x280."""
    back, front = _arms(who, mood)
    torso = form(sym("M0 50L24 56C36 70 56 70 62 86C66 110 60 136 60 170L0 170"), who.cloth)
    glitter = [sparkle(x, y, r, GOLD_LIGHT) for x, y, r in ((-104, -66, 11), (106, -50, 9), (-88, -112, 7))]
    return place([who.tail, who.tilted(who.behind, mood), back, torso, who.outfit,
                  who.tilted(who.head(mood), mood), front, glitter if mood == CHEER else None], 120, 132)


def sunburst(radius, colour, count=12):
    rays = "".join(f"M0 0L{xy(polar(radius, i * 360 / count))}L{xy(polar(radius, (i + 0.5) * 360 / count))}Z"
                   for i in range(count))
    fade = radial((0.55, colour, 0.3), (1, colour, 0), centre=(0, 0), r=radius, user_space=True)
    return path(rays, fade)


def cameo(who, mood=NEUTRAL):
    """(shoulders, head) for a round frame of radius 112 about the origin, which goes between the two."""
    shoulders = form("M-74 88Q-66 62 -24 44L24 44Q66 62 74 88A115 115 0 0 1 -74 88Z", who.cloth)
    return (join([place(who.tilted(who.behind, mood), y=-6, scale=0.94), shoulders,
                  place(who.outfit, y=-8, scale=0.92)]),
            place(who.tilted(who.head(mood), mood), y=-6, scale=0.94))


def shadow_cameo(who, colour="#3a3466", lines=SLATE_DARK):
    """A host not yet met, in outline. The eyes are shut because empty ones look ghostly."""
    return [silhouette(layer, colour, lines) for layer in cameo(who, CHEER)]


def portrait(who, locked=False):
    """A round portrait of radius 128 about the origin."""
    colour = "#7a76a6" if locked else who.backdrop
    shoulders, head = shadow_cameo(who) if locked else cameo(who)
    ring = linear(SLATE_LIGHT, SLATE) if locked else GOLD_PAINT
    return join([circle(0, 0, 116, radial(lighten(colour, 0.45), colour, darken(colour, 0.3))),
                 None if locked else sunburst(114, "#ffffff"), shoulders,
                 circle(0, 0, 118, "none", ink(SLATE) if locked else GOLD_RIM, 19),
                 circle(0, 0, 118, "none", ring, 12),
                 circle(0, 0, 120, "none", SLATE_LIGHT if locked else lighten(GOLD, 0.7), 2), head])
