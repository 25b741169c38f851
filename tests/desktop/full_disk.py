"""Usage: unshare -rm python3 full_disk.py BUILD PICTURES [WORK:KILOBYTES ...]. Works on a small file system with only
so much room left, and sees that nothing is lost or half saved. What the user is told goes to the folder PICTURES, to
be looked at. It is run by hand."""

import sys

from desktop import *

VIEWER_DELETE, DELETE_PHOTO = (975, 745), (512, 357)


def shoot(desktop, fill):
    desktop.go(WHEEL_FRONT, CAMERA)
    fill()
    desktop.click(SHUTTER)
    time.sleep(4)


def album(desktop, fill):
    """A photo while the album lies on a disk of its own that is full."""
    shoot(desktop, fill)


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


def delete(desktop, fill):
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.open_first_photo()
    fill()
    desktop.click(VIEWER_DELETE)
    desktop.wait_until_still()
    desktop.click(DELETE_PHOTO)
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
    is_kept = (desktop.media / "IMG_1.jpg").exists()
    is_unchanged = is_kept and (desktop.media / "IMG_1.jpg").read_bytes() == original
    copies = sorted(file for file in desktop.album.rglob("*") if file.is_file())
    copied = desktop.query("SELECT count(*) FROM APVInfo WHERE savedToCameraRoll")[0]
    state = "" if is_unchanged else "overwritten" if is_kept else "deleted"
    print(work.__name__, kilobytes, sorted(items), state, f"{len(copies)} in the album", flush=True)
    assert is_unchanged or (work is edit and is_kept) or (work is delete and not is_kept)
    assert desktop.query("PRAGMA integrity_check") == ["ok"]
    assert set(desktop.query("SELECT fileName FROM APVInfo")) == items, "an item is unfinished"
    assert {file.name for file in desktop.media.iterdir()} == items, "a file is not in the gallery"
    for name in items:
        assert_decodes(desktop.media / name)
    assert not [file for file in copies if file.name.startswith(".")], "half a copy is in the album"
    assert len(copies) >= copied, "an item is marked as copied that is not in the album"
    for file in copies:
        assert_decodes(file)


WORKS = {work.__name__: work for work in (shoot, album, record, edit, collage, delete, upload, restart)}
for case in sys.argv[3:] or [f"{name}:{room}" for name in WORKS for room in (0, 200, 4000)]:
    name, room = case.split(":")
    with Desktop(sys.argv[1]) as desktop:
        desktop.home.mkdir(parents=True)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64m", "tmpfs", desktop.home], check=True)
        # The photo album on the small disk too, so that copies to it compete for the room.
        desktop.album = desktop.home / "Pictures"
        with open(desktop.root / "home/.config/glimmora/device.ini", "a") as device:
            device.write(f"[photos]\nfolder={desktop.album}\n")
        if name == "album":
            desktop.album.mkdir()
            subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", desktop.album], check=True)
        try:
            play(desktop, WORKS[name], int(room), Path(sys.argv[2]) / f"{name}-{room}.png")
        finally:
            if name == "album":
                subprocess.run(["umount", "--lazy", desktop.album], check=True)
            subprocess.run(["umount", "--lazy", desktop.home], check=True)
