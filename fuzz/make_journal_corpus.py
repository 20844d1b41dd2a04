#!/usr/bin/env python3
"""Writes the journal fuzzer's seed inputs into fuzz/journal_corpus/: each
seed drawing of fuzz/drawing_corpus/ (the *.freehand files) wrapped in a
journal header laid out as docs/file-format.md describes, with paths and
flags at their limits. Run it again after changing a seed."""
import pathlib
import struct

MAGIC = b"FHJOURNL"
VERSION = 2
DIFFERS = 0x01
HAS_BASE = 0x02
MAX_PATH = 4096


def journal(drawing, path=b"", differs=False, writer=(0, 0, bytes(16)), base=None):
    """base: (device, inode, size, seconds, nanoseconds, hash) of the file, or None."""
    assert len(path) <= MAX_PATH and b"\0" not in path
    assert base is None or path
    flags = (DIFFERS if differs else 0) | (HAS_BASE if base else 0)
    pid, start, boot = writer
    head = MAGIC + struct.pack("<HBH", VERSION, flags, len(path))
    head += struct.pack("<IQ", pid, start) + boot
    head += struct.pack("<QQqqIQ", *(base or (0, 0, 0, 0, 0, 0)))
    return head + path + drawing


def journal_v1(drawing, path=b"", differs=False):
    return MAGIC + struct.pack("<HBH", 1, DIFFERS if differs else 0, len(path)) + path + drawing


# Paths are bytes: one not UTF-8, one of every byte but NUL at the longest.
PATHS = [
    (b"", True),
    (b"/home/ann/house.freehand", False),
    (b"/tmp/caf\xe9.freehand", True),
    ((bytes(range(1, 256)) * 17)[:MAX_PATH], True),
]
WRITER = (4242, 123456789, bytes(range(0xB0, 0xC0)))
BASE = (0x801, 0x1122334455, 1234, 1700000000, 999999999, 0xFFFFFFFFFFFFFFFF)

here = pathlib.Path(__file__).resolve().parent
out = here / "journal_corpus"
out.mkdir(exist_ok=True)
for i, seed in enumerate(sorted((here / "drawing_corpus").glob("*.freehand"))):
    path, differs = PATHS[i % len(PATHS)]
    base = BASE if path and i % 2 else None
    (out / f"{seed.stem}.journal").write_bytes(journal(seed.read_bytes(), path, differs, WRITER, base))
# Version 1, still read: one seed, outside the grown corpus's round trip.
first = sorted((here / "drawing_corpus").glob("*.freehand"))[0]
(out / "version1.journal-v1").write_bytes(journal_v1(first.read_bytes(), b"/home/ann/house.freehand", True))
