"""Usage: kills.py BUILD ROUNDS [SEED [KINDS]]. Kills the program in the middle of its work, and looks at what the next
start makes of it. KINDS, such as shoot,record, are the work taken in turn; all four by default. It takes about twenty
seconds a round, and is run by hand."""

import random
import sys
from collections import Counter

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
    if random.random() < 0.4:
        time.sleep(random.uniform(0, 3))
        return
    # The button takes no stop in a recording's first three seconds, and the movie is finished in a fraction of one.
    time.sleep(random.uniform(3, 5))
    desktop.click(SHUTTER)
    if random.random() < 0.5:
        # Just after the movie has its name, while its record and its copy in the album are still to come.
        holds_within(3, lambda: list(desktop.media.glob("MOV_*.mov")))
        time.sleep(random.uniform(0, 0.05))
    else:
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


def queued_stills(value):
    """The file names of the stills in the list of photos that wait to be saved."""
    if isinstance(value, dict):
        name = value.get("RMKMediaImport_RelationPath")
        return ({Path(name).name} if name else set()) | queued_stills(list(value.values()))
    return set().union(*map(queued_stills, value)) if isinstance(value, list) else set()


def movie_length(path):
    """Where the last of a movie's boxes ends, which is past the end of a movie that was cut short."""
    with open(path, "rb") as movie:
        end = 0
        while header := movie.read(8):
            size = struct.unpack(">I", header[:4])[0] if len(header) == 8 else 0
            if size == 1:
                size = struct.unpack(">Q", movie.read(8))[0]
            assert size >= 8, f"{path.name} has no box at {end}"
            end += size
            movie.seek(end)
        return end


def assert_holds_no_more_room(path):
    """A movie keeps room on the disk ahead of what it has written; none may be left once it is done."""
    size, allocated = path.stat().st_size, path.stat().st_blocks * 512
    assert movie_length(path) == size, f"{path.name} is longer than its movie"
    assert allocated <= size + (1 << 20), f"{path.name} holds {allocated} bytes for {size}"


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
        # Where the editor keeps the photo while it saves the edited picture.
        aside = desktop.home / "tmp/EditedPhoto.pixels"
        was_aside = aside.exists()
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
            if name.endswith(".mov"):
                assert_holds_no_more_room(desktop.media / name)
        assert not aside.exists(), "the photo that a save set aside is left"
        strays = [str(path.relative_to(desktop.home)) for path in desktop.home.rglob("*.part")]
        assert not strays, f"left behind: {strays}"
        # A file gets its record just after its name, so a kill in that instant leaves it whole but unlisted.
        unlisted = {file.name for file in desktop.media.iterdir()} - items
        for name in unlisted:
            assert_decodes(desktop.media / name)
            if name.endswith(".mov"):
                assert_holds_no_more_room(desktop.media / name)
        # A still that is neither saved nor listed is a photo that nothing will ever save.
        stills = {path.name for path in (desktop.home / "Library/AyscTemp").glob("*.jpg")}
        forgotten = stills - queued_stills(desktop.listed("AsycRequest.plist"))
        assert not forgotten, f"stills that no request will save: {sorted(forgotten)}"
        album = sorted(path for path in (desktop.root / "home/Pictures").rglob("*") if path.is_file())
        hidden = [path.name for path in album if path.name.startswith(".")]
        assert not hidden, f"the album holds hidden files: {hidden}"
        for path in album:
            assert_decodes(path)
            if path.suffix == ".mov":
                assert_holds_no_more_room(path)
        # Two shots of a still scene within one second are the same file, so copies are counted against the library,
        # where an edit may have replaced the photo that was copied.
        library = Counter(path.read_bytes() for path in desktop.media.iterdir() if path.is_file())
        copies = Counter(path.read_bytes() for path in album)
        assert all(count <= max(library[contents], 1) for contents, count in copies.items()), \
            "the album holds a copy twice"
        print(work.__name__, sorted(items), f"unlisted: {sorted(unlisted)}" if unlisted else "",
              f"album: {[path.name for path in album]}", "set aside at the kill" if was_aside else "", flush=True)


random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
kinds = [globals()[kind] for kind in sys.argv[4].split(",")] if len(sys.argv) > 4 else [shoot, record, edit, upload]
for number in range(int(sys.argv[2])):
    play(sys.argv[1], kinds[number % len(kinds)])
