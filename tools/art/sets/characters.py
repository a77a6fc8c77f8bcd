"""The mascot and the hosts."""

from cast.character import bust, portrait
from cast.face import CHEER, NEUTRAL, SAD, TALK
from cast.fox import RIVUVE, figure
from cast.hosts import HOSTS
from kit.svg import save
from scenery.route import CITIES

ROUND = (-130, -130, 260, 260)


def render():
    for mood in (NEUTRAL, TALK, CHEER, SAD):
        save(f"Mascot/full_{mood}", 400, 560, figure(mood))
    for mood in (NEUTRAL, CHEER):
        save(f"Mascot/bust_{mood}", 240, 280, bust(RIVUVE, mood))
    save("Mascot/icon", 160, 160, portrait(RIVUVE), view=ROUND)
    for city, host in enumerate(HOSTS):
        save(f"Cities/{city}/host", 240, 280, bust(host, NEUTRAL))
        save(f"Cities/{city}/host_cheer", 240, 280, bust(host, CHEER))
        save(f"Cities/{city}/host_icon", 160, 160, portrait(host), view=ROUND)
        if city < CITIES:
            save(f"Cities/{city}/host_icon_locked", 160, 160, portrait(host, locked=True), view=ROUND)
