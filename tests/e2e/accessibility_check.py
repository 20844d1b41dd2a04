#!/usr/bin/python3
"""The program as a screen reader sees it: its accessible tree read through
AT-SPI, a width button pressed through the action interface, a stroke drawn
and played back, then the width row and the colour grid worked from the
keyboard alone. Then, in German, the box about a read-only file named
"x: y.freehand" read as a screen reader reads it: the name as it is, the
reason translated.

Run by accessibility_test.sh on a private session bus and X server (DISPLAY
set). Usage: accessibility_check.py FREEHAND_EXE. Exit 0 passed, 1 failed,
77 skipped: the AT-SPI bus did not start.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


def a11y_bus_address():
    """The AT-SPI bus's address, started on demand by the session bus; None when it cannot start."""
    try:
        out = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             capture_output=True, text=True, timeout=20)
    except (OSError, subprocess.TimeoutExpired) as e:
        return None, str(e)
    address = out.stdout.strip()
    return (address or None), (out.stderr.strip() or "no address")


address, why = a11y_bus_address()
if address is None:
    print("SKIP: the AT-SPI bus did not start on the private session bus: " + why)
    sys.exit(SKIP)

import pyatspi  # noqa: E402  (connects to the bus found above)
from gi.repository import GLib  # noqa: E402


def wait_for(predicate, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return predicate()


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def states(node):
    return set(node.getState().getStates())


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def by_role(frame, role):
    return [frame.getChildAtIndex(i) for i in range(frame.childCount)
            if frame.getChildAtIndex(i).getRole() == role]


def checked_names(nodes):
    return [n.name for n in nodes if pyatspi.STATE_CHECKED in states(n)]


def focused_names(nodes):
    return [n.name for n in nodes if pyatspi.STATE_FOCUSED in states(n)]


def events_during(action, kinds, done, timeout=5.0):
    """Runs `action` with listeners for `kinds` and returns (type, source name, detail1, any_data)
    of every event until done(events) or the timeout."""
    got = []
    loop = GLib.MainLoop()

    def on_event(e):
        try:
            got.append((str(e.type), e.source.name if e.source else None, e.detail1, e.any_data))
        except Exception as err:  # a source gone meanwhile
            got.append((str(e.type), None, e.detail1, str(err)))
        if done(got):
            loop.quit()

    listener = pyatspi.Registry
    for k in kinds:
        listener.registerEventListener(on_event, k)
    # The program learns of new listeners over the bus: act a moment later.
    timers = [GLib.timeout_add(300, lambda: (action(), False)[1]),
              GLib.timeout_add(int(timeout * 1000), lambda: (loop.quit(), False)[1])]
    loop.run()
    for timer in timers:
        source = GLib.MainContext.default().find_source_by_id(timer)
        if source is not None:
            source.destroy()
    for k in kinds:
        listener.deregisterEventListener(on_event, k)
    return got


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=20)


def main(exe):
    # The registry up before the program starts, so that the program's
    # announcement of itself cannot race the registry's own start.
    pyatspi.Registry.getDesktop(0).childCount
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    with started([exe], env) as program:
        run_checks(program)
    german_read_only_save(exe, env)


class started:
    """The program running for a `with` block, ended after it however the block ends."""

    def __init__(self, args, env):
        self.program = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def __enter__(self):
        return self.program

    def __exit__(self, *_):
        self.program.terminate()
        try:
            self.program.wait(10)
        except subprocess.TimeoutExpired:
            self.program.kill()
        return False


def texts_below(node, depth=0):
    """The names of `node` and everything below it, depth first."""
    found = [node.name or ""]
    if depth < 6:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                found += texts_below(child, depth + 1)
    return found


def german_read_only_save(exe, env):
    """Ctrl+S on a drawing whose file is read-only, in German: the box names the
    file exactly as it is, ": " and all, and gives the reason in German."""
    folder = tempfile.mkdtemp(prefix="freehand-a11y-")
    try:
        path = os.path.join(folder, "x: y.freehand")
        shutil.copyfile(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "house.freehand"),
                        path)
        os.chmod(path, 0o444)
        german = {k: v for k, v in env.items() if k not in ("LC_ALL", "LC_MESSAGES")}
        german.update(LANGUAGE="de", LANG="de_DE.UTF-8")
        with started([exe, path], german) as program:
            app = wait_for(lambda: find_app(program.pid), 30)
            if not check(app is not None, "the German program shows up on the AT-SPI bus"):
                return
            window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid)],
                                    capture_output=True, text=True, timeout=20).stdout.split()[0]
            xdotool("windowfocus", "--sync", window)
            xdotool("key", "ctrl+s")

            def box_text():
                for i in range(app.childCount):
                    child = app.getChildAtIndex(i)
                    if child is not None and child.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                        return next((t for t in texts_below(child) if path in t), None)
                return None
            text = wait_for(box_text, 10)
            if not check(text is not None, "the read-only question names %r" % path):
                return
            check("die Datei ist schreibgeschützt" in text and "read-only" not in text,
                  "the reason is in German: %r" % text)
            check(text.count(path) == 1, "the name once, as it is: %r" % text)
            xdotool("key", "Escape")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run_checks(program):
    app = wait_for(lambda: find_app(program.pid), 30)
    if not check(app is not None, "the program shows up on the AT-SPI bus"):
        ended = program.poll()
        if ended is None:
            program.terminate()
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
        print("the program %s; it said:\n%s" % ("was still running" if ended is None else "had ended with %d" % ended,
                                                 program.stdout.read().decode(errors="replace")))
        return
    frame = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                   if app.getChildAtIndex(i).getRoleName() == "frame"), None), 20)
    if not check(frame is not None and frame.name == "freehand drawing", "a frame named \"freehand drawing\""):
        return
    # The frame holds the menu bar, then the form's client area with the controls.
    menubars = by_role(frame, pyatspi.ROLE_MENU_BAR)
    check(len(menubars) == 1 and [menubars[0].getChildAtIndex(i).name for i in range(menubars[0].childCount)]
          == ["File", "Edit", "View", "Pen", "Help"], "a menu bar with File, Edit, View, Pen and Help")
    client = wait_for(lambda: next((frame.getChildAtIndex(i) for i in range(frame.childCount)
                                    if frame.getChildAtIndex(i).childCount >= 5 + 64 + 1 + 3 + 2), None), 10)
    if not check(client is not None, "the client area below the menu bar holds the controls"):
        return
    fx, fy, _, _ = extents(client)

    # --- the tree at start
    radios = by_role(client, pyatspi.ROLE_RADIO_BUTTON)
    check([r.name for r in radios] == ["pen width %d" % w for w in range(1, 6)],
          "five radio buttons named pen width 1 .. 5, got %r" % [r.name for r in radios])
    check(checked_names(radios) == ["pen width 2"], "only pen width 2 checked, got %r" % checked_names(radios))
    check(extents(radios[0]) == (fx + 136, fy + 40, 50, 40) if radios else False,
          "pen width 1 covers its button on the screen")

    buttons = by_role(client, pyatspi.ROLE_PUSH_BUTTON)
    native = [b for b in buttons if b.name in ("clear", "backspace", "repaint")]
    colours = [b for b in buttons if b not in native]
    check([b.name for b in native] == ["clear", "backspace", "repaint"], "the buttons clear, backspace, repaint")
    check(len(colours) == 64, "64 colour buttons, got %d" % len(colours))
    names = [c.name for c in colours]
    check(len(set(names)) == 64 and all(n and n == n.strip() for n in names), "64 different readable names")
    check(checked_names(colours) == ["black"], "only black checked, got %r" % checked_names(colours))
    if len(colours) == 64:
        # Cell k = r + 4 g + 16 b: r and g along the row, b down; 15-pixel cells inside a 4-pixel bevel.
        check(colours[0].name == "black" and colours[63].name == "white", "black first, white last")
        check(extents(colours[1 + 4 * 2 + 16 * 3]) == (fx + 400 + 4 + 9 * 15, fy + 24 + 4 + 3 * 15, 15, 15),
              "colour cell 57 covers its cell on the screen")
        check(colours[1 + 4 * 2 + 16 * 3].name == "light sky blue", "cell 57 ($FFD070) is light sky blue")

    boards = by_role(client, pyatspi.ROLE_IMAGE)
    check([(b.name, b.description) for b in boards] == [("drawing board", "no strokes")],
          "the board: \"drawing board\", \"no strokes\"")
    board = boards[0] if boards else None
    if board:
        check(extents(board) == (fx + 16, fy + 104, 800, 500), "the board covers its area on the screen")

    labels = by_role(client, pyatspi.ROLE_LABEL)
    check(sorted(l.name for l in labels) == ["pen width", "pencolor"],
          "labels \"pen width\" and \"pencolor\", no trailing blank: %r" % [l.name for l in labels])
    if len(radios) != 5 or len(colours) != 64 or board is None:
        return

    # --- a width button pressed as a screen reader presses it
    action = radios[2].queryAction()
    check(action.nActions >= 1 and action.getName(0).lower() == "press", "pen width 3 has a press action")
    events = events_during(lambda: action.doAction(0), ["object:state-changed:checked"],
                           lambda got: len(got) >= 2)
    check(("object:state-changed:checked", "pen width 3", 1) in [e[:3] for e in events]
          and ("object:state-changed:checked", "pen width 2", 0) in [e[:3] for e in events],
          "checked moves from pen width 2 to 3, announced: %r" % [e[:3] for e in events])
    check(checked_names(radios) == ["pen width 3"], "now only pen width 3 checked")

    # --- a stroke: the board's description follows
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid)],
                            capture_output=True, text=True, timeout=20).stdout.split()[0]

    def stroke():
        xdotool("mousemove", str(fx + 16 + 100), str(fy + 104 + 100), "mousedown", "1")
        for step in range(1, 6):
            xdotool("mousemove", str(fx + 16 + 100 + 20 * step), str(fy + 104 + 100), "sleep", "0.03")
        xdotool("mouseup", "1")
    events = events_during(stroke, ["object:property-change:accessible-description"],
                           lambda got: any(e[1] == "drawing board" for e in got))
    check(any(e[1] == "drawing board" for e in events), "the board's new description is announced")
    check(wait_for(lambda: board.description == "1 stroke", 5), "the board: \"1 stroke\", got %r" % board.description)

    # --- the keyboard: Tab from "clear" (focused at start) through the buttons to the widths
    xdotool("windowfocus", "--sync", window)
    check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(native[0]), 5), "clear has the focus")

    # --- playing back (F6): the start and the end are announced; then it says it played back
    events = events_during(lambda: xdotool("key", "F6"), ["object:property-change:accessible-description"],
                           lambda got: sum(e[1] == "drawing board" for e in got) >= 2)
    check(sum(e[1] == "drawing board" for e in events) >= 2,
          "playing back and its end are announced: %r" % [e[:2] for e in events])
    check(wait_for(lambda: board.description == "1 stroke, played back", 5),
          "the board: \"1 stroke, played back\", got %r" % board.description)
    events = events_during(lambda: xdotool("key", "Tab", "Tab", "Tab"), ["object:state-changed:focused"],
                           lambda got: ("object:state-changed:focused", "pen width 3", 1) in [e[:3] for e in got])
    check(("object:state-changed:focused", "pen width 3", 1) in [e[:3] for e in events],
          "the focus on pen width 3 is announced: %r" % [e[:3] for e in events])
    check(wait_for(lambda: focused_names(radios) == ["pen width 3"], 5),
          "Tab past repaint focuses the checked width, got %r" % focused_names(radios))
    check(focused_names(native) == [], "no native button keeps the focus")
    xdotool("key", "Right")
    check(wait_for(lambda: focused_names(radios) == ["pen width 4"], 5), "Right moves the focus to pen width 4")
    check(checked_names(radios) == ["pen width 3"], "moving the focus picks nothing")
    xdotool("key", "space")
    check(wait_for(lambda: checked_names(radios) == ["pen width 4"], 5), "Space checks pen width 4")

    xdotool("key", "Tab")
    check(wait_for(lambda: focused_names(colours) == ["black"], 5),
          "Tab focuses the picked colour, got %r" % focused_names(colours))
    check(focused_names(radios) == [], "the widths lost the focus")
    xdotool("key", "Right", "Down")
    check(wait_for(lambda: focused_names(colours) == [colours[1 + 16].name], 5),
          "Right and Down move one cell each way: %r" % focused_names(colours))
    xdotool("key", "Return")
    check(wait_for(lambda: checked_names(colours) == [colours[1 + 16].name], 5), "Return picks the focused colour")

    # Keys the form had before still work with the focus in the grid.
    xdotool("key", "BackSpace")
    check(wait_for(lambda: board.description == "no strokes", 5), "Backspace takes the stroke back")
    xdotool("key", "shift+Tab", "shift+Tab")
    check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(native[2]), 5), "Shift+Tab twice: back to repaint")
    check(focused_names(colours) == [] and focused_names(radios) == [], "no graphic item keeps the focus")


if __name__ == "__main__":
    main(sys.argv[1])
    if failures:
        print("%d failed: %s" % (len(failures), "; ".join(failures)))
        sys.exit(1)
    print("accessibility: every check passed")
