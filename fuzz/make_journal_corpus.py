#!/usr/bin/env python3
"""Writes the journal fuzzer's seed inputs into fuzz/journal_corpus/: each
seed drawing of fuzz/drawing_corpus/ (the *.freehand files) wrapped in a
journal header laid out as docs/file-format.md describes, with paths and
flags at their limits. Run it again after changing a seed."""
import pathlib
import struct

MAGIC = b"FHJOURNL"
VERSION = 1
DIFFERS = 0x01
MAX_PATH = 4096


def journal(drawing, path=b"", differs=False):
    assert len(path) <= MAX_PATH and b"\0" not in path
    return MAGIC + struct.pack("<HBH", VERSION, DIFFERS if differs else 0, len(path)) + path + drawing


# Paths are bytes: one not UTF-8, one of every byte but NUL at the longest.
PATHS = [
    (b"", True),
    (b"/home/ann/house.freehand", False),
    (b"/tmp/caf\xe9.freehand", True),
    ((bytes(range(1, 256)) * 17)[:MAX_PATH], True),
]

here = pathlib.Path(__file__).resolve().parent
out = here / "journal_corpus"
out.mkdir(exist_ok=True)
for i, seed in enumerate(sorted((here / "drawing_corpus").glob("*.freehand"))):
    path, differs = PATHS[i % len(PATHS)]
    (out / f"{seed.stem}.journal").write_bytes(journal(seed.read_bytes(), path, differs))
