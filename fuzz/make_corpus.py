#!/usr/bin/env python3
"""Writes the fuzzer's seed inputs into fuzz/corpus/, in the action encoding
described in fuzz/event_script.h. Run it again after changing a seed."""
import pathlib
import struct

LEFT, RIGHT, MIDDLE = 0, 1, 2
SS_LEFT, SS_RIGHT, SS_DOUBLE = 8, 16, 64


def pt(kind, x=0, y=0):
    return bytes([kind]) + struct.pack("<HH", x, y)


def inside(x, y):  # board pixels
    return pt(0, x, y)


def edge(x, y):  # 0..7 per axis, see NearEdge
    return pt(2, x, y)


def on_form(x, y):
    return pt(3, x, y)


def off(x, y, left=False, above=False):
    return pt(4 | (8 if left else 0) | (16 if above else 0), x, y)


def far(x, y, left=False, above=False):
    return pt(5 | (8 if left else 0) | (16 if above else 0), x, y)


def press(p, button=LEFT, shift=SS_LEFT):
    return bytes([0, button, shift]) + p


def move(p, shift=0):
    return bytes([1, shift]) + p


def release(p, button=LEFT, shift=0):
    return bytes([2, button, shift]) + p


def walk(*steps):  # (dx, dy) in -8..7
    return bytes([3, len(steps) - 1]) + bytes(((dy + 8) << 4) | (dx + 8) for dx, dy in steps)


CLEAR, BACKSPACE, REPAINT, LEAVE = bytes([4]), bytes([5]), bytes([6]), bytes([7])


def paint(left, top, width, height):
    return bytes([8, left, top, width, height])


def pen_width(button):
    return bytes([9, button * 50 + 25, 20])


def pen_colour(column, row):
    return bytes([10, 4 + column * 15 + 7, 4 + row * 15 + 7])


def fail_next(allocations=0, resizes=0):
    return bytes([11, allocations | resizes << 2])


def modal(kind=0):  # read while a message box is up: 0 none, 1 window, 2 board
    return bytes([kind])


def drag(x0, y0, x1, y1):
    return press(inside(x0, y0)) + move(inside(x1, y1)) + release(inside(x1, y1))


SEEDS = {
    "drag": press(inside(100, 100)) + walk((3, 0), (3, 1), (2, 2), (0, 3), (-3, 2))
    + move(inside(300, 200)) + move(inside(300, 200)) + release(inside(300, 200)) + REPAINT,
    "nine_strokes": b"".join(drag(10, 10 + 20 * i, 60 + 10 * i, 15 + 20 * i) for i in range(9))
    + press(inside(400, 400)) + modal(1) + move(inside(450, 400)) + release(inside(450, 400))
    + BACKSPACE + drag(400, 400, 500, 450) + REPAINT,
    "right_drag_released_outside": press(inside(50, 50), RIGHT, SS_RIGHT) + move(inside(80, 60))
    + release(on_form(5, 5), RIGHT) + move(inside(120, 90)) + release(inside(120, 90), RIGHT)
    + press(inside(200, 200), MIDDLE, 32) + move(inside(240, 230)) + release(off(10, 10), MIDDLE)
    + BACKSPACE + move(inside(260, 240)) + REPAINT,
    "second_button_outside": press(inside(20, 20)) + move(inside(40, 20))
    + press(off(30, 200, left=True), RIGHT, SS_LEFT | SS_RIGHT) + move(inside(0, 190))
    + move(inside(25, 211)) + release(inside(25, 211), RIGHT) + release(off(5, 5), LEFT) + REPAINT,
    "buffer_full": press(inside(0, 0)) + b"".join(
        move(inside(799 if i % 2 == 0 else 0, 3 * i)) for i in range(14)) + modal(2)
    + move(inside(10, 400)) + release(inside(10, 400)) + REPAINT + BACKSPACE,
    "memory_faults": drag(10, 10, 50, 50) + fail_next(allocations=1) + press(inside(60, 60))
    + modal(1) + move(inside(90, 60)) + release(inside(90, 60)) + fail_next(resizes=1)
    + drag(100, 100, 180, 130) + REPAINT + release(inside(180, 130)) + BACKSPACE + BACKSPACE,
    "pens_and_paints": pen_width(4) + pen_colour(5, 2) + drag(100, 300, 300, 320)
    + press(inside(400, 100), LEFT, SS_LEFT | SS_DOUBLE) + move(inside(420, 100))
    + release(inside(420, 100)) + pen_width(0) + pen_colour(15, 3) + drag(200, 250, 220, 450)
    + CLEAR + paint(40, 60, 40, 20) + LEAVE + move(edge(0, 3)) + REPAINT,
    "far_away": press(inside(400, 250)) + move(far(300, 2)) + move(far(300, 40000, left=True, above=True))
    + press(far(70, 9), MIDDLE, SS_LEFT | 32) + move(inside(399, 499)) + modal(3) + bytes(4)
    + move(inside(0, 0)) + release(far(5, 5)) + release(off(3, 3, above=True)) + REPAINT,
}

if __name__ == "__main__":
    out = pathlib.Path(__file__).resolve().parent / "corpus"
    out.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (out / f"{name}.bin").write_bytes(data)
