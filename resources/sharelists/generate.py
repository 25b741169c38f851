"""Writes the bundle's lists of networks and share targets into the folder given."""

import plistlib
import sys
from collections import namedtuple
from pathlib import Path

Network = namedtuple("Network", "name home media")

# `home` is the language whose lists name the network first, and suggest it to a user without accounts.
NETWORKS = [
    Network("Facebook", "EN", {"Photo", "Video"}),
    Network("Twitter", "EN", {"Photo"}),
    Network("Flickr", "EN", {"Photo", "Video"}),
    Network("Tumblr", "EN", {"Photo"}),
    Network("YouTube", "EN", {"Video"}),
    Network("Sina", "CN", {"Photo"}),
    Network("TX", "CN", {"Photo"}),
    Network("QQZone", "CN", {"Photo"}),
    Network("RenRen", "CN", {"Photo"}),
    Network("KaiXin", "CN", {"Photo"}),
    Network("YouKu", "CN", {"Video"}),
    Network("Kanbox", "CN", {"Photo", "Video"}),
]
LANGUAGES = ["EN", "CN"]
MEDIA = ["Photo", "Video"]
MOST_SUGGESTED = 4

# Name and icon, in the order of their tags.
TARGETS = [
    ("Social Networks", "Composer"),
    ("Camera Roll", "Album"),
    ("Email", "Mail"),
    ("Instagram", "Instagram"),
    ("WeChat", "WeChat"),
    ("WeChat Moments", "Moments"),
]


def entries(networks):
    return [{"isSharer": True, "SharerClassName": f"RVK{network.name}Sharer", "SharerIconName": f"SNS_{network.name}.png"}
            for network in networks]


def lists():
    yield "AllSuppoted", {language: entries(sorted(NETWORKS, key=lambda network: network.home != language))
                          for language in LANGUAGES}
    for media in MEDIA:
        yield f"{media}Support", entries(network for network in NETWORKS if media in network.media)
    for language in LANGUAGES:
        local = [network for network in NETWORKS if network.home == language]
        yield f"Default{language}", {
            media: entries(network for network in local if media in network.media)[:MOST_SUGGESTED] for media in MEDIA}
    yield "PhotoSupport2", [{"tag": tag, "SharerName": name, "SharerIconName": f"ShareTarget_{icon}.png"}
                            for tag, (name, icon) in enumerate(TARGETS)]


if __name__ == "__main__":
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, content in lists():
        (folder / f"RVShareKit{name}.plist").write_bytes(plistlib.dumps(content))
