"""Usage: namesakes.py BUILD [NAMES [SEED]]. Sends NAMES (80 by default) names over the Wi-Fi page's upload, each two to
four times at once, and then looks at what the library made of them: every file of the media folder has one record of
its own and is in /listimage, and every name that was sent is there once. It takes about a minute, and is run by hand."""

import json
import random
import sys
import urllib.request
from collections import Counter

from desktop import *

# Sent together, so that the uploads of several names meet those of others as well.
NAMES_AT_ONCE = 8


def listed_images(desktop):
    opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
    with opener.open(f"http://{desktop.address}:8080/listimage", timeout=PATIENCE) as reply:
        return [entry["name"] for entry in json.loads(reply.read().decode().replace("\\'", "'"))]


def answers(desktop):
    try:
        listed_images(desktop)
        return True
    except OSError:
        return False


def send(desktop, names, photo):
    """Each name two to four times at once, a few names at a time. Gives how many times each was sent."""
    url = f"http://{desktop.address}:8080/upload"
    copies = {name: random.randint(2, 4) for name in names}
    for start in range(0, len(names), NAMES_AT_ONCE):
        batch = [name for name in names[start:start + NAMES_AT_ONCE] for _ in range(copies[name])]
        random.shuffle(batch)
        senders = [subprocess.Popen(["curl", "-s", "--noproxy", "*", "-o", os.devnull, "-w", "%{http_code}",
                                     f"-Fnewfile=@{photo};filename={name}", url], stdout=subprocess.PIPE, text=True)
                   for name in batch]
        answers = [sender.communicate(timeout=PATIENCE)[0] for sender in senders]
        assert all(answer in ("200", "302", "303") for answer in answers), f"answers: {Counter(answers)}"
    return copies


def main():
    build = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 80
    random.seed(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    names = [f"view{number}.jpg" for number in range(count)]
    with Desktop(build) as desktop:
        photo = desktop.root / "usr/share/glimmora/scene.jpg"
        desktop.media.mkdir(parents=True)
        (desktop.media / "IMG_1.jpg").write_bytes(photo.read_bytes())
        desktop.start()
        desktop.go(WHEEL_RIGHT, GALLERY)
        desktop.click_until(WIFI_BUTTON, "the Wi-Fi page's server", lambda: answers(desktop))
        desktop.wait_until_still()
        copies = send(desktop, names, photo)
        def is_settled():
            before = desktop.media_files()
            return not desktop.listed("ProcessingItems.plist") and not holds_within(1, lambda: desktop.media_files()
                                                                                    != before)

        wait_for("the uploads to be imported", is_settled)
        listed = set(listed_images(desktop))
        desktop.quit()

        records = Counter(desktop.query("SELECT fileName FROM APVInfo"))
        files = desktop.media_files()
        twice = sorted(name for name, number in records.items() if number > 1)
        unrecorded = sorted(files - set(records))
        unlisted = sorted(files - listed)
        missing = sorted(set(names) - files)
        without_file = sorted(set(records) - files)
        print(f"{len(names)} names sent {sum(copies.values())} times: {len(files)} files, {len(records)} records; "
              f"files without a record: {len(unrecorded)} {unrecorded}; not in /listimage: {len(unlisted)}; "
              f"records twice: {twice}; records without a file: {without_file}; names not there: {missing}")
        return not (twice or unrecorded or unlisted or missing or without_file)


sys.exit(0 if main() else 1)
