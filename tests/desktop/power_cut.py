"""Usage: python3 power_cut.py [--cut logflush|nologflush] BUILD ROUNDS [KINDS]. Needs root and a free loop device, and
is run by hand.

Cuts the power just after a save or a deletion, as near as a file system allows: the program's home, with the photo
library in it, lies on a small ext4 file system of its own, which is shut down 0.1 s after the save's record is
complete and, where the save makes an album copy, marked as copied, or after the deletion was answered. The shutdown
writes no file data, as a power cut may, and with --cut logflush (the default) it writes the file system's journal
first; with nologflush it drops what the journal has not committed yet, as a cut within its commit interval does.
Mounted again, every file of the library and every copy in the album must be as it was at the cut, and decode, no
record may name a file that was not there, and no file may be back that was gone. KINDS, such as shoot,collage, are
the saves and deletions taken in turn; all of them by default. A round that fails is told, and the next one runs."""

import argparse
import fcntl
import hashlib
import sys
from collections import Counter, defaultdict

from desktop import *

SEEDED = ("IMG_1.jpg", "IMG_2.jpg")
UPLOAD = "upload.jpg"
DISK_BYTES = 512 << 20
VIEWER_DELETE, DELETE_PHOTO = (975, 745), (512, 357)
# From the kernel's ext4 header: shut down after writing the journal, or without it, and never the data that waits.
EXT4_IOC_SHUTDOWN = 0x8004587D
CUTS = {"logflush": 1, "nologflush": 2}


def new_copied_items(desktop):
    """New items whose record is complete and marked as copied."""
    names = desktop.query("SELECT fileName FROM APVInfo WHERE thumbnailData IS NOT NULL AND width > 0 "
                          "AND savedToCameraRoll")
    return {name for name in names if name not in SEEDED and (desktop.media / name).exists()}


def is_settled(desktop):
    return not desktop.listed("ProcessingItems.plist")


def wait_for_new_copy(desktop):
    wait_for("the save's record", lambda: new_copied_items(desktop) and is_settled(desktop), every=0.005)


# Each kind of save does its work and returns once its record is complete.


def upload(desktop):
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.click(WIFI_BUTTON)
    desktop.wait_until_still()
    file = f"newfile=@{desktop.root / 'usr/share/glimmora/scene.jpg'};filename={UPLOAD}"
    url = f"http://{desktop.address}:8080/upload"
    subprocess.run(["curl", "-s", "--noproxy", "*", "-o", os.devnull, "-F", file, url], check=True)
    # Uploads get no album copy.
    wait_for("the upload's record", lambda: UPLOAD in desktop.finished_items() and is_settled(desktop), every=0.005)


def collage(desktop):
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.open_first_photo()
    desktop.go(VIEWER_COLLAGE, GALLERY)
    desktop.go(MAKE_COLLAGE, COLLAGE)
    tab, icon, save = COLLAGE_KINDS["template"]
    desktop.click_until(tab, "the template collage", lambda: desktop.is_amber(*icon))
    desktop.wait_until_still()
    desktop.click(save)
    wait_for_new_copy(desktop)


def ask_to_save_an_edit(desktop):
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.open_first_photo()
    desktop.go(VIEWER_EDIT, EDITOR)
    desktop.enhance_and_ask_to_save()


def save_as_new(desktop):
    ask_to_save_an_edit(desktop)
    desktop.click(SAVE_AS_NEW)
    wait_for_new_copy(desktop)


def overwrite(desktop, original):
    ask_to_save_an_edit(desktop)
    desktop.click(OVERWRITE)

    def is_overwritten():
        copied = set(desktop.query("SELECT fileName FROM APVInfo WHERE thumbnailData IS NOT NULL AND savedToCameraRoll"))
        changed = {name for name in SEEDED if (desktop.media / name).read_bytes() != original}
        return changed & copied and is_settled(desktop)

    wait_for("the overwritten photo's record", is_overwritten, every=0.005)


def shoot(desktop):
    desktop.go(WHEEL_FRONT, CAMERA)
    desktop.click(SHUTTER)
    wait_for_new_copy(desktop)


def record(desktop):
    desktop.go(WHEEL_FRONT, CAMERA)
    desktop.click(VIDEO_SWITCH)
    time.sleep(2)
    desktop.click_until(SHUTTER, "a recording", desktop.is_recording)
    # The button takes no stop in a recording's first three seconds.
    time.sleep(3.5)
    desktop.click(SHUTTER)
    wait_for_new_copy(desktop)


def wifi_delete(desktop):
    desktop.go(WHEEL_RIGHT, GALLERY)
    desktop.click(WIFI_BUTTON)
    desktop.wait_until_still()
    wait_for("the seeded photos' records", lambda: set(SEEDED) <= desktop.finished_items() and is_settled(desktop))
    url = f"http://{desktop.address}:8080/delete?files={SEEDED[0]}"
    answer = subprocess.run(["curl", "-s", "--noproxy", "*", "-o", os.devnull, "-w", "%{http_code}", url],
                            check=True, capture_output=True, text=True).stdout
    assert answer.startswith("3"), f"the delete was answered with {answer}"
    assert SEEDED[0] not in desktop.finished_items() and not (desktop.media / SEEDED[0]).exists()


def viewer_delete(desktop):
    desktop.go(WHEEL_RIGHT, GALLERY)
    wait_for("the seeded photos' records", lambda: set(SEEDED) <= desktop.finished_items() and is_settled(desktop))
    desktop.open_first_photo()
    desktop.click(VIEWER_DELETE)
    desktop.wait_until_still()
    desktop.click(DELETE_PHOTO)
    wait_for("a deleted photo", lambda: len(set(SEEDED) & (desktop.finished_items() | desktop.media_files())) == 1,
             every=0.005)


def files_of(folder):
    """Each file below the folder by its path from there, with its size and digest."""
    if not folder.exists():
        return {}
    return {str(path.relative_to(folder)): (path.stat().st_size, hashlib.sha1(path.read_bytes()).hexdigest())
            for path in sorted(folder.rglob("*")) if path.is_file()}


def shut_down(folder, cut):
    descriptor = os.open(folder, os.O_RDONLY)
    try:
        fcntl.ioctl(descriptor, EXT4_IOC_SHUTDOWN, struct.pack("I", CUTS[cut]))
    finally:
        os.close(descriptor)


def compare(before, after, folder):
    """One line for each file that was there at the cut, and whether it is whole now."""
    lines, faults = [], []
    for name, (size, digest) in before.items():
        now = after.get(name)
        whole = now == (size, digest)
        if whole:
            try:
                assert_decodes(folder / name)
            except AssertionError as error:
                whole = False
                faults.append(str(error))
        lines.append(f"{name} {size:,} -> {'none' if now is None else f'{now[0]:,}'}" + ("" if whole else " (damaged)"))
        if not whole:
            faults.append(f"{name} is not as it was at the cut")
    return lines, faults


def play(build, kind, image, cut):
    with Desktop(build) as desktop:
        desktop.home.mkdir(parents=True)
        subprocess.run(["mkfs.ext4", "-q", "-F", image], check=True)
        subprocess.run(["mount", "-o", "loop", image, desktop.home], check=True)
        mounted = True
        try:
            desktop.album = desktop.home / "Pictures"
            with open(desktop.root / "home/.config/glimmora/device.ini", "a") as device:
                device.write(f"[photos]\nfolder={desktop.album}\n")
            original = (desktop.root / "usr/share/glimmora/scene.jpg").read_bytes()
            desktop.media.mkdir(parents=True)
            for name in SEEDED:
                (desktop.media / name).write_bytes(original)
            os.sync()
            desktop.start()
            kind(desktop, original) if kind is overwrite else kind(desktop)
            time.sleep(0.1)
            library, album = files_of(desktop.media), files_of(desktop.album)
            shut_down(desktop.home, cut)
            desktop.kill()
            subprocess.run(["umount", desktop.home], check=True)
            mounted = False
            subprocess.run(["mount", "-o", "loop", image, desktop.home], check=True)
            mounted = True

            assert desktop.query("PRAGMA integrity_check") == ["ok"]
            records = set(desktop.query("SELECT fileName FROM APVInfo"))
            now = files_of(desktop.media)
            faults = [f"{name} has a record and no file" for name in records if name not in now]
            faults += [f"{name} is back, though it was gone at the cut" for name in now if name not in library]
            library_lines, library_faults = compare(library, now, desktop.media)
            album_lines, album_faults = compare(album, files_of(desktop.album), desktop.album)
            report = f"library: {'; '.join(library_lines)}; album: {'; '.join(album_lines) or 'none'}"
            return report, faults + library_faults + album_faults, library_faults, album_faults
        finally:
            desktop.kill()
            if mounted:
                subprocess.run(["umount", desktop.home], check=True)


KINDS = {kind.__name__: kind for kind in (upload, collage, save_as_new, overwrite, shoot, record, wifi_delete,
                                          viewer_delete)}
arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[1])
arguments.add_argument("--cut", choices=CUTS, default="logflush")
arguments.add_argument("build")
arguments.add_argument("rounds", type=int)
arguments.add_argument("kinds", nargs="?", default=",".join(KINDS))
given = arguments.parse_args()
kinds = [KINDS[kind] for kind in given.kinds.split(",")]
failures, tally = 0, defaultdict(Counter)
with tempfile.TemporaryDirectory() as folder:
    image = Path(folder) / "disk.img"
    with open(image, "wb") as disk:
        disk.truncate(DISK_BYTES)
    for number in range(given.rounds):
        kind = kinds[number % len(kinds)]
        try:
            report, faults, library_faults, album_faults = play(given.build, kind, image, given.cut)
            tally[kind.__name__]["rounds"] += 1
            tally[kind.__name__]["library damaged"] += bool(library_faults)
            tally[kind.__name__]["album damaged"] += bool(album_faults)
            failures += bool(faults)
            print(f"round {number + 1}, {kind.__name__}{', failed' if faults else ''}: {report}"
                  + "".join(f"\n    {fault}" for fault in faults), flush=True)
        except (AssertionError, subprocess.CalledProcessError) as error:
            failures += 1
            print(f"round {number + 1}, {kind.__name__}, failed: {error}", flush=True)
for name, counts in tally.items():
    print(f"{name}: {counts['rounds']} rounds, the library damaged in {counts['library damaged']}, "
          f"the album in {counts['album damaged']}")
print(f"{failures} of {given.rounds} rounds failed, cut with {given.cut}")
sys.exit(failures > 0)
