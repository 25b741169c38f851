"""visit.py ADDRESS UPLOAD SCREENSHOTS: uses the transfer page as a person would.

The library must hold IMG_1.jpg to IMG_9.jpg and one movie. The visit adds UPLOAD, and deletes IMG_8 and IMG_9.
"""

import sys
import zipfile
from pathlib import Path

from browser import Browser, wait_until

address, upload, screenshots = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
downloads = upload.parent / "downloads"


def downloaded(name):
    wait_until(lambda: name in browser.finished_downloads(), name)
    return downloads / name


def tile(position):
    return f"#grid li:nth-child({position})"


with Browser(upload.parent / "profile", downloads) as browser:
    def look(name):
        browser.screenshot(screenshots / f"wifi-page-{name}.png")

    def wait_for_tiles(count):
        browser.wait_for(f"$$('#grid img').filter((picture) => picture.naturalWidth === 148).length === {count}")

    browser.resize(1280, 800)
    browser.call("Page.navigate", url=address)
    wait_for_tiles(9)

    browser.choose_files("#chooser", [upload])
    wait_for_tiles(10)
    browser.wait_for("$('#status p').textContent === 'Upload finished.'")
    assert browser.evaluate("$('#grid p').textContent") == upload.name
    browser.choose_files("#chooser", [upload])
    browser.wait_for("$('#status p').textContent.startsWith('Not added')")

    browser.click(tile(1) + " .open")
    browser.wait_for("$('#stage img').naturalWidth === 640")
    browser.press("ArrowRight", 39)
    browser.wait_for("$('#viewer-name').textContent === 'IMG_9.jpg' && $('#stage img').complete")
    look("viewer")
    browser.click("#viewer-save")
    single = downloaded("IMG_9.jpg").read_bytes()
    browser.press("Escape", 27)
    browser.wait_for("!$('#viewer').open")

    for position in (1, 2, 3):
        browser.click(tile(position) + " input")
    browser.click("#pack")
    with zipfile.ZipFile(downloaded("Media.zip")) as archive:
        assert archive.namelist() == [upload.name, "IMG_9.jpg", "IMG_8.jpg"]
        assert archive.read(upload.name) == upload.read_bytes() and archive.read("IMG_9.jpg") == single
    look("desktop")

    browser.resize(390, 780)
    browser.wait_for("innerWidth === 390 && document.documentElement.scrollWidth === 390")
    look("phone")
    browser.click("#remove")
    browser.click("#question [value=no]")
    browser.wait_for("!$('#question').open")
    browser.click(tile(1) + " input")
    browser.click("#remove")
    look("question")
    browser.click("#question [value=yes]")
    wait_for_tiles(8)

    browser.click("#videos")
    browser.wait_for("$('#grid .time').textContent === '00:02'")
    browser.click(tile(1) + " .open")
    browser.wait_for("$('#stage video').videoWidth === 160")
    assert not browser.evaluate("'attacked' in window")
