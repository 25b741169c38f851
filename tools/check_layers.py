"""Usage: check_layers.py SRC LAYERS. Each line of LAYERS is a library's folder and the folders that it may include."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^#include ([<"])([^>"]+)', re.MULTILINE)
PLATFORM_ONLY = re.compile(r"QWidget|QApplication|QGraphics|QtWidgets|QWebEngine|libav|libsw|EGL/|exiv2/|plist/")


def owner(path, folders):
    return max((folder for folder in folders if path.startswith(folder + "/")), key=len, default=None)


def faults(src, visible):
    for file in sorted(src.rglob("*")):
        name = file.relative_to(src).as_posix()
        folder = owner(name, visible)
        if folder is None or file.suffix not in (".h", ".cpp"):
            continue
        in_platform_source = name.startswith("platform/") and file.suffix == ".cpp"
        for bracket, header in INCLUDE.findall(file.read_text(encoding="utf-8")):
            used = owner(header, visible)
            if bracket == '"' and used and used not in visible[folder]:
                yield f"{name}: includes {header}, but {folder} does not use {used}"
            if bracket == "<" and PLATFORM_ONLY.match(header) and not in_platform_source:
                yield f"{name}: <{header}> belongs in the .cpp files of platform/"


if __name__ == "__main__":
    rows = [line.split() for line in Path(sys.argv[2]).read_text().splitlines() if line]
    sys.exit("\n".join(faults(Path(sys.argv[1]), {row[0]: set(row) for row in rows})) or 0)
