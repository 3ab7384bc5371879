# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as its users meet it. Started from its installed menu entry on a
real X server (Xvfb, the xcb platform) under a window manager (openbox), with a
D-Bus session and the accessibility bus, it is driven as a screen reader and a
person drive it: both windows found by their captions and measured, each with the program's icon; inputs
typed through the accessibility interface and the keyboard; OK pressed as an
action and by Enter; the results read back as a screen reader reads them; a
refused input; the graph window closed through the window manager and shown
again by Enter without taking the keyboard; a screenshot of both windows; the
graph window's description and its keyboard cursor (e2e_graph_reader.py); and
QUITTER clicked with the mouse.

Every process started here is ended here. A missing tool is a failure."""
import argparse
import configparser
import math
import os
import re
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from e2e_graph_reader import DIAGRAM_REFUSED, NO_DIAGRAM_YET, SUMMARY_OF_DEFAULTS, GraphReader

MAIN_CAPTION = "POU-DU-CIEL - AILE AVANT - Quarvel"
GRAPH_CAPTION = "GRAPHIQUE"
REFUSAL_CAPTION = "Calcul impossible"

# Frame position and client size, in twips (15 make a pixel at 96 dots per
# inch); as decided, the given outer sizes are the client areas. The window
# manager puts its frame's corner there and the client area inside it.
MAIN_GEOMETRY = (645, 990, 10245, 3390)
GRAPH_GEOMETRY = (1590, 5265, 11415, 6015)

# The fields by their captions (their accessible names), in the order of the
# inputs below: GP, pa, pl, pl1, d, fc.
FIELDS = [
    "Masse totale de l'avion en ordre de vol (kg)",
    "Masse de l'aile faisant l'objet du calcul (kg)",
    "Distance entre centre d'arrondi et attache de hauban (m)",
    "Distance entre attache de hauban et attache de cabane (m)",
    "Distance entre attache de cabane et axe du fuselage (m)",
    "Facteur de charge demandé à la rupture",
]
INNER_SPAN = 3

# The result fields S(0)..S(8), as a screen reader names them.
RESULTS = [
    "Demi-envergure utile (m)",
    "Moment Fléchissant sur attache de hauban (mkg)",
    "Moment Fléchissant sur attache de cabane (mkg)",
    "Effort Tranchant s/attache de hauban EXT. (kg)",
    "Effort Tranchant s/attache de hauban INT. (kg)",
    "Effort Tranchant s/attache de cabane EXT. (kg)",
    "Effort Tranchant s/attache de cabane INT. (kg)",
    "Réaction d'Appui s/attache de hauban (kg)",
    "Réaction d'Appui s/attache de cabane (kg)",
]

# How an empty result field is named.
EMPTY_RESULT = "vide"

DEFAULTS = ["300", "25", "1.50", "0.75", "0.45", "6"]
DEFAULT_RESULTS = ["2.7", "-343.7", "40.4", "-458.3", "626.7", "397.5", "137.5", "-1085", "260"]

# Inputs as typed, and the results as shown under the C locale. Those of the
# rows after the first were worked out apart from the program, from the
# beam's formulas with their single-precision steps.
CASES = [
    ("defaults", DEFAULTS, DEFAULT_RESULTS),
    ("another aircraft", ["350", "30", "1.2", "0.9", "0.5", "5.7"],
     ["2.6", "-252.6", "15.8", "-420.9", "456.1", "140.4", "175.4", "-877", "-35"]),
    ("a comma ends the number", ["300", "25", "1,50", "0.75", "0.45", "6"],
     ["2.2", "-187.5", "7.8", "-375", "401", "119.8", "168.7", "-776", "-48.9"]),
    ("wing heavier than the aircraft", ["25", "300", "1.50", "0.75", "0.45", "6"],
     ["2.7", "343.7", "-40.4", "458.3", "-626.7", "-397.5", "-137.5", "1085", "-260"]),
]
# The defaults with no inner span: refused. Typing the default back with Enter
# must then bring the defaults' results.
REFUSED = DEFAULTS[:INNER_SPAN] + ["0"] + DEFAULTS[INNER_SPAN + 1:]

TOTAL_SECONDS = 240  # CTest's own limit is longer, so cleanup always runs
START_SECONDS = 30
REACT_SECONDS = 15

PALETTE = {
    "background": (255, 224, 192),
    "light blue": (0, 0, 255),
    "light green": (0, 255, 0),
    "light cyan": (0, 255, 255),
    "light red": (255, 0, 0),
    "light magenta": (255, 0, 255),
}


# Fills of the icon's supports, in the sizes large enough to hold them whole.
ICON_COLOURS = {"strut support red": 0xFFFF3B30, "cabane support green": 0xFF22C322}


class Failure(Exception):
    pass


def px(twips):
    return round(twips / 15)


def need(tool):
    path = shutil.which(tool)
    if not path:
        raise Failure(f"{tool} not found; scripts/deps.sh installs it")
    return path


def wait_for(what, probe, seconds=REACT_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {seconds} s waiting for {what}")
        time.sleep(0.1)


def read_line(fd, what):
    """A line a process writes to the pipe `fd` it was given."""
    data = b""
    deadline = time.monotonic() + START_SECONDS
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Failure(f"{what} did not start")
        chunk = os.read(fd, 256)
        if not chunk:
            raise Failure(f"{what} ended before it was ready")
        data += chunk
    os.close(fd)
    return data.decode().strip()


class Processes:
    """Each one in a process group of its own, so that what it starts ends with it."""

    def __init__(self, log):
        self.log = log
        self.started = []

    def start(self, argv, env, **kwargs):
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=kwargs.pop("stdout", self.log),
                                   stderr=subprocess.STDOUT, start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.started):
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    continue
                # The leader has gone; what it started may still be there.
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                break


class Session:
    """Commands run against the display and the session bus."""

    def __init__(self, env):
        self.env = env

    def run(self, *argv, check=True, text=True):
        try:
            done = subprocess.run(argv, env=self.env, capture_output=True, text=text, timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(argv)} did not finish within 30 s") from None
        if check and done.returncode != 0:
            raise Failure(f"{' '.join(argv)}: {done.stderr.strip() or done.returncode}")
        return done

    def windows(self, caption, visible=True):
        pattern = "^" + re.sub(r"([][.^$*+?(){}|\\])", r"\\\1", caption) + "$"
        argv = ["xdotool", "search"] + (["--onlyvisible"] if visible else []) + ["--name", pattern]
        return self.run(*argv, check=False).stdout.split()

    def geometry(self, window):
        info = self.run("xwininfo", "-id", window).stdout
        field = lambda name: int(re.search(rf"^\s*{name}:\s*(-?\d+)", info, re.M).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))

    def framed(self, window):
        """The corner of the window manager's frame and the client area's size;
        None until the window manager has framed the window."""
        extents = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)",
                            self.run("xprop", "-id", window, "_NET_FRAME_EXTENTS", check=False).stdout)
        if not extents:
            return None
        left, _right, top, _bottom = (int(n) for n in extents.groups())
        x, y, width, height = self.geometry(window)
        return (x - left, y - top, width, height)

    def active(self):
        """The window that has the keyboard, as the window manager tells."""
        return self.run("xdotool", "getactivewindow", check=False).stdout.strip()

    def icons(self, window):
        """The window's _NET_WM_ICON: (width, height, ARGB pixels) for each size."""
        done = self.run("xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON", check=False)
        if "=" not in done.stdout:
            return []
        numbers = [int(n) for n in re.findall(r"\d+", done.stdout.split("=", 1)[1])]
        icons = []
        while len(numbers) >= 2:
            width, height = numbers[:2]
            icons.append((width, height, numbers[2:2 + width * height]))
            numbers = numbers[2 + width * height:]
        return icons

    def click(self, x, y):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y))
        self.run("xdotool", "click", "1")

    def screenshot(self, window, path):
        self.run("import", "-window", window, path)
        ppm = self.run("convert", path, "-depth", "8", "ppm:-", text=False).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        width, height = int(header.group(1)), int(header.group(2))
        return Image(width, height, ppm[header.end():])


class Image:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])


def start_services(processes, runtime, screen=(1280, 1024)):
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "DBUS_", "AT_SPI_"))}
    env.pop("DISPLAY", None)
    env["XDG_RUNTIME_DIR"] = runtime

    # Xvfb picks a free display itself and tells which.
    read_end, write_end = os.pipe()
    processes.start([need("Xvfb"), "-displayfd", str(write_end), "-screen", "0", f"{screen[0]}x{screen[1]}x24",
                     "-nolisten", "tcp", "-noreset"], env, pass_fds=(write_end,))
    os.close(write_end)
    env["DISPLAY"] = ":" + read_line(read_end, "Xvfb")

    read_end, write_end = os.pipe()
    processes.start([need("dbus-daemon"), "--session", "--nofork", f"--address=unix:path={runtime}/bus",
                     f"--print-address={write_end}"], env, pass_fds=(write_end,))
    os.close(write_end)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line(read_end, "the D-Bus session")

    launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                     if os.access(p, os.X_OK)), None) or need("at-spi-bus-launcher")
    processes.start([launcher, "--launch-immediately"], env)
    session = Session(env)
    need("dbus-send")
    # Asked of the bus itself: asking the launcher's name before it holds it
    # would have the bus start another.
    wait_for("the accessibility bus launcher", lambda: "true" in session.run(
        "dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
        "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus", check=False).stdout, START_SECONDS)
    wait_for("the accessibility bus", lambda: "unix:" in session.run(
        "dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
        "org.a11y.Bus.GetAddress", check=False).stdout, START_SECONDS)
    return session


def start_window_manager(processes, session, runtime):
    """openbox, its settings and cache kept in the runtime folder."""
    env = dict(session.env, XDG_CONFIG_HOME=os.path.join(runtime, "config"),
               XDG_CACHE_HOME=os.path.join(runtime, "cache"), XDG_DATA_HOME=os.path.join(runtime, "data"))
    processes.start([need("openbox"), "--sm-disable"], env)
    wait_for("the window manager", lambda: "window id" in session.run(
        "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False).stdout, START_SECONDS)


def expect_framed(session, caption, geometry):
    """The one window of that caption, framed where it belongs and of its size."""
    x, y, w, h = geometry
    want = (px(x), px(y), px(w), px(h))
    seen = []

    def placed():
        found = session.windows(caption)
        seen[:] = [len(found), found and session.framed(found[0])]
        return found[0] if len(found) == 1 and seen[1] == want else None

    try:
        window = wait_for(f"the window {caption!r}", placed, START_SECONDS)
    except Failure:
        count, got = seen or (0, None)
        if count != 1:
            raise Failure(f"{count} windows named {caption!r}") from None
        raise Failure(f"{caption!r} framed at {got}; expected the frame at {want[:2]}, "
                      f"the client area {want[2]} x {want[3]}") from None
    print(f"ok: window {caption!r}: frame at {want[:2]}, client area {want[2]} x {want[3]}")
    return window


def desktop_command(stage):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    path = os.path.join(stage, "share/applications/org.example.pouduciel_aile_avant.desktop")
    if not entry.read(path, encoding="utf-8"):
        raise Failure(f"no installed menu entry at {path}")
    return [word for word in shlex.split(entry["Desktop Entry"]["Exec"]) if not word.startswith("%")]


class Accessible:
    """The program's windows as a screen reader sees them."""

    def __init__(self, pyatspi, app):
        self.pyatspi = pyatspi
        self.app = app

    def top(self, name):
        for window in self.app:
            if window is not None and window.name == name:
                return window
        return None

    def all(self, root, role):
        root.clear_cache()
        return self.pyatspi.findAllDescendants(root, lambda a: a.getRole() == role)

    def one(self, root, role, name):
        found = [a for a in self.all(root, role) if a.name.rstrip(" :") == name]
        if len(found) != 1:
            raise Failure(f"{len(found)} {role.value_nick} named {name!r}")
        return found[0]

    def centre(self, accessible):
        x, y, w, h = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return x + w // 2, y + h // 2

    @staticmethod
    def text(field):
        return field.queryText().getText(0, -1)

    def press(self, button):
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            raise Failure(f"{button.name} offers no Press action, only {names}")
        action.doAction(names.index("Press"))

    def targets(self, accessible, relation):
        found = []
        for r in accessible.getRelationSet():
            if r.getRelationType() == relation:
                found += [r.getTarget(i) for i in range(r.getNTargets())]
        return found

    def result_fields(self, main):
        """S(0)..S(8): each is named by its value alone and labelled by its
        caption's label, which is the one accessible that names the caption."""
        labels = self.all(main, self.pyatspi.ROLE_LABEL)
        fields = []
        for caption in RESULTS:
            captions = [a for a in labels if caption in a.name]
            if len(captions) != 1 or captions[0].name != caption:
                raise Failure(f"the caption {caption!r} is exposed as {[a.name for a in captions]}")
            labelled = self.targets(captions[0], self.pyatspi.RELATION_LABEL_FOR)
            if len(labelled) != 1:
                raise Failure(f"the caption {caption!r} labels {len(labelled)} accessibles")
            field = labelled[0]
            # By its caption, and as all in it by the results frame's title.
            by = sorted(a.name for a in self.targets(field, self.pyatspi.RELATION_LABELLED_BY))
            if by != sorted([caption, "RÉSULTATS :"]):
                raise Failure(f"the result {field.name!r} is labelled by {by}, not by {caption!r}")
            fields.append(field)
        return fields

    def results(self, main):
        """The names of S(0)..S(8), "" for an empty one."""
        return ["" if field.name == EMPTY_RESULT else field.name for field in self.result_fields(main)]


def expect_results(ui, main, expected, what):
    seen = []

    def matches():
        seen[:] = ui.results(main)
        return seen == expected

    try:
        wait_for(what, matches)
    except Failure:
        raise Failure(f"{what}: shown {seen}, expected {expected}") from None
    print(f"ok: {what}: {' | '.join(expected) if any(expected) else 'nothing shown'}")


def graph_findings(image, inputs, results):
    """What the graph window's screenshot shows for this calculation, each
    finding with the share of its pixels in place and the share it needs."""
    if (image.width, image.height) != (px(GRAPH_GEOMETRY[2]), px(GRAPH_GEOMETRY[3])):
        return [(f"a screenshot of {image.width} x {image.height}", 0, 1)]
    pl, pl1, d = (float(inputs[i]) for i in (2, 3, 4))
    half_span = d + pl1 + pl
    findings = []

    def share(what, pixels, rgb, needed):
        pixels = list(pixels)
        findings.append((what, sum(p == PALETTE[rgb] for p in pixels) / len(pixels), needed))

    # Each station line spans the full height in its colour, except where the
    # later grey lines, baseline and diagrams cross it.
    for name, metres, rgb in (("fuselage axis", 0, "light magenta"), ("cabane attachment", d, "light green"),
                              ("strut attachment", d + pl1, "light red"), ("tip", half_span, "light cyan")):
        x = min(math.floor(metres / half_span * image.width), image.width - 1)
        share(f"{name}: {rgb} in column {x}", (image.pixel(x, y) for y in range(image.height)), rgb, 0.75)

    # The baseline stands for zero; the top edge for 1.1 |TAi|, the bottom for
    # 1.1 |VMIN|, VMIN being the lower of MA and TAe.
    MA, TAe, TAi = (float(results[i]) for i in (1, 3, 4))
    y = math.floor(abs(TAi) / (abs(TAi) + abs(min(MA, TAe))) * image.height)
    share(f"baseline: light blue in row {y}", (image.pixel(x, y) for x in range(image.width)), "light blue", 0.75)

    share("background", (image.pixel(x, y) for y in range(0, image.height, 3) for x in range(0, image.width, 3)),
          "background", 0.5)
    return findings


def shortfalls(findings):
    return [f"{what} {got:.0%}" for what, got, needed in findings if got < needed]


def drive(stage, out, processes):
    runtime = tempfile.mkdtemp(prefix="e2e-runtime-")
    try:
        session = start_services(processes, runtime)
        for tool in ("xdotool", "xwininfo", "xprop", "import", "convert"):
            need(tool)
        start_window_manager(processes, session, runtime)

        command = desktop_command(stage)
        env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LC_ALL="C.UTF-8", LANG="C.UTF-8",
                   PATH=os.path.join(stage, "bin") + os.pathsep + os.environ.get("PATH", ""))
        program = shutil.which(command[0], path=env["PATH"])
        if not program or not program.startswith(os.path.join(stage, "bin")):
            raise Failure(f"the menu entry's command {command[0]!r} is not the installed program")
        log = open(os.path.join(out, "e2e-program.log"), "w")
        app_process = processes.start(command, env, stdout=log)
        print(f"started from the menu entry: {' '.join(command)} on display {env['DISPLAY']}")

        # Both windows, by their captions, where they belong and of their size;
        # the main window has the keyboard (the graph window is shown before it).
        main_window = expect_framed(session, MAIN_CAPTION, MAIN_GEOMETRY)
        graph_window = expect_framed(session, GRAPH_CAPTION, GRAPH_GEOMETRY)
        wait_for("the main window to have the keyboard at start", lambda: session.active() == main_window)
        print("ok: the main window has the keyboard at start")
        for caption, window in ((MAIN_CAPTION, main_window), (GRAPH_CAPTION, graph_window)):
            icons = session.icons(window)
            large = [pixels for width, height, pixels in icons if width >= 64 and height >= 64]
            lacking = [name for name, argb in ICON_COLOURS.items() if not any(argb in p for p in large)]
            if not large or lacking:
                raise Failure(f"{caption!r} shows no icon of the program: sizes "
                              f"{[(w, h) for w, h, _ in icons]}, lacking {lacking}")
            print(f"ok: window {caption!r} carries the program's icon, sizes {[(w, h) for w, h, _ in icons]}")

        os.environ.update(DISPLAY=env["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=env["DBUS_SESSION_BUS_ADDRESS"],
                          XDG_RUNTIME_DIR=runtime)
        try:
            import pyatspi
        except ImportError as error:
            raise Failure(f"pyatspi not importable ({error}); scripts/deps.sh installs python3-pyatspi") from None
        name = os.path.basename(program)

        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == name:
                    return app
            return None

        ui = Accessible(pyatspi, wait_for("the program on the accessibility bus", application, START_SECONDS))
        main = wait_for("the main window's accessible", lambda: ui.top(MAIN_CAPTION))
        wait_for("the graph window's accessible", lambda: ui.top(GRAPH_CAPTION))
        reader = GraphReader(pyatspi, ui, session, Failure, wait_for, out)
        reader.check_window_roles([MAIN_CAPTION, GRAPH_CAPTION])
        reader.expect_description("before the first calculation", [NO_DIAGRAM_YET])
        fields = [ui.one(main, pyatspi.ROLE_TEXT, caption) for caption in FIELDS]
        ok = ui.one(main, pyatspi.ROLE_PUSH_BUTTON, "OK")
        quit_button = ui.one(main, pyatspi.ROLE_PUSH_BUTTON, "QUITTER")

        if [ui.text(f) for f in fields] != DEFAULTS:
            raise Failure(f"the fields hold {[ui.text(f) for f in fields]} at start")
        expect_results(ui, main, [""] * 9, "at start")

        def type_inputs(inputs):
            for field, text in zip(fields, inputs):
                field.queryEditableText().setTextContents(text)
            wait_for(f"the fields to hold {inputs}", lambda: [ui.text(f) for f in fields] == inputs)

        for what, inputs, expected in CASES:
            type_inputs(inputs)
            ui.press(ok)
            expect_results(ui, main, expected, what)

        # A refused input: the results go, and a message names the field.
        type_inputs(REFUSED)
        ui.press(ok)
        message = wait_for("the refusal message", lambda: ui.top(REFUSAL_CAPTION))
        wait_for("the refusal message's window", lambda: session.windows(REFUSAL_CAPTION))
        texts = [a.name for a in ui.all(message, pyatspi.ROLE_LABEL)]
        if not any(FIELDS[INNER_SPAN] in t for t in texts):
            raise Failure(f"the refusal message does not name the inner span: {texts}")
        expect_results(ui, main, [""] * 9, "refused, no inner span")
        reader.expect_description("after a refusal", [DIAGRAM_REFUSED])
        session.click(*ui.centre(ui.one(message, pyatspi.ROLE_PUSH_BUTTON, "OK")))
        wait_for("the refusal message to close", lambda: not session.windows(REFUSAL_CAPTION))
        print("ok: the refusal message named the field and closed on its OK")

        # The keyboard: click into the field, type over it, Enter runs OK.
        session.click(*ui.centre(fields[INNER_SPAN]))
        session.run("xdotool", "key", "ctrl+a")
        session.run("xdotool", "type", "--delay", "30", DEFAULTS[INNER_SPAN])
        wait_for("the typed text", lambda: ui.text(fields[INNER_SPAN]) == DEFAULTS[INNER_SPAN])
        expect_results(ui, main, [""] * 9, "typed, before Enter")
        session.run("xdotool", "key", "Return")
        expect_results(ui, main, DEFAULT_RESULTS, "Enter in a field")
        reader.expect_description("with the defaults", SUMMARY_OF_DEFAULTS)
        reader.dump_tree("after OK with the defaults")

        # Closed through the window manager (a click gives the graph window the
        # keyboard, Alt+F4 closes it), the graph window comes back on the next
        # Enter without taking the keyboard from the field typed in.
        gx, gy, gw, gh = session.geometry(graph_window)
        session.click(gx + gw // 2, gy + gh // 2)
        wait_for("the graph window to take the keyboard on a click", lambda: session.active() == graph_window)
        session.run("xdotool", "key", "alt+F4")
        wait_for("the graph window to close", lambda: not session.windows(GRAPH_CAPTION))
        session.click(*ui.centre(fields[INNER_SPAN]))
        wait_for("the main window to take the keyboard on a click", lambda: session.active() == main_window)
        session.run("xdotool", "key", "Return")
        graph_window = expect_framed(session, GRAPH_CAPTION, GRAPH_GEOMETRY)
        time.sleep(0.5)  # a window manager that gives the focus on mapping has done so by now
        if session.active() != main_window:
            raise Failure(f"the graph window, shown again, took the keyboard (active: {session.active()})")
        if not fields[INNER_SPAN].getState().contains(pyatspi.STATE_FOCUSED):
            raise Failure("the field typed in lost the keyboard focus when the graph window came back")
        print("ok: closed by the window manager, the graph window came back on Enter, the keyboard stayed in the field")

        # Both windows on the screen, and what the graph shows.
        findings = []

        def graph_shown():
            session.screenshot(main_window, os.path.join(out, "e2e-main-window.png"))
            session.run("import", "-window", "root", os.path.join(out, "e2e-screen.png"))
            image = session.screenshot(graph_window, os.path.join(out, "e2e-graph-window.png"))
            findings[:] = graph_findings(image, DEFAULTS, DEFAULT_RESULTS)
            return not shortfalls(findings)

        try:
            wait_for("the diagram on the screen", graph_shown)
        except Failure:
            raise Failure("the graph window shows too little of: " + "; ".join(shortfalls(findings))) from None
        for what, got, _ in findings:
            print(f"ok: graph window, {what}: {got:.0%}")
        main_image = session.screenshot(main_window, os.path.join(out, "e2e-main-window.png"))
        if main_image.pixel(px(150) + 3, px(150) + 3) != (255, 255, 0):
            raise Failure("the title of the main window is not yellow on the screen")
        print(f"ok: screenshots in {out}")

        # The graph window's cursor driven by keys, read through the bus.
        names = reader.drive_cursor(graph_window)
        reader.dump_tree("after End, Home, Page Down, Page Down")
        print("names read: " + " | ".join(f"{key}: {name!r}" for key, name in names))
        reader.close()

        # QUITTER, clicked: the process ends and both windows are gone.
        session.click(*ui.centre(quit_button))
        try:
            code = app_process.wait(timeout=REACT_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs after QUITTER") from None
        if code != 0:
            raise Failure(f"the program ended with status {code}")
        for caption in (MAIN_CAPTION, GRAPH_CAPTION):
            if session.windows(caption, visible=False):
                raise Failure(f"the window {caption!r} is still there after QUITTER")
        print("ok: QUITTER ended the program (status 0) and both windows are gone")
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def run_scenario(drive, services_log, program_logs):
    """Runs drive(stage, out, processes) as a test program: the command line
    read, a time limit and the signals turned into a failure, every process
    ended at the end, and on a failure the tail of each program log shown.
    Returns the exit status."""
    args = argparse.ArgumentParser()
    args.add_argument("--stage", required=True, help="the prefix the build was installed into")
    args.add_argument("--out", required=True, help="where the screenshots and logs go")
    opts = args.parse_args()
    os.makedirs(opts.out, exist_ok=True)

    def stop(signum, _frame):
        raise Failure(f"stopped by signal {signum}" if signum != signal.SIGALRM else
                      f"not done within {TOTAL_SECONDS} s")

    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGALRM):
        signal.signal(sig, stop)
    signal.alarm(TOTAL_SECONDS)

    with open(os.path.join(opts.out, services_log), "w") as log:
        processes = Processes(log)
        try:
            drive(opts.stage, opts.out, processes)
        except Failure as failure:
            print(f"FAIL: {failure}")
            for name in program_logs:
                path = os.path.join(opts.out, name)
                if os.path.exists(path):
                    print(f"{name}:\n" + open(path).read()[-4000:])
            return 1
        finally:
            signal.alarm(0)
            for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
                signal.signal(sig, signal.SIG_IGN)  # the cleanup runs to its end
            processes.stop_all()
    return 0


def main():
    return run_scenario(drive, "e2e-services.log", ["e2e-program.log"])

if __name__ == "__main__":
    sys.exit(main())
