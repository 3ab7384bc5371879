# SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The graph window as a screen reader and a keyboard user meet it on the
accessibility bus: both windows report the window role; the graph window's
description tells the diagram, or why there is none; its keyboard cursor is a
focusable child whose name is the readout, announced by a name-change event
at every key, drawn as a dark blue line on the screen, and saying what the
pointer's tooltip says in the same pixel column."""
import os
import time

CURSOR_COLOUR = (0, 0, 128)

# The summary's sentences for the defaults, under the C locale.
SUMMARY_OF_DEFAULTS = [
    "Effort tranchant et moment fléchissant de la demi-aile",
    "Demi-envergure utile 2.7 m.",
    "Stations : axe du fuselage à 0.00 m, attache de cabane à 0.45 m, attache de hauban à 1.20 m, "
    "centre d'arrondi à 2.70 m.",
    "Effort tranchant maximal 626.7 kg à 1.20 m (attache de hauban, INT.).",
    "Moment maximal -343.7 mkg à 1.20 m (attache de hauban).",
    "Curseur : flèches gauche et droite d'une colonne",
]
NO_DIAGRAM_YET = "Aucun diagramme : saisissez les données"
DIAGRAM_REFUSED = "Aucun diagramme : le calcul a été refusé."

# The keys pressed on the graph window, as xdotool names them, and the
# readouts they must bring with the defaults: the tip, the fuselage axis, the
# cabane and strut attachments.
CURSOR_KEYS = [
    ("End", "x = 2.70 m (centre d'arrondi)\nT = 0 kg\nM = 0 mkg"),
    ("Home", "x = 0.00 m (axe du fuselage)\nT = 0 kg\nM = 71.3 mkg"),
    ("Next", "x = 0.45 m (attache de cabane)\nT EXT. = 397.5 kg\nT INT. = 137.5 kg\nM = 40.4 mkg"),
    ("Next", "x = 1.20 m (attache de hauban)\nT EXT. = -458.3 kg\nT INT. = 626.7 kg\nM = -343.7 mkg"),
]


class GraphReader:
    def __init__(self, pyatspi, ui, session, failure, wait_for, out):
        self.pyatspi = pyatspi
        self.ui = ui
        self.session = session
        self.Failure = failure
        self.wait_for = wait_for
        self.out = out
        self.names_announced = []
        self.tree_file = os.path.join(out, "e2e-graph-tree.txt")
        if os.path.exists(self.tree_file):
            os.remove(self.tree_file)  # this run's trees only
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        # Registered early: the program sends name changes only once it
        # learns that someone listens.
        pyatspi.Registry.registerEventListener(self._on_name_change, "object:property-change:accessible-name")

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self._on_name_change, "object:property-change:accessible-name")

    def _on_name_change(self, event):
        try:
            if event.source.getRole() == self.pyatspi.ROLE_SLIDER:
                # The new name, as the event carries it into the source's cache.
                self.names_announced.append(event.source.name)
        except Exception:  # the source may be gone already
            pass

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def graph(self):
        return self.ui.top("GRAPHIQUE")

    def check_window_roles(self, captions):
        for caption in captions:
            window = self.wait_for(f"the window {caption!r} on the bus", lambda: self.ui.top(caption))
            if window.getRole() != self.pyatspi.ROLE_FRAME:
                raise self.Failure(f"{caption!r} has the role {window.getRoleName()}, not frame")
        print(f"ok: {', '.join(repr(c) for c in captions)} report the role frame")

    def expect_description(self, what, parts):
        seen = []

        def matches():
            graph = self.graph()
            graph.clear_cache()
            seen[:] = [graph.description]
            return all(part in seen[0] for part in parts)

        try:
            self.wait_for(what, matches)
        except self.Failure:
            raise self.Failure(f"graph window description {what}: {seen[0] if seen else None!r}") from None
        print(f"ok: graph window description {what}: {seen[0]!r}")

    def cursor(self):
        found = self.ui.all(self.graph(), self.pyatspi.ROLE_SLIDER)
        if len(found) != 1:
            raise self.Failure(f"the graph window has {len(found)} cursor children")
        return found[0]

    def tree(self, root, depth=0):
        """One line an accessible: role, name, description, value, states that matter."""
        root.clear_cache()
        states = root.getState()
        shown = [name for name, state in (("focusable", self.pyatspi.STATE_FOCUSABLE),
                                          ("focused", self.pyatspi.STATE_FOCUSED),
                                          ("active", self.pyatspi.STATE_ACTIVE),
                                          ("showing", self.pyatspi.STATE_SHOWING)) if states.contains(state)]
        line = f"{'  ' * depth}{root.getRoleName()} name={root.name!r}"
        if root.description:
            line += f" description={root.description!r}"
        try:
            value = root.queryValue()
            line += f" value={value.currentValue!r} [{value.minimumValue!r}, {value.maximumValue!r}]"
        except NotImplementedError:
            pass
        line += f" states={shown}"
        lines = [line]
        for i in range(root.childCount):
            child = root.getChildAtIndex(i)
            if child is not None:
                lines += self.tree(child, depth + 1)
        return lines

    def dump_tree(self, what):
        lines = self.tree(self.graph())
        with open(self.tree_file, "a", encoding="utf-8") as f:
            f.write(f"# {what}\n" + "\n".join(lines) + "\n\n")
        print(f"accessible tree of the graph window, {what}:")
        for line in lines:
            print("  " + line)

    def cursor_columns(self, window, key):
        """The columns of the graph window drawn in the cursor's colour over its full height."""
        image = self.session.screenshot(window, os.path.join(self.out, f"e2e-graph-cursor-{key}.png"))
        return [x for x in range(image.width)
                if all(image.pixel(x, y) == CURSOR_COLOUR for y in range(0, image.height, 7))]

    def tooltip_at(self, x, y):
        """The pointer's tooltip text at a point of the screen, read on the bus."""
        # Away first, so that a tooltip still up goes and the rest is a new one.
        self.session.run("xdotool", "mousemove", "--sync", "5", "5")
        self.wait_for("no tooltip", lambda: self._tooltip() is None)
        self.session.run("xdotool", "mousemove", "--sync", str(x), str(y))
        self.session.run("xdotool", "mousemove", "--sync", str(x), str(y + 1))
        self.session.run("xdotool", "mousemove", "--sync", str(x), str(y))
        return self.wait_for(f"the tooltip at {x}, {y}", self._tooltip)

    def _tooltip(self):
        for window in self.ui.app:
            if window is not None and window.getRole() == self.pyatspi.ROLE_TOOL_TIP and window.name:
                window.clear_cache()
                if window.getState().contains(self.pyatspi.STATE_SHOWING):
                    return window.name
        return None

    def drive_cursor(self, graph_window):
        """Ctrl+G from the main window, then the cursor keys on the graph window."""
        self.session.run("xdotool", "key", "ctrl+g")
        self.wait_for("the graph window to be active",
                      lambda: self.graph().getState().contains(self.pyatspi.STATE_ACTIVE))
        print("ok: Ctrl+G made the graph window active")
        geometry = self.session.geometry(graph_window)
        names = []
        previous = self.cursor().name
        for key, expected in CURSOR_KEYS:
            self.pump()
            announced = len(self.names_announced)
            self.session.run("xdotool", "key", key)
            cursor = self.cursor()

            def moved():
                cursor.clear_cache()
                state = cursor.getState()
                return (state.contains(self.pyatspi.STATE_FOCUSED) and state.contains(self.pyatspi.STATE_SHOWING)
                        and cursor.name != previous and cursor.name)

            try:
                name = self.wait_for(f"the cursor's readout after {key}", moved)
            except self.Failure:
                raise self.Failure(f"after {key} the cursor reads {cursor.name!r}, "
                                   f"state {cursor.getState().getStates()}") from None
            if name != expected:
                raise self.Failure(f"after {key} the cursor reads {name!r}, expected {expected!r}")
            deadline = time.monotonic() + 5
            while len(self.names_announced) == announced and time.monotonic() < deadline:
                self.pump()
                time.sleep(0.05)
            if name not in self.names_announced[announced:]:
                raise self.Failure(f"no name change announced the cursor's readout after {key}: "
                                   f"{self.names_announced[announced:]}")
            columns = []

            def drawn():
                columns[:] = self.cursor_columns(graph_window, f"{len(names) + 1}-{key}")
                return len(columns) == 1

            try:
                self.wait_for(f"the cursor drawn after {key}", drawn)
            except self.Failure:
                raise self.Failure(f"after {key} the cursor's colour fills the columns {columns}") from None
            column = columns[0]
            tooltip = self.tooltip_at(geometry[0] + column, geometry[1] + geometry[3] - 30)
            if tooltip != name:
                raise self.Failure(f"after {key}, column {column}: the cursor reads {name!r}, the tooltip {tooltip!r}")
            print(f"ok: {key}: cursor in column {column}, announced, and as the tooltip there: {name!r}")
            names.append((key, name))
            previous = name
            # The keys go to the graph window, which the pointer moves did not change.
            self.wait_for("the cursor to keep the focus", lambda: self.cursor().getState().contains(
                self.pyatspi.STATE_FOCUSED))
        return names
