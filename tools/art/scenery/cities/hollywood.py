"""Hollywood: a premiere at sunset, under the letters on the hill."""

from kit.lettering import BLACK, text
from kit.palette import CREAM, GOLD, PINK, RED, WHITE
from kit.shapes import glow, polar, shaded, star
from kit.svg import circle, group, line, linear, mirrored, path, place, rect

from ..frames import island
from ..land import bush, hills, palm, paving
from ..paint import HIGH, arcade, box, bulbs, disc, dusk, footing, form, neon, pipe, wash
from ..sky import balloon, beam, birds, stars, sun, wisp
from ..town import car, skyline

NAME, COLOUR = "Hollywood", "#d92b63"


def lettered_hill(colour, shade):
    letters = [place([line("M-12 0v14M12 0v14", shade, 3), text(char, 0, 0, 68, WHITE, shade, 2.5, 4, BLACK)],
                     x, -112 + x * x / 3000 + (i % 2) * 4, (0.86, 1.2), x / 60)
               for i, (char, x) in enumerate(zip("HOLLYWOOD", (-192, -142, -98, -67, -36, 26, 90, 142, 192)))]
    return group(line("M104-214L114-290 124-214M108-240h12M111-264h6", shade, 3), circle(114, -292, 4, RED),
                 path("M-340 0C-290-70-250-170-160-196S-40-206 20-222 150-232 210-180 300-50 340 0Z",
                      linear(colour, shade)),
                 line("M-220-60q30-26 70-18M-40-50q50-26 100-6M150-56q40-14 80 12M-110-186q40-14 80-8",
                      colour, 5),
                 letters)


def theatre():
    wall, trim = "#ffd9a8", "#17a5a0"
    wing = [box(-150, -118, 72, 118, wall), box(-154, -126, 78, 12, trim, 3), box(-84, -176, 50, 176, wall),
            box(-88, -182, 54, 10, trim, 3), neon("M-70-164v40M-56-164v40", PINK),
            rect(-140, -76, 40, 56, linear("#5a2fc0", PINK), GOLD, 4), star(-120, -48, 14)]
    marquee = "M-104-122H104L112-72H-112Z"
    return group(mirrored(wing), form("M-40 0V-206H-28V-224H28V-206H40V0Z", wall),
                 neon("M-18-206v74M0-212v80M18-206v74", "#ff3d7f", 4), glow(0, -246, 56, GOLD),
                 star(0, -246, 32), rect(-82, -70, 164, 70, "#6d1240"),
                 arcade(-50, 0, 3, 50, 36, 58, linear(CREAM, GOLD), "#8a4708"),
                 path(marquee, shaded(RED), "#70102c", 3), rect(-92, -112, 184, 31, CREAM, r=4),
                 text("PREMIERE", 0, -86, 31, "#b3164a", font=BLACK), bulbs(marquee, 5, 12))


def carpet(length, near):
    """Runs from a door at the origin towards the viewer, between velvet ropes."""
    stops = [(66 + (near - 40) * t, length * t, 0.45 + t * length / 480) for t in (0.06, 0.24, 0.52, 0.9)]
    ropes = [pipe(f"M{x} {y - 58 * s}Q{(x + x2) / 2} {y2 - 10 * s} {x2} {y2 - 58 * s2}", "#c4123f", 6 * s)
             for (x, y, s), (x2, y2, s2) in zip(stops, stops[1:])]
    post = [form("M-15 0Q-4-4-4-14V-62H4V-14Q4-4 15 0Z", GOLD), disc(0, -68, 9, GOLD)]
    return group(path(f"M-56 0H56L{near} {length}H{-near}Z", linear("#ff4a5e", "#b80f3c"), GOLD, 4),
                 mirrored([ropes, [place(post, x, y, s) for x, y, s in stops]]))


def film_camera():
    def reel(x, y, r):
        return [disc(x, y, r, "#c3cbe4"), [circle(*polar(r * 0.56, a, x, y), r * 0.22, "#2d2454")
                                           for a in range(0, 360, 72)]]

    return group(footing(46), pipe("M-32 0L0-70 32 0M0-70V4", "#c98a45", 5), reel(-22, -134, 23),
                 reel(20, -130, 19), form("M30-100L58-112V-70L30-82Z", "#5a4f92"),
                 box(-38, -112, 72, 44, "#453a7d", 7), star(-3, -90, 13))


def background():
    shade = palm("#3a1668", "#4a1c6b")
    return [wash(0, 470, "#3a1480", "#a82c9c", "#ff6a78", "#ffc85c"), stars(50, 170), sun(556, 270, 150),
            wisp(170, 270, 200, "#ffb0a8"), wisp(850, 190, 220, "#ff9ac0"), wisp(980, 330, 160, "#ffd0a0"),
            beam(300, 560, 16), beam(830, 560, -17), beam(110, 560, -10), beam(1010, 560, 12),
            hills(420, 36, 700, "#c8488e", "#5c1f86", 2),
            place(lettered_hill("#8f35a0", "#3d1573"), 556, 506, 1.2),
            hills(500, 14, 700, "#55208a", "#8a2c8c", 3), skyline(660, 50, 130, "#32136b", "#ffb867"),
            wash(658, HIGH, "#6a2a8a", "#22104f"), paving(660, HIGH, PINK, opacity=0.2),
            glow(556, 720, 330, "#ff9a5c", 0.5), place(carpet(560, 270), 556, 780),
            place(theatre(), 556, 782, 1.35),
            mirrored([place(shade, 40, 700, 1.5), place(palm("#3a1668", "#4a1c6b", 320), 215, 760, 1.6, -6),
                      place(bush("#56248c", PINK), 220, 780, 1.8), place(star(0, 0, 50), 190, 1010, (1, 0.5)),
                      place(star(0, 0, 62), 110, 1180, (1, 0.5))],
                     556),
            place(film_camera(), 90, 940, 1.3), place(car(PINK, False), 980, 900, 1.3, flip=True), dusk()]


def landmark():
    return [beam(120, 200, -20, 200, 34, opacity=0.8), beam(260, 200, 20, 200, 34, opacity=0.8),
            island("#f7b36b", "#b8487e"), place(lettered_hill("#6cc04f", "#28703f"), 190, 208, (0.5, 0.78)),
            place(palm(), 44, 226, 0.46), place(palm(), 338, 226, 0.46, flip=True),
            path("M170 236H210L226 262H154Z", RED, GOLD), place(theatre(), 190, 240, (0.56, 0.42)),
            place(film_camera(), 84, 250, 0.42), place(car(PINK, False), 292, 250, 0.4, flip=True)]


def puzzle():
    return [wash(0, 400, "#5a2bb8", "#f0559a", "#ffc35c", width=600), stars(30, 120, 600), sun(130, 150, 56),
            wisp(330, 56, 130, "#ffc4d8"), beam(200, 380, -14, 400), beam(410, 380, 16, 400),
            place(balloon("#17a5a0"), 500, 130, 0.78), birds(200, 76, "#4a1c6b"),
            place(lettered_hill("#62b552", "#256646"), 300, 330, (1.02, 0.98)),
            wash(328, 410, "#256646", "#3c2478", width=600),
            skyline(410, 50, 110, "#5a2a96", right=600), wash(408, 600, "#c46aa8", "#6a2f96", width=600),
            paving(408, 600, CREAM, 600), place(carpet(160, 110), 300, 450), place(theatre(), 300, 452, 0.82),
            place(palm(), 44, 460, 0.8), place(palm(), 556, 460, 0.8, flip=True),
            place(film_camera(), 98, 524, 0.9), place(car("#2fd0d5", False), 490, 508, 0.9, flip=True)]
