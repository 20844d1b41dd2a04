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


STEPS = [(1, 0), (1, -1), (0, -1), (-1, -1), (-1, 0), (-1, 1), (0, 1), (1, 1)]


def circle_codes(r, turns=1.0):
    """The one-pixel steps of a circle of radius r traced from its rightmost
    point, round once (the last pixel is the first) or `turns` times."""
    import math
    pixels = [(round(r), 0)]
    for i in range(1, 4001):
        a = 2 * math.pi * turns * i / 4000
        p = (math.floor(r * math.cos(a) + 0.5), math.floor(r * math.sin(a) + 0.5))
        if p != pixels[-1]:
            pixels.append(p)
    return [STEPS.index((b[0] - a[0], b[1] - a[1])) for a, b in zip(pixels, pixels[1:])]


def scallop_codes(count, r):
    """A row of `count` arcs of 120 degrees and radius r, each bulging up,
    joined where the path turns by 120 degrees."""
    import math
    chord = r * math.sqrt(3)
    pixels = [(0, 0)]
    for i in range(count):
        for k in range(1, 301):
            a = math.pi * (5 / 6 - 2 / 3 * k / 300)
            x, y = chord * (i + 0.5) + r * math.cos(a), r / 2 - r * math.sin(a)
            p = (math.floor(x + 0.5), math.floor(y + 0.5))
            if p != pixels[-1]:
                pixels.append(p)
    return [STEPS.index((b[0] - a[0], b[1] - a[1])) for a, b in zip(pixels, pixels[1:])]


def noise_codes(count, seed):
    """`count` single steps in random directions (xorshift32 from `seed`)."""
    codes = []
    for _ in range(count):
        seed ^= (seed << 13) & 0xFFFFFFFF
        seed ^= seed >> 17
        seed ^= (seed << 5) & 0xFFFFFFFF
        codes.append(seed % 8)
    return codes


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
    # Strokes that close: small circles (fitted as loops), a rectangle closed
    # on a side and one closed at a corner, and a loop and a half.
    "closed_loops": drawing(stroke(circle_codes(3), 0x000000, 1, 100, 100),
                            stroke(circle_codes(5), 0x000000, 2, 200, 100),
                            stroke(circle_codes(12), 0x000000, 3, 300, 100),
                            stroke([0] * 10 + [6] * 8 + [4] * 20 + [2] * 8 + [0] * 10, 0x0000FF, 3, 400, 200),
                            stroke([0] * 20 + [6] * 8 + [4] * 20 + [2] * 8, 0x0000FF, 4, 500, 200),
                            stroke(circle_codes(6, 1.5), 0x00FF00, 5, 600, 300)),
    # Noise: single steps in random directions, which no curve shortens.
    "noise_walk": drawing(stroke(noise_codes(4999, 2026), 0x000000, 1, 400, 250)),
    # Many short curved stretches: the fit's path data is weighed against the
    # exact runs' between stretches, and still wins.
    "scallops": drawing(stroke(scallop_codes(70, 12), 0x000000, 2, 20, 200)),
}

out = pathlib.Path(__file__).resolve().parent / "drawing_corpus"
out.mkdir(exist_ok=True)
for name, data in SEEDS.items():
    (out / f"{name}.freehand").write_bytes(data)
