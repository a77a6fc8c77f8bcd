"""City titles and stars, with the frames of their unlock animation."""

from cast.hosts import HOSTS
from cast.marquee import sign, star_frame
from kit.svg import save

SEASONS = {7: "Halloween", 8: "Christmas"}
TITLE, STAR = (420, 140), (240, 240)


def _frames(letters):
    names = ["Locked", *letters, "Unlocked"]
    return [(name, i / (len(names) - 1)) for i, name in enumerate(names)]


def render():
    for city, host in enumerate(HOSTS):
        save(f"Cities/{city}/title", *TITLE, sign(city, 1))
        if city in SEASONS:
            save(f"Map/Seasonal/{SEASONS[city]}/city_Name", *TITLE, sign(city, 1))
            save(f"Map/Seasonal/{SEASONS[city]}/city_Headliner", *STAR, star_frame(host, 1))
            continue
        save(f"Cities/{city}/title_locked", *TITLE, sign(city, 0))
        stage = f"Stage{city + 1}"
        for name, progress in _frames("ABCDEFGH"):
            save(f"Map/{stage}/Title/TitleTransition_{stage}_Title_{name}", *TITLE, sign(city, progress))
        for name, progress in _frames("FGHIJ"):
            save(f"Map/{stage}/Star/TitleTransition_{stage}_Star_{name}", *STAR, star_frame(host, progress))
