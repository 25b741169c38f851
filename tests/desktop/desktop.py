"""The installed program on a display of its own, worked with xdotool and watched through its pixels and files."""

import json
import os
import plistlib
import signal
import sqlite3
import struct
import subprocess
import tempfile
import time
from contextlib import closing
from pathlib import Path

HOME, CAMERA, EDITOR, GALLERY, VIEWER, COLLAGE = 1, 2, 3, 6, 7, 8
WIDTH, HEIGHT = 1280, 1100
PATIENCE = 60

WHEEL_FRONT, WHEEL_RIGHT = (530, 450), (860, 320)
SHUTTER, VIDEO_SWITCH, GALLERY_BUTTON = (994, 384), (1004, 254), (994, 498)
FIRST_THUMBNAIL, WIFI_BUTTON = (65, 100), (950, 22)
BACK, VIEWER_EDIT, VIEWER_COLLAGE = (36, 22), (357, 745), (667, 745)
EDITOR_AUTO, EDITOR_SAVE, OVERWRITE, SAVE_AS_NEW = (150, 872), (740, 22), (384, 458), (384, 512)
MAKE_COLLAGE, COLLAGE_SAVE = (735, 884), (463, 898)
# The collage's three kinds: the tab, a point of its icon that turns amber once it is chosen, and its Save, which the
# join collage keeps among fewer tools.
COLLAGE_KINDS = {"template": ((127, 979), (125, 982), COLLAGE_SAVE), "free": ((383, 979), (386, 969), COLLAGE_SAVE),
                 "join": ((639, 979), (640, 960), (383, 898))}


def holds_within(seconds, condition, every=0.05):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(every)
    return True


def wait_for(what, condition, every=0.05):
    """A short `every` catches a moment that lasts only milliseconds, such as a file without its record."""
    assert holds_within(PATIENCE, condition, every), f"waited in vain for {what}"


def assert_decodes(path):
    result = subprocess.run(["ffmpeg", "-v", "error", "-xerror", "-i", path, "-f", "null", "-"], capture_output=True)
    assert result.returncode == 0 and not result.stderr, f"{path.name} is damaged: {result.stderr}"


def assert_validates(path):
    """Judges the picture alone, since an edited photo keeps JPEG data under the gallery's ".png" name."""
    result = subprocess.run(["exiftool", "-validate", "-warning", "-a", "-s", "-"], input=path.read_bytes(),
                            capture_output=True)
    warnings = [line for line in result.stdout.decode().splitlines() if not line.startswith("Validate")]
    assert result.returncode == 0 and not warnings, f"{path.name} has incomplete tags: {warnings}"


class Desktop:
    def __init__(self, build):
        self.temporary = tempfile.TemporaryDirectory()
        self.root = Path(self.temporary.name)
        self.home = self.root / "home/.local/share/glimmora"
        self.media = self.home / "Documents/DCIM"
        self.album = self.root / "home/Pictures"
        self.program = None
        subprocess.run(["cmake", "--install", build, "--prefix", self.root / "usr"], check=True, capture_output=True)

        # A loopback address of its own keeps its port free.
        self.address = f"127.77.{os.getpid() >> 8 & 255}.{os.getpid() % 254 + 1}"
        scene = self.root / "usr/share/glimmora/scene.jpg"
        device = self.root / "home/.config/glimmora/device.ini"
        device.parent.mkdir(parents=True)
        device.write_text(f"[camera]\nback={scene}\n[network]\naddress={self.address}\n")
        (self.root / "run").mkdir(0o700)

        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.root],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = {
            "PATH": os.environ["PATH"],
            "DISPLAY": ":" + self.server.stdout.readline().strip(),
            "HOME": str(self.root / "home"),
            "XDG_RUNTIME_DIR": str(self.root / "run"),
            "LC_ALL": "C.UTF-8",
        }

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.kill()
        self.server.terminate()
        self.server.wait()
        self.temporary.cleanup()

    def start(self):
        switches = len(self.scenes())
        self.program = subprocess.Popen([self.root / "usr/bin/glimmora"], env=self.environment)
        wait_for("the home screen", lambda: len(self.scenes()) > switches and self.is_amber(470, 450))
        self.wait_until_still()

    def quit(self):
        self.program.send_signal(signal.SIGTERM)
        assert self.program.wait(PATIENCE) == 0, f"the program ended with status {self.program.returncode}"

    def kill(self):
        if self.program:
            self.program.kill()
            self.program.wait()

    def pixels(self):
        dump = (self.root / "Xvfb_screen0").read_bytes()
        (header_size,), (colours,) = struct.unpack_from(">I", dump), struct.unpack_from(">I", dump, 76)
        return dump[header_size + 12 * colours:]

    def colour(self, x, y):
        """Red, green and blue."""
        offset = 4 * (y * WIDTH + x)
        return self.pixels()[offset:offset + 3][::-1]

    def is_amber(self, x, y):
        red, _, blue = self.colour(x, y)
        return red > 200 and blue < 120

    def is_lit(self, x, y):
        return max(self.colour(x, y)) > 90

    def wait_until_still(self):
        def is_still():
            before = self.pixels()
            return not holds_within(0.6, lambda: self.pixels() != before)

        wait_for("the window to come to rest", is_still)

    def click(self, point):
        subprocess.run(["xdotool", "mousemove", *map(str, point), "click", "1"], env=self.environment, check=True)

    def click_until(self, point, what, condition):
        """A screen that is still busy ignores a click, so it is repeated, as a person would."""
        for _ in range(PATIENCE // 10):
            self.click(point)
            if holds_within(10, condition):
                return
            assert self.program.poll() is None, "the program has ended"
        raise AssertionError(f"clicked in vain for {what}")

    def go(self, point, scene):
        switches = len(self.scenes())
        self.click_until(point, f"scene {scene}", lambda: len(self.scenes()) > switches)
        assert self.scenes()[-1] == scene, f"went to scene {self.scenes()[-1]}, not {scene}"
        if scene == CAMERA:
            time.sleep(0.5)
            wait_for("the live picture", lambda: self.is_lit(400, 200) and self.is_lit(600, 200))
        self.wait_until_still()

    def open_first_photo(self):
        self.click_until(FIRST_THUMBNAIL, "the viewer", lambda: self.is_lit(512, 500) or self.is_lit(512, 400))
        self.wait_until_still()

    def enhance_and_ask_to_save(self):
        self.click_until(EDITOR_AUTO, "an edit", lambda: self.is_amber(740, 10))
        self.wait_until_still()
        self.click_until(EDITOR_SAVE, "the question", lambda: not self.is_amber(740, 10))
        self.wait_until_still()

    def events(self, name):
        """The attributes of each usage event of that name, oldest first. A full log is moved aside once."""
        logs = [self.home / f"Library/Logs/{file}" for file in ("usage.log.1", "usage.log")]
        lines = [line for log in logs if log.exists() for line in log.read_text().split("\n")[:-1]]
        return [event["attributes"] for event in map(json.loads, lines) if event["event"] == name]

    def scenes(self):
        return [attributes["To"] for attributes in self.events("SwitchView")]

    def query(self, statement):
        with closing(sqlite3.connect(self.home / "Library/GlimmoraDb.sqlite3", timeout=PATIENCE)) as database:
            return [row[0] for row in database.execute(statement)]

    def finished_items(self):
        names = self.query("SELECT fileName FROM APVInfo WHERE thumbnailData IS NOT NULL AND width > 0")
        return {name for name in names if (self.media / name).exists()}

    def is_recording(self):
        """Whether a movie is being written: a partial file is there under the number of a movie's record."""
        partial = self.home / "Library/PartialFiles"
        numbers = {path.name for path in partial.iterdir()} if partial.exists() else set()
        return bool(numbers) and any(str(number) in numbers for number in self.query(
            "SELECT itemID FROM APVInfo WHERE fileName LIKE 'MOV!_%' ESCAPE '!'"))

    def media_files(self):
        return {path.name for path in self.media.iterdir()} if self.media.exists() else set()

    def listed(self, name):
        path = self.home / "Library" / name
        return plistlib.loads(path.read_bytes()) if path.exists() else []
