#!/usr/bin/env python3
"""Writes the drawing file fuzzer's seed inputs into fuzz/drawing_corpus/,
laid out as docs/file-format.md describes. Run it again after changing a seed."""
import pathlib
import struct

MAGIC = b"FREEHAND"
VERSION = 1
MAX_START = 1 << 20


def stroke(codes, colour=0x000000, width=1, x=0, y=0):
    words = [0] * ((len(codes) + 3) // 4)
    for i, c in enumerate(codes):
        words[i // 4] |= c << (4 * (i % 4))
    return (struct.pack("<IBiiH", colour, width, x, y, len(codes))
            + b"".join(struct.pack("<H", w) for w in words))


def drawing(*strokes):
    return MAGIC + struct.pack("<HB", VERSION, len(strokes)) + b"".join(strokes)


SEEDS = {
    "empty": drawing(),
    "two_strokes": drawing(stroke([8, 7, 14, 1, 2], 0x0000FF, 1, 1, 1),
                           stroke([6], 0x000000, 3, 8, 4)),
    "nine_pens": drawing(*(stroke(list(range(16))[i:] + [i], 0x1F3F7F * (i + 1) & 0xFFFFFF,
                                  i % 5 + 1, 80 * i + 20, 50 * i + 30) for i in range(9))),
    "full_stroke_at_the_limit": drawing(stroke([9, 15, 11, 13] * 1249 + [14, 10, 12],
                                               0x008000, 5, -MAX_START, MAX_START)),
    "off_the_board_edges": drawing(stroke([9] * 40, 0x00FFFF, 4, 799, 2),
                                   stroke([13] * 40, 0xFF0000, 2, 1, 498),
                                   stroke([0, 8, 6, 14] * 20, 0x808080, 1, -30, -30)),
}

out = pathlib.Path(__file__).resolve().parent / "drawing_corpus"
out.mkdir(exist_ok=True)
for name, data in SEEDS.items():
    (out / f"{name}.freehand").write_bytes(data)
