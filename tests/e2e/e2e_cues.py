# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the windows show a person who errs, on a real X server under a window
manager, as in e2e_window.py: one long result shown shortened, never cut; an
overhang typed "1,5" marked; results gone stale after an edit, greyed with the
diagram veiled, and fresh again when the number is typed back; a refusal that
names the inner span and hands it the focus; Enter on the focused OK and
QUITTER; a minimised graph window brought back by OK with the focus left on
the main window; the classic frame of the results; and, at a scale factor of
2, the graph window moved onto the screen. A screenshot of each goes to the
output folder (e2e-cues-*.png)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import e2e_window as e2e
from e2e_window import Failure, px, wait_for

BOX = (192, 255, 255)        # a result field's background
FRAME_COLOUR = (255, 224, 192)
AMBER = (255, 200, 0)
GREY = (128, 128, 128)
BLUE = (0, 0, 255)
OVERHANG, INNER_SPAN = 2, 3  # in e2e.FIELDS
# At a scale factor of 2 this screen is 800 x 600 logical pixels: the graph
# window's given place would put the lower part of its frame off it.
SCREEN = (1600, 1200)


def result_box(i):
    """S(i) in the main window's client area: the frame's corner plus the row."""
    return (px(5475) + px(3825), px(150) + px(225 + 300 * i), px(740), px(240))


def field_box(caption_index):
    y_twips = [630, 975, 1350, 1725, 2100, 2475][caption_index]
    return (px(4575), px(y_twips), px(740), px(285))


def pixels(image, box):
    x, y, w, h = box
    return [image.pixel(i, j) for j in range(y, y + h) for i in range(x, x + w)]


def frame_extents(session, window):
    """Left, right, top and bottom of the window manager's frame, or None."""
    text = session.run("xprop", "-id", window, "_NET_FRAME_EXTENTS", check=False).stdout
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", text)
    return tuple(int(v) for v in found.groups()) if found else None


def near(a, b, tolerance=2):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


class Program:
    """One run of the installed program, found on the display and the bus."""

    def __init__(self, stage, out, session, processes, runtime, extra_env, log_name):
        command = e2e.desktop_command(stage)
        self.env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        LC_ALL="C.UTF-8", LANG="C.UTF-8",
                        PATH=os.path.join(stage, "bin") + os.pathsep + os.environ.get("PATH", ""), **extra_env)
        program = shutil.which(command[0], path=self.env["PATH"])
        if not program or not program.startswith(os.path.join(stage, "bin")):
            raise Failure(f"the menu entry's command {command[0]!r} is not the installed program")
        self.process = processes.start(command, self.env, stdout=open(os.path.join(out, log_name), "w"))
        self.session = session
        for caption in (e2e.MAIN_CAPTION, e2e.GRAPH_CAPTION):
            wait_for(f"the window {caption!r}", lambda: session.windows(caption), e2e.START_SECONDS)
        self.main_window = session.windows(e2e.MAIN_CAPTION)[0]
        self.graph_window = session.windows(e2e.GRAPH_CAPTION)[0]

        os.environ.update(DISPLAY=self.env["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=self.env["DBUS_SESSION_BUS_ADDRESS"],
                          XDG_RUNTIME_DIR=runtime)
        try:
            import pyatspi
        except ImportError as error:
            raise Failure(f"pyatspi not importable ({error}); scripts/deps.sh installs python3-pyatspi") from None
        self.pyatspi = pyatspi
        pid = self.process.pid

        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == pid:
                    return app
            return None

        self.ui = e2e.Accessible(pyatspi, wait_for("the program on the accessibility bus", application,
                                                   e2e.START_SECONDS))
        self.main = wait_for("the main window's accessible", lambda: self.ui.top(e2e.MAIN_CAPTION))
        self.fields = [self.ui.one(self.main, pyatspi.ROLE_TEXT, caption) for caption in e2e.FIELDS]
        self.ok = self.ui.one(self.main, pyatspi.ROLE_PUSH_BUTTON, "OK")
        self.quit_button = self.ui.one(self.main, pyatspi.ROLE_PUSH_BUTTON, "QUITTER")

    def set_fields(self, inputs):
        for field, text in zip(self.fields, inputs):
            field.queryEditableText().setTextContents(text)
        wait_for(f"the fields to hold {inputs}", lambda: [self.ui.text(f) for f in self.fields] == inputs)

    def results(self):
        return self.ui.results(self.main)

    def result_accessible(self, i):
        return self.ui.result_fields(self.main)[i]

    def focused(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_FOCUSED)

    def shot(self, window, out, name):
        return self.session.screenshot(window, os.path.join(out, name))

    def screen_shot(self, out, name):
        self.session.run("import", "-window", "root", os.path.join(out, name))
        print(f"screenshot: {name}")

    def end(self, how):
        try:
            code = self.process.wait(timeout=e2e.REACT_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still runs after {how}") from None
        if code != 0:
            raise Failure(f"the program ended with status {code} after {how}")


def long_result(p, out):
    p.set_fields(e2e.DEFAULTS[:OVERHANG] + ["1e15"] + e2e.DEFAULTS[OVERHANG + 1:])
    p.ui.press(p.ok)
    full = "-4.1250000536617E+17"
    moment = wait_for("the long moment", lambda: p.result_accessible(1) if full in p.results()[1] else None)
    if moment.description != full:
        raise Failure(f"the moment's tooltip reads {moment.description!r}, not the whole {full!r}")
    image = p.shot(p.main_window, out, "e2e-cues-1-long-result.png")
    for i in range(9):
        x, y, w, h = result_box(i)
        inked = [j for j in range(y, y + h) if image.pixel(x + w - 1, j) != BOX]
        if inked:
            raise Failure(f"S({i}) has ink in its last pixel column, rows {inked}")
    print(f"ok: a moment of {full} is shown whole in its tooltip and accessible name; "
          "no result touches its box's last column")


def comma(p, out):
    p.set_fields(e2e.DEFAULTS[:OVERHANG] + ["1,5"] + e2e.DEFAULTS[OVERHANG + 1:])
    p.ui.press(p.ok)
    field = p.fields[OVERHANG]
    cue = "Lu comme 1 : la virgule arrête la lecture (le séparateur décimal est le point)"
    wait_for("the cue on the overhang", lambda: field.description == cue)
    x, y, w, h = field_box(OVERHANG)
    image = p.shot(p.main_window, out, "e2e-cues-2-comma.png")
    if image.pixel(x + w - 6, y + h // 2) != AMBER:
        raise Failure(f"the overhang field is {image.pixel(x + w - 6, y + h // 2)}, not amber")
    others = [i for i in range(6) if i != OVERHANG
              and (image.pixel(field_box(i)[0] + w - 6, field_box(i)[1] + h // 2) == AMBER or p.fields[i].description)]
    if others:
        raise Failure(f"fields typed as read are marked too: {others}")
    print(f"ok: '1,5' read as 1, the field amber with the cue {cue!r}")

    # Typing in the field takes the mark away.
    p.session.click(*p.ui.centre(field))
    p.session.run("xdotool", "key", "ctrl+a")
    p.session.run("xdotool", "type", "--delay", "30", "1.5")
    wait_for("the mark to go", lambda: not field.description)
    image = p.shot(p.main_window, out, "e2e-cues-scratch.png")
    if image.pixel(x + w - 6, y + h // 2) == AMBER:
        raise Failure("the overhang is still amber after it was edited")
    print("ok: the mark went as the field was edited")


def stale(p, out):
    p.set_fields(e2e.DEFAULTS)
    p.ui.press(p.ok)
    e2e.expect_results(p.ui, p.main, e2e.DEFAULT_RESULTS, "fresh defaults")

    def fresh_look():
        image = p.shot(p.main_window, out, "e2e-cues-scratch.png")
        return any(near(c, (0, 0, 0), 40) for i in range(9) for c in pixels(image, result_box(i)))

    wait_for("black result texts", fresh_look)
    mass = p.fields[1]
    p.session.click(*p.ui.centre(mass))
    p.session.run("xdotool", "key", "ctrl+a")
    p.session.run("xdotool", "type", "--delay", "30", "30")
    wait_for("the stale names", lambda: all(name.endswith(" (périmé)") for name in p.results()))

    def stale_look():
        image = p.shot(p.main_window, out, "e2e-cues-3-stale-main.png")
        texts = [c for i in range(9) for c in pixels(image, result_box(i)) if c != BOX]
        return texts and GREY in texts and not any(max(c) < 100 for c in texts)

    wait_for("grey result texts", stale_look)
    graph = p.shot(p.graph_window, out, "e2e-cues-3-stale-graph.png")
    row = [graph.pixel(x, y) for y in range(graph.height) for x in range(0, graph.width, 7)]
    if BLUE in row or not any(near(c, (153, 134, 217), 3) for c in row):
        raise Failure("the diagram is not veiled: its baseline shows pure light blue")
    # The pointer readout says so.
    gx, gy, gw, gh = p.session.geometry(p.graph_window)
    p.session.run("xdotool", "mousemove", "--sync", str(gx + gw // 2), str(gy + gh // 2))
    time.sleep(1.5)
    p.screen_shot(out, "e2e-cues-3-stale-screen.png")
    print("ok: after an edit, the results grey and marked '(périmé)', the diagram veiled")

    p.session.click(*p.ui.centre(mass))
    p.session.run("xdotool", "key", "ctrl+a")
    p.session.run("xdotool", "type", "--delay", "30", "25.0")
    e2e.expect_results(p.ui, p.main, e2e.DEFAULT_RESULTS, "typed back, fresh again")
    wait_for("black result texts again", fresh_look)
    graph = p.shot(p.graph_window, out, "e2e-cues-scratch.png")
    if BLUE not in [graph.pixel(x, y) for y in range(graph.height) for x in range(0, graph.width, 7)]:
        raise Failure("the veil stays after the numbers were typed back")
    print("ok: the same number typed back lifts the cue")


def refusal(p, out):
    p.set_fields(e2e.DEFAULTS[:INNER_SPAN] + ["1e-300"] + e2e.DEFAULTS[INNER_SPAN + 1:])
    p.ui.press(p.ok)
    message = wait_for("the refusal message", lambda: p.ui.top(e2e.REFUSAL_CAPTION))
    text = "\n".join(a.name for a in p.ui.all(message, p.pyatspi.ROLE_LABEL))
    named = sorted((text.find(caption), caption) for caption in e2e.FIELDS if caption in text)
    if not named or named[0][1] != e2e.FIELDS[INNER_SPAN]:
        raise Failure(f"the refusal does not name the inner span first: {text!r}")
    time.sleep(0.5)
    p.screen_shot(out, "e2e-cues-4-refusal.png")
    p.session.click(*p.ui.centre(p.ui.one(message, p.pyatspi.ROLE_PUSH_BUTTON, "OK")))
    wait_for("the message to close", lambda: not p.session.windows(e2e.REFUSAL_CAPTION))
    field = p.fields[INNER_SPAN]
    wait_for("the focus on the inner span", lambda: p.focused(field))
    selection = field.queryText()
    if selection.getNSelections() != 1 or tuple(selection.getSelection(0)) != (0, len("1e-300")):
        raise Failure("the inner span's text is not selected")
    p.screen_shot(out, "e2e-cues-4-focus.png")
    print(f"ok: the refusal names the inner span first ({len(named)} fields); closed, the focus is on it, "
          "its text selected")


def enter_on_ok(p, out):
    p.set_fields(e2e.DEFAULTS)
    # From the last field on screen, Tab reaches OK.
    p.session.click(*p.ui.centre(p.fields[5]))
    p.session.run("xdotool", "key", "Tab")
    wait_for("the focus on OK", lambda: p.focused(p.ok))
    p.session.run("xdotool", "key", "Return")
    e2e.expect_results(p.ui, p.main, e2e.DEFAULT_RESULTS, "Enter on the focused OK")
    p.shot(p.main_window, out, "e2e-cues-5-enter-on-ok.png")


def minimised_graph(p, out):
    p.session.run("xdotool", "windowminimize", "--sync", p.graph_window)
    wait_for("the graph window minimised", lambda: not p.session.windows(e2e.GRAPH_CAPTION))
    p.session.run("xdotool", "key", "Return")  # OK still has the focus
    wait_for("the graph window back", lambda: p.session.windows(e2e.GRAPH_CAPTION))
    time.sleep(1)  # what the window manager does with the focus has settled
    active = p.session.active()
    if active != p.main_window:
        raise Failure(f"the focus went to window {active}, not to the main window {p.main_window}")
    if not p.focused(p.ok):
        raise Failure("OK lost the focus when the graph window came back")
    p.screen_shot(out, "e2e-cues-6-restored.png")
    print("ok: OK brought back the minimised graph window; the main window kept the focus")


def classic_frame(p, out):
    image = p.shot(p.main_window, out, "e2e-cues-7-frame.png")
    x0, y0, w, h = px(5475), px(150), px(4665), px(3090)
    right = x0 + w - 1
    column = x0 + w * 3 // 4
    line_rows = [y for y in range(y0, y0 + px(225)) if image.pixel(column, y) != FRAME_COLOUR]
    if not line_rows:
        raise Failure("no top border above the first row of the results frame")
    top = line_rows[0]
    line = image.pixel(column, top)
    checks = {"left of the caption": image.pixel(x0 + 2, top), "left side": image.pixel(x0, y0 + h // 2),
              "right side": image.pixel(right - 1, y0 + h // 2), "bottom": image.pixel(x0 + w // 2, y0 + h - 2)}
    wrong = {where: c for where, c in checks.items() if c != line}
    if wrong:
        raise Failure(f"the frame's border is {line} at the top, but {wrong}")
    if image.pixel(x0 + 7, top) != FRAME_COLOUR:
        raise Failure("the top border is not broken behind the caption")
    print(f"ok: the results frame's border runs {top - y0} pixels down, above the first row at {px(225)}, "
          "broken behind the caption")


def enter_on_quitter(p):
    p.session.click(*p.ui.centre(p.fields[5]))
    p.session.run("xdotool", "key", "Tab", "Tab")
    wait_for("the focus on QUITTER", lambda: p.focused(p.quit_button))
    p.session.run("xdotool", "key", "Return")
    p.end("Enter on QUITTER")
    print("ok: Enter on the focused QUITTER ended the program")


def placement_at_scale_2(p, out):
    screen_w, screen_h = SCREEN
    for caption, window, given in ((e2e.MAIN_CAPTION, p.main_window, e2e.MAIN_GEOMETRY),
                                   (e2e.GRAPH_CAPTION, p.graph_window, e2e.GRAPH_GEOMETRY)):
        got = []

        def settled():
            extents = frame_extents(p.session, window)
            if not extents:
                return False
            left, right, top, bottom = extents
            cx, cy, cw, ch = p.session.geometry(window)
            x, y, fw, fh = cx - left, cy - top, cw + left + right, ch + top + bottom
            got[:] = [x, y, fw, fh]
            return 0 <= x and 0 <= y and x + fw <= screen_w and y + fh <= screen_h

        try:
            wait_for(f"{caption!r} on the screen", settled)
        except Failure:
            raise Failure(f"{caption!r}: frame at {got[:2]}, {got[2]} x {got[3]}, off the screen") from None
        x, y, fw, fh = got
        want = (2 * px(given[0]), 2 * px(given[1]))
        if caption == e2e.MAIN_CAPTION and (x, y) != want:
            raise Failure(f"the main window fits, yet moved from {want} to {(x, y)}")
        # Moved by the least amount: against the screen's right and bottom
        # edges (within the rounding of logical to device pixels).
        if caption == e2e.GRAPH_CAPTION and (screen_w - (x + fw) > 2 or screen_h - (y + fh) > 2):
            raise Failure(f"the graph window moved further than it had to: frame at {(x, y)}, {fw} x {fh}")
        print(f"ok: at scale 2, {caption!r}'s frame at {(x, y)}, {fw} x {fh}, on the {screen_w} x {screen_h} screen")
    p.screen_shot(out, "e2e-cues-6-scale2.png")
    p.ui.press(p.quit_button)
    p.end("QUITTER")


def drive(stage, out, processes):
    runtime = tempfile.mkdtemp(prefix="e2e-cues-runtime-")
    try:
        session = e2e.start_services(processes, runtime, SCREEN)
        for tool in ("xdotool", "xwininfo", "xprop", "import", "convert"):
            e2e.need(tool)
        e2e.start_window_manager(processes, session, runtime)
        p = Program(stage, out, session, processes, runtime, {}, "e2e-cues-program.log")
        long_result(p, out)
        comma(p, out)
        stale(p, out)
        refusal(p, out)
        enter_on_ok(p, out)
        minimised_graph(p, out)
        classic_frame(p, out)
        enter_on_quitter(p)
        p = Program(stage, out, session, processes, runtime, {"QT_SCALE_FACTOR": "2"}, "e2e-cues-program-2.log")
        placement_at_scale_2(p, out)
        scratch = os.path.join(out, "e2e-cues-scratch.png")
        if os.path.exists(scratch):
            os.remove(scratch)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def main():
    return e2e.run_scenario(drive, "e2e-cues-services.log", ["e2e-cues-program.log", "e2e-cues-program-2.log"])

if __name__ == "__main__":
    sys.exit(main())
