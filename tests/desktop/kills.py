"""Usage: kills.py BUILD ROUNDS [SEED]. Kills the program in the middle of its work, and looks at what the next start
makes of it. It takes about twenty seconds a round, and is run by hand."""

import random
import sys

from desktop import *


def shoot(desktop):
    desktop.go(WHEEL_FRONT, CAMERA)
    for _ in range(random.randint(1, 3)):
        time.sleep(0.7)
        desktop.click(SHUTTER)
    time.sleep(random.uniform(0, 1.2))


def record(desktop):
    desktop.go(WHEEL_FRONT, CAMERA)
    desktop.click(VIDEO_SWITCH)
    time.sleep(2)
    desktop.click_until(SHUTTER, "a recording", lambda: list(desktop.home.rglob("*.mov*")))
    time.sleep(random.uniform(0, 1.5))
    if random.random() < 0.6:
        desktop.click(SHUTTER)
        time.sleep(random.uniform(0, 0.4))


def edit(desktop):
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.open_first_photo()
    desktop.go(VIEWER_EDIT, EDITOR)
    desktop.enhance_and_ask_to_save()
    desktop.click(random.choice([OVERWRITE, SAVE_AS_NEW]))
    time.sleep(random.uniform(0, 0.7))


def upload(desktop):
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.click(WIFI_BUTTON)
    desktop.wait_until_still()
    url = f"http://{desktop.address}:8080/upload"
    files = [f"-Fnewfile=@{desktop.media / 'IMG_2.jpg'};filename=upload{number}.jpg" for number in range(6)]
    subprocess.Popen(["curl", "-s", "--noproxy", "*", "-o", os.devnull, "--limit-rate", "20M", *files, url])
    time.sleep(random.uniform(0, 1.5))


def queued_photos(value):
    """The file names in the list of photos that wait to be saved."""
    if isinstance(value, dict):
        name = value.get("RMKMediaSessionPropertyFilePath")
        return ({Path(name).name} if name else set()) | queued_photos(list(value.values()))
    return set().union(*map(queued_photos, value)) if isinstance(value, list) else set()


def play(build, work):
    with Desktop(build) as desktop:
        original = (desktop.root / "usr/share/glimmora/scene.jpg").read_bytes()
        desktop.media.mkdir(parents=True)
        for name in ("IMG_1.jpg", "IMG_2.jpg"):
            (desktop.media / name).write_bytes(original)
        desktop.start()
        work(desktop)
        desktop.kill()

        promised = desktop.finished_items() | queued_photos(desktop.listed("AsycRequest.plist"))
        desktop.start()
        wait_for("the spinner to stop", lambda: not desktop.listed("ProcessingItems.plist"))
        desktop.quit()

        items = desktop.finished_items()
        assert desktop.query("PRAGMA integrity_check") == ["ok"]
        assert promised <= items, f"lost: {promised - items}"
        assert set(desktop.query("SELECT fileName FROM APVInfo")) == items, "an item is unfinished"
        assert (desktop.media / "IMG_2.jpg").read_bytes() == original
        for name in items:
            assert_decodes(desktop.media / name)
        # A file gets its record just after its name, so a kill in that instant leaves it whole but unlisted.
        unlisted = {file.name for file in desktop.media.iterdir()} - items
        for name in unlisted:
            assert_decodes(desktop.media / name)
        print(work.__name__, sorted(items), f"unlisted: {sorted(unlisted)}" if unlisted else "", flush=True)


random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
for number in range(int(sys.argv[2])):
    play(sys.argv[1], [shoot, record, edit, upload][number % 4])
