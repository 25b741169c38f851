"""Usage: unshare -rm python3 full_disk.py BUILD PICTURES [WORK:KILOBYTES ...]. Works on a small file system with only
so much room left, and sees that nothing is lost or half saved. What the user is told goes to the folder PICTURES, to
be looked at. It is run by hand."""

import sys

from desktop import *


def shoot(desktop, fill):
    desktop.go(WHEEL_FRONT, CAMERA)
    fill()
    desktop.click(SHUTTER)
    time.sleep(4)


def record(desktop, fill):
    desktop.go(WHEEL_FRONT, CAMERA)
    desktop.click(VIDEO_SWITCH)
    time.sleep(2)
    desktop.click(SHUTTER)
    time.sleep(3)
    fill()
    time.sleep(4)


def edit(desktop, fill):
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.open_first_photo()
    desktop.go(VIEWER_EDIT, EDITOR)
    desktop.enhance_and_ask_to_save()
    fill()
    desktop.click(OVERWRITE)
    time.sleep(3)


def collage(desktop, fill):
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.open_first_photo()
    desktop.go(VIEWER_COLLAGE, GALLERY)
    desktop.go(MAKE_COLLAGE, COLLAGE)
    fill()
    desktop.click(COLLAGE_SAVE)
    time.sleep(3)


def upload(desktop, fill):
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.click(WIFI_BUTTON)
    desktop.wait_until_still()
    fill()
    file = f"newfile=@{desktop.root / 'usr/share/glimmora/scene.jpg'}"
    url = f"http://{desktop.address}:8080/upload"
    subprocess.run(["curl", "-s", "--noproxy", "*", "-o", os.devnull, "-F", file, url], check=True)


def restart(desktop, fill):
    desktop.quit()
    fill()
    desktop.program = subprocess.Popen([desktop.root / "usr/bin/glimmora"], env=desktop.environment)
    wait_for("the home screen", lambda: desktop.is_amber(470, 450))
    desktop.wait_until_still()
    desktop.click(WHEEL_RIGHT)
    time.sleep(2)


def play(desktop, work, kilobytes, picture):
    filler = desktop.home / "filler"

    def fill():
        disk = os.statvfs(desktop.home)
        filler.write_bytes(bytes(max(0, disk.f_bavail * disk.f_frsize - 1024 * kilobytes)))

    original = (desktop.root / "usr/share/glimmora/scene.jpg").read_bytes()
    desktop.media.mkdir(parents=True)
    (desktop.media / "IMG_1.jpg").write_bytes(original)
    desktop.start()
    work(desktop, fill)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "xwd_pipe", "-i", desktop.root / "Xvfb_screen0", picture])
    desktop.quit()

    filler.unlink()
    desktop.start()
    wait_for("the spinner to stop", lambda: not desktop.listed("ProcessingItems.plist"))
    desktop.quit()
    items = desktop.finished_items()
    is_unchanged = (desktop.media / "IMG_1.jpg").read_bytes() == original
    print(work.__name__, kilobytes, sorted(items), "" if is_unchanged else "overwritten", flush=True)
    assert is_unchanged or work is edit
    assert desktop.query("PRAGMA integrity_check") == ["ok"]
    assert set(desktop.query("SELECT fileName FROM APVInfo")) == items, "an item is unfinished"
    assert {file.name for file in desktop.media.iterdir()} == items, "a file is not in the gallery"
    for name in items:
        assert_decodes(desktop.media / name)


WORKS = {work.__name__: work for work in (shoot, record, edit, collage, upload, restart)}
for case in sys.argv[3:] or [f"{name}:{room}" for name in WORKS for room in (0, 200, 4000)]:
    name, room = case.split(":")
    with Desktop(sys.argv[1]) as desktop:
        desktop.home.mkdir(parents=True)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64m", "tmpfs", desktop.home], check=True)
        try:
            play(desktop, WORKS[name], int(room), Path(sys.argv[2]) / f"{name}-{room}.png")
        finally:
            subprocess.run(["umount", "--lazy", desktop.home], check=True)
