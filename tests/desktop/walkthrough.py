"""Usage: walkthrough.py BUILD. A new user's first minutes: camera, photo, gallery, edit, collage, quit and restart."""

import sys

from desktop import *

with Desktop(sys.argv[1]) as desktop:
    desktop.start()
    desktop.go(WHEEL_FRONT, CAMERA)
    desktop.click_until(SHUTTER, "a photo", lambda: desktop.query("SELECT fileName FROM APVInfo"))
    wait_for("the photo to be saved", lambda: desktop.finished_items() == {"IMG_1.jpg"})
    original = (desktop.media / "IMG_1.jpg").read_bytes()

    desktop.go(GALLERY_BUTTON, GALLERY)
    desktop.open_first_photo()
    desktop.go(VIEWER_EDIT, EDITOR)
    desktop.enhance_and_ask_to_save()
    desktop.click(SAVE_AS_NEW)
    wait_for("the edited copy", lambda: len(desktop.finished_items()) == 2)
    desktop.wait_until_still()

    desktop.go(BACK, VIEWER)
    desktop.go(VIEWER_COLLAGE, GALLERY)
    desktop.go(MAKE_COLLAGE, COLLAGE)
    desktop.click_until(COLLAGE_SAVE, "the collage", lambda: len(desktop.finished_items()) >= 3)
    desktop.quit()

    desktop.start()
    desktop.go(WHEEL_RIGHT, GALLERY)
    assert all(desktop.is_lit(65 + 127 * column, 70) for column in range(3)), "the gallery lacks a thumbnail"
    desktop.quit()

    assert (desktop.media / "IMG_1.jpg").read_bytes() == original
    assert {file.name for file in desktop.media.iterdir()} == desktop.finished_items()
    for file in desktop.media.iterdir():
        assert_decodes(file)
        assert_validates(file)
