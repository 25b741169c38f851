#!/usr/bin/env python3
"""Makes the first inputs of the movie target: small movies of each kind that an upload may bring, whole and damaged.

    tests/fuzz/seed_movies.py FOLDER

ffmpeg writes the whole ones; the damaged ones are those cut short or with a box changed. Each is a few kB, within
the length that tests/fuzz/run.sh lets the fuzzer try.
"""
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

PICTURE = ["-f", "lavfi", "-i", "testsrc=size=32x24:rate=10:duration=0.5"]
SOUND = ["-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=0.5"]
H264 = ["-c:v", "libx264", "-preset", "ultrafast", "-g", "5", "-pix_fmt", "yuv420p"]
AAC = ["-c:a", "aac", "-b:a", "8k", "-ac", "1"]


def ffmpeg(*arguments):
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", *arguments], check=True)


def box(data, name):
    """Where the first box of that name starts, at its size field."""
    return data.index(name) - 4


def with_durations(data, duration):
    """Every movie and track header says that the movie lasts that many units of its time scale."""
    data = bytearray(data)
    for name in (b"mvhd", b"mdhd", b"tkhd"):
        at = 0
        while (at := data.find(name, at + 1)) > 0:
            version = data[at + 4]
            if version == 1:
                offset = at + 8 + 16 + (4 if name != b"tkhd" else 8)
                data[offset:offset + 8] = struct.pack(">Q", duration)
            else:
                offset = at + 8 + 8 + (4 if name != b"tkhd" else 8)
                data[offset:offset + 4] = struct.pack(">I", duration & 0xFFFFFFFF)
    return bytes(data)


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        movie = scratch / "movie.mov"
        ffmpeg(*PICTURE, *SOUND, *H264, *AAC, str(movie))
        ffmpeg(*PICTURE, *SOUND, *H264, *AAC, "-movflags", "+faststart", str(folder / "faststart.mov"))
        for degrees, extension in ((90, "mp4"), (180, "mov"), (270, "mov")):
            ffmpeg("-i", str(movie), "-c", "copy", "-metadata:s:v:0", f"rotate={degrees}",
                   str(folder / f"turned{degrees}.{extension}"))
        ffmpeg(*PICTURE, *H264, "-frames:v", "1", "-an", str(folder / "one_frame.mov"))
        ffmpeg(*PICTURE, "-c:v", "mjpeg", "-frames:v", "2", "-s", "16x16", str(folder / "mjpeg.mov"))
        ffmpeg(*PICTURE, *SOUND, *H264, *AAC, "-movflags", "frag_keyframe+empty_moov", str(folder / "fragments.mp4"))
        ffmpeg(*SOUND, *AAC, str(folder / "sound.m4a"))

        whole = movie.read_bytes()
        faststart = (folder / "faststart.mov").read_bytes()
        (folder / "movie.mov").write_bytes(whole)
        # Without its index at the end, and with the pictures cut short after an index that promises them.
        (folder / "no_index.mov").write_bytes(whole[:box(whole, b"moov")])
        (folder / "cut_pictures.mov").write_bytes(faststart[:len(faststart) * 2 // 3])
        # Lengths that no movie has, and none at all.
        (folder / "endless.mov").write_bytes(with_durations(faststart, 0xFFFFFFFF))
        (folder / "no_length.mov").write_bytes(with_durations(faststart, 0))
        # A sample table whose offsets point past the end of the file.
        damaged = bytearray(faststart)
        chunks = box(damaged, b"stco") + 16
        damaged[chunks:chunks + 4] = struct.pack(">I", 0x7FFFFFF0)
        (folder / "far_chunk.mov").write_bytes(bytes(damaged))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
