"""Usage: kills.py BUILD ROUNDS [SEED [KINDS]]. Kills the program in the middle of its work, and looks at what the next
start makes of it. KINDS, such as shoot,collage, are the work taken in turn; all of them by default. It takes ten to
twenty seconds a round, and is run by hand. A round that fails is told, and the next one runs."""

import hashlib
import random
import sys
from collections import Counter

from desktop import *

# The library as each round finds it.
SEEDED = ("IMG_1.jpg", "IMG_2.jpg")
UPLOADS = [f"upload{number}.jpg" for number in range(6)]
# Where the editor keeps the photo while it saves the edited picture.
ASIDE = "tmp/EditedPhoto.pixels"


def named_since(desktop, before):
    """The files of the library that have their own name and were not there `before`, not one still being written."""
    return {name for name in desktop.media_files() - before if Path(name).suffix in (".jpg", ".png", ".mov")}


# Each kind of work returns how many new items it asked for at most.


def shoot(desktop):
    desktop.go(WHEEL_FRONT, CAMERA)
    shots = random.randint(1, 3)
    for _ in range(shots):
        time.sleep(0.7)
        desktop.click(SHUTTER)
    time.sleep(random.uniform(0, 1.2))
    return shots


def record(desktop):
    desktop.go(WHEEL_FRONT, CAMERA)
    desktop.click(VIDEO_SWITCH)
    time.sleep(2)
    desktop.click_until(SHUTTER, "a recording", desktop.is_recording)
    if random.random() < 0.4:
        time.sleep(random.uniform(0, 3))
        return 1
    # The button takes no stop in a recording's first three seconds, and the movie is finished in a fraction of one.
    time.sleep(random.uniform(3, 5))
    desktop.click(SHUTTER)
    if random.random() < 0.5:
        # Just after the movie has its name, while its record and its copy in the album are still to come.
        holds_within(3, lambda: list(desktop.media.glob("MOV_*.mov")))
        time.sleep(random.uniform(0, 0.05))
    else:
        time.sleep(random.uniform(0, 0.4))
    return 1


def from_first_photo(desktop, button, scene):
    """Opens the gallery's first photo and goes on from the viewer with that button."""
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.open_first_photo()
    desktop.go(button, scene)


def ask_to_save_an_edit(desktop):
    from_first_photo(desktop, VIEWER_EDIT, EDITOR)
    desktop.enhance_and_ask_to_save()


def edit(desktop):
    ask_to_save_an_edit(desktop)
    choice = random.choice([OVERWRITE, SAVE_AS_NEW])
    desktop.click(choice)
    time.sleep(random.uniform(0, 0.7))
    return int(choice == SAVE_AS_NEW)


def edit_file(desktop):
    """Just after "Save as New" gives the edited photo its name, about when its record and its album copy are stored."""
    ask_to_save_an_edit(desktop)
    before = desktop.media_files()
    desktop.click(SAVE_AS_NEW)
    wait_for("the edited photo", lambda: named_since(desktop, before), every=0.001)
    time.sleep(random.uniform(0, 0.03))
    return 1


def collage(desktop):
    """One of the three kinds of collage, killed while it is saved or just after its file is written."""
    from_first_photo(desktop, VIEWER_COLLAGE, GALLERY)
    desktop.go(MAKE_COLLAGE, COLLAGE)
    tab, icon, save = random.choice(list(COLLAGE_KINDS.values()))
    desktop.click_until(tab, "the kind of collage", lambda: desktop.is_amber(*icon))
    desktop.wait_until_still()
    before = desktop.media_files()
    desktop.click(save)
    if random.random() < 0.5:
        time.sleep(random.uniform(0, 0.5))
    else:
        wait_for("the collage's file", lambda: named_since(desktop, before), every=0.001)
        time.sleep(random.uniform(0, 0.05))
    return 1


def send_uploads(desktop):
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.click(WIFI_BUTTON)
    desktop.wait_until_still()
    url = f"http://{desktop.address}:8080/upload"
    files = [f"-Fnewfile=@{desktop.media / 'IMG_2.jpg'};filename={name}" for name in UPLOADS]
    subprocess.Popen(["curl", "-s", "--noproxy", "*", "-o", os.devnull, "--limit-rate", "20M", *files, url])


def upload(desktop):
    send_uploads(desktop)
    time.sleep(random.uniform(0, 1.5))
    return len(UPLOADS)


def upload_done(desktop):
    """Just after one of the uploads is whole in the library, about when its record is stored."""
    size = (desktop.media / "IMG_2.jpg").stat().st_size
    path = desktop.media / random.choice(UPLOADS)
    send_uploads(desktop)
    # The file's name and its record are a millisecond apart, so half the rounds kill at once.
    wait_for(path.name, lambda: path.exists() and path.stat().st_size == size, every=0)
    time.sleep(random.choice([0, random.uniform(0, 0.5)]))
    return len(UPLOADS)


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


def assert_whole(path):
    assert_decodes(path)
    if path.suffix == ".mov":
        assert_holds_no_more_room(path)


def check_library(desktop, original, asked):
    """Every file of the library is a finished item with a record of its own, and no save made more than was asked."""
    items = desktop.finished_items()
    names = desktop.query("SELECT fileName FROM APVInfo")
    twice = sorted(name for name, count in Counter(names).items() if count > 1)
    assert not twice, f"two records for one file: {twice}"
    assert set(names) == items, "an item is unfinished"
    assert (desktop.media / "IMG_2.jpg").read_bytes() == original
    for name in items:
        assert_whole(desktop.media / name)
    # Such a file is lost to the user: the gallery never shows it, and the Wi-Fi page does not list it.
    unlisted = sorted(desktop.media_files() - items)
    assert not unlisted, f"files without a record: {unlisted}"
    # Two shots of a still scene within one second are the same file, so a photo saved twice shows only in the counts.
    photos = desktop.query("SELECT count(*) FROM APVInfo WHERE type = 1 AND source = 1")[0]
    shots = len(desktop.events("TakePhoto"))
    assert photos <= shots, f"{photos} photos from {shots} shots"
    new = sorted(items - set(SEEDED))
    assert len(new) <= asked, f"{len(new)} new items where {asked} were asked for: {new}"
    return items


def check_album(desktop, original, items):
    """What the user saved is in the album exactly once, and its record says so. Uploads are not copied."""
    album = sorted(path for path in desktop.album.rglob("*") if path.is_file())
    hidden = [path.name for path in album if path.name.startswith(".")]
    assert not hidden, f"the album holds hidden files: {hidden}"
    for path in album:
        assert_whole(path)
    # A copy is not the same file as the item (it may carry other tags), so copies are counted against the records.
    # No round overwrites a photo that was copied before, which would leave its older copy in the album.
    copied = set(desktop.query("SELECT fileName FROM APVInfo WHERE savedToCameraRoll"))
    assert len(album) <= len(copied), f"{len(album)} copies in the album for {sorted(copied)} marked as copied"
    assert len(album) >= len(copied), f"marked as copied: {sorted(copied)}, but the album holds {len(album)}"
    overwritten = {name for name in SEEDED if (desktop.media / name).read_bytes() != original}
    saved = {name for name in items if name not in SEEDED and name not in UPLOADS} | overwritten
    assert saved <= copied, f"saved, and never copied to the album: {sorted(saved - copied)}"
    return album


def inventory(desktop):
    """The library's records, its files and the album's, each file by the start of its digest, to tell twins apart."""
    def files(folder):
        paths = sorted(path for path in folder.rglob("*") if path.is_file()) if folder.exists() else []
        return ", ".join(f"{path.name} {hashlib.sha1(path.read_bytes()).hexdigest()[:8]}" for path in paths)

    records = desktop.query("SELECT fileName || ' ' || source || ' ' || ifnull(savedToCameraRoll, 0) FROM APVInfo")
    return f"records (name, source, copied): {records}; library: {files(desktop.media)}; album: {files(desktop.album)}"


def check(desktop, original, asked, promised):
    assert desktop.query("PRAGMA integrity_check") == ["ok"]
    items = check_library(desktop, original, asked)
    assert promised <= items, f"lost: {promised - items}"
    assert not (desktop.home / ASIDE).exists(), "the photo that a save set aside is left"
    # Every save writes its file in a folder of its own, and a leftover of this program's has no other place.
    partial = desktop.home / "Library/PartialFiles"
    written = [*desktop.home.rglob("*.part"), *(partial.iterdir() if partial.exists() else [])]
    strays = [str(path.relative_to(desktop.home)) for path in written]
    assert not strays, f"left behind: {strays}"
    uploads = [path.name for path in (desktop.home / "tmp").glob("*.tmp")]
    assert not uploads, f"the files of uploads cut short are left: {uploads}"
    # A still that is neither saved nor listed is a photo that nothing will ever save.
    stills = {path.name for path in (desktop.home / "Library/AyscTemp").glob("*.jpg")}
    forgotten = stills - queued_stills(desktop.listed("AsycRequest.plist"))
    assert not forgotten, f"stills that no request will save: {sorted(forgotten)}"
    album = check_album(desktop, original, items)
    return f"{sorted(items)} album: {[path.name for path in album]}"


def play(build, work):
    with Desktop(build) as desktop:
        original = (desktop.root / "usr/share/glimmora/scene.jpg").read_bytes()
        desktop.media.mkdir(parents=True)
        for name in SEEDED:
            (desktop.media / name).write_bytes(original)
        desktop.start()
        asked = work(desktop)
        desktop.kill()

        promised = desktop.finished_items() | queued_photos(desktop.listed("AsycRequest.plist"))
        was_aside = (desktop.home / ASIDE).exists()
        # A save that a queued request finishes at the next start is no fault, so the checks wait for it.
        desktop.start()
        wait_for("the spinner to stop", lambda: not desktop.listed("ProcessingItems.plist"))
        desktop.quit()
        try:
            return check(desktop, original, asked, promised) + (" set aside at the kill" if was_aside else "")
        except AssertionError as error:
            raise AssertionError(f"{error}\n    {inventory(desktop)}") from None


KINDS = {kind.__name__: kind for kind in (shoot, record, edit, edit_file, collage, upload, upload_done)}
random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
kinds = [KINDS[kind] for kind in sys.argv[4].split(",")] if len(sys.argv) > 4 else list(KINDS.values())
failures = 0
for number in range(int(sys.argv[2])):
    kind = kinds[number % len(kinds)]
    try:
        print(f"round {number + 1}, {kind.__name__}: {play(sys.argv[1], kind)}", flush=True)
    except AssertionError as error:
        failures += 1
        print(f"round {number + 1}, {kind.__name__}, failed: {error}", flush=True)
print(f"{failures} of {sys.argv[2]} rounds failed")
sys.exit(failures > 0)
