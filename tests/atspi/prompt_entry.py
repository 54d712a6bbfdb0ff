#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the value prompt of the filter capacitor on the accessibility bus, as a screen reader.

Runs inside its own D-Bus session (dbus-run-session) with its own accessibility bus and its own
virtual X server, so that it runs beside other tests. Starts the program, chooses
"Condensateur de filtrage" and presses "Calcul" through their accessible actions, and reads
what the accessibility bus says while the prompt comes up: the window that becomes active (its
caption), then the entry box that takes the keyboard (its name, its labelled-by relation and its
text). Then it answers values that cannot be right, through the bus too, and reads the message
that comes up: an alert with its message. At both moments it walks every window on the bus and
reports any control or informative picture without a name, any entry box without a label and
any menu item sensitive while the menu window is disabled.

Usage: prompt_entry.py <path of the program>
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

QUESTION = ("Valeur maximale de la tension aux bornes du condensateur Vr(max) (2 à 600V):")
CAPTION = "Calcul d'un condensateur de filtrage"
DEFAULT = "12"

failures = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what, flush=True)


def start_display():
    """A private virtual X server on a free display; returns (process, display)."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("the virtual X server did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS", "").startswith(("unix:", "tcp:")):
        print("run me inside my own D-Bus session: dbus-run-session -- " + " ".join(sys.argv))
        return 2

    runtime = tempfile.mkdtemp(prefix="volterna-atspi-")
    cleanup = [lambda: shutil.rmtree(runtime, ignore_errors=True)]
    os.chmod(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    xvfb, display = start_display()
    os.environ["DISPLAY"] = display
    processes = [xvfb]
    try:
        # The accessibility bus of this session; the registry comes up on it when first asked.
        processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        return run(program, processes)
    finally:
        for p in reversed(processes):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        for step in cleanup:
            step()


def run(program, processes):
    import pyatspi
    from gi.repository import GLib

    context = GLib.MainContext.default()

    def pump(seconds, until=None):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            if until and until():
                return True
            time.sleep(0.02)
        return bool(until and until())

    heard = []

    def listen(event):
        try:
            heard.append(Heard(event))
        except Exception:  # the object went meanwhile
            pass

    pyatspi.Registry.registerEventListener(
        listen, "window:activate", "object:state-changed:focused", "focus:")

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app_process = subprocess.Popen([program], env=env)
    processes.append(app_process)

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name.lower() == "volterna":
                return a
        return None

    def window(caption):
        app = application()
        if app is None:
            return None
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name.strip() == caption.strip() and \
                    w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        return None

    # The splash stays five seconds, then the menu window comes up.
    if not pump(60, lambda: window("Alimentations") is not None):
        app = application()
        windows = [app.getChildAtIndex(i).name for i in range(app.childCount)] if app else []
        fail("the menu window never came up on the accessibility bus (windows: %r)" % windows)
        return 1

    menu = window("Alimentations")
    item = find(menu, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and
                a.name == "Condensateur de filtrage")
    if item is None:
        fail("no menu item \"Condensateur de filtrage\"")
        return 1
    press(item)
    condo = None

    def condo_up():
        nonlocal condo
        app = application()
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.getState().contains(pyatspi.STATE_SHOWING) and \
                    find(w, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Calcul"):
                condo = w
                return True
        return False

    if not pump(30, condo_up):
        fail("the filter capacitor window never came up")
        return 1
    heard.clear()
    press(find(condo, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Calcul"))
    if not pump(30, lambda: gained_focus(heard, pyatspi.ROLE_TEXT) is not None):
        fail("the prompt's entry box never took the keyboard")
        return 1
    check_prompt(heard)
    prompt = window(CAPTION)
    walk_windows(application(), "at the first prompt")

    # Values that cannot be right bring the message: an alert with its message.
    for answer in ("2", "1.9", "10"):
        entry = find(prompt, lambda a: a.getRole() == pyatspi.ROLE_TEXT and
                     a.getState().contains(pyatspi.STATE_EDITABLE))
        if entry is None:
            fail("no entry box to answer %s" % answer)
            return 1
        entry.queryEditableText().setTextContents(answer)
        heard.clear()
        press(find(prompt, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "OK"))
        # The next prompt is a new window: it is up once something in it has the keyboard.
        pump(30, lambda: gained_focus(heard, None) is not None)
        prompt = window(CAPTION)
    option = find(prompt, lambda a: a.getRole() == pyatspi.ROLE_RADIO_BUTTON and
                  a.name == "Monophasé simple alternance")
    if option is None:
        fail("no option \"Monophasé simple alternance\" in the option prompt")
        return 1
    press(option)
    pump(30, lambda: option.getState().contains(pyatspi.STATE_CHECKED))
    heard.clear()
    press(find(prompt, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "OK"))
    if not pump(30, lambda: any(h.kind == "window:activate" for h in heard)):
        fail("no window came up after impossible values")
        return 1
    check_alert(heard, window("Message d'erreur"))
    walk_windows(application(), "with the message up")
    if app_process.poll() is not None:
        fail("the program ended during the test (exit status %s)" % app_process.returncode)
    return 1 if failures else 0


class Heard:
    """One event as a screen reader receives it, read at once (the object may go)."""

    def __init__(self, event):
        import pyatspi
        source = event.source
        self.kind = event.type
        self.gained = event.detail1 == 1
        self.role = source.getRole()
        self.name = source.name
        self.text = text_of(source)
        self.labels = []
        if self.role == pyatspi.ROLE_TEXT:
            for relation in source.getRelationSet():
                if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                    for i in range(relation.getNTargets()):
                        target = relation.getTarget(i)
                        self.labels.append((target.getRoleName(), target.name))
        self.description = source.description

    def __repr__(self):
        return "%s %s \"%s\" %r" % (self.kind, self.role, self.name, self.text)


def gained_focus(heard, role):
    for h in heard:
        if h.kind.startswith("object:state-changed:focused") and h.gained and \
                (role is None or h.role == role):
            return h
    return None


def check_prompt(heard):
    """Caption first, then the entry box with its question and its default answer."""
    import pyatspi
    print("heard: " + "; ".join(map(repr, heard)), flush=True)
    activated = [i for i, h in enumerate(heard) if h.kind == "window:activate"]
    focused = [i for i, h in enumerate(heard)
               if h.kind.startswith("object:state-changed:focused") and h.gained]
    if not activated or heard[activated[0]].name != CAPTION:
        fail("the prompt's window was not activated with its caption first")
        return
    if not focused or focused[0] < activated[0]:
        fail("nothing took the keyboard after the prompt's window came up")
        return
    entry = heard[focused[0]]
    if entry.role != pyatspi.ROLE_TEXT:
        fail("the keyboard went to a %s, not to the entry box" % entry.role)
        return
    if entry.name != QUESTION:
        fail("the entry box is named \"%s\", not by its question" % entry.name)
    if entry.text != DEFAULT:
        fail("the entry box reads \"%s\", not the default answer" % entry.text)
    if ("label", QUESTION) not in entry.labels:
        fail("the entry box is not labelled by its question: %r" % entry.labels)


def check_alert(heard, alert):
    import pyatspi
    message = "Il y a certainement une erreur dans les valeurs que vous avez données..."
    print("heard: " + "; ".join(map(repr, heard)), flush=True)
    activated = [h for h in heard if h.kind == "window:activate"]
    if not activated or activated[0].role != pyatspi.ROLE_ALERT or \
            activated[0].name != "Message d'erreur":
        fail("the message did not come up as an alert: %r" % activated)
    if alert is None:
        fail("no window \"Message d'erreur\" on the bus")
        return
    if alert.description != message:
        fail("the alert's description is \"%s\"" % alert.description)
    label = find(alert, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name == message)
    if label is None or not label.getState().contains(pyatspi.STATE_SHOWING):
        fail("the alert does not show its message as text")


def walk_windows(app, where):
    """Every control and informative picture named, every entry box labelled."""
    import pyatspi
    controls = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX,
                pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
                pyatspi.ROLE_IMAGE, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON}
    seen = [0]

    def visit(a, in_menu):
        if a is None:
            return
        role = a.getRole()
        states = a.getState()
        menu_part = role in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU)
        if not states.contains(pyatspi.STATE_SHOWING) and not (in_menu and menu_part):
            return
        seen[0] += 1
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        control = role in controls or (role == pyatspi.ROLE_TEXT and focusable)
        if control and not a.name.strip():
            fail("%s: unnamed %s in \"%s\"" % (where, a.getRoleName(), window_of(a)))
        # The menu window is disabled while a topic window is open, its menu bar with it.
        if role in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU) and \
                window_of(a).strip() == "Alimentations" and \
                states.contains(pyatspi.STATE_SENSITIVE):
            fail("%s: menu item \"%s\" sensitive in the disabled menu window" % (where, a.name))
        if role == pyatspi.ROLE_TEXT and states.contains(pyatspi.STATE_EDITABLE):
            labels = [r for r in a.getRelationSet()
                      if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            if not labels:
                fail("%s: unlabelled entry box in \"%s\"" % (where, window_of(a)))
        for i in range(a.childCount):
            visit(a.getChildAtIndex(i), in_menu or role == pyatspi.ROLE_MENU_BAR)

    for i in range(app.childCount):
        visit(app.getChildAtIndex(i), False)
    print("%s: %d objects read" % (where, seen[0]), flush=True)
    if seen[0] < 20:
        fail("%s: only %d objects on the bus" % (where, seen[0]))


def window_of(a):
    while a is not None and a.parent is not None and a.parent.parent is not None:
        a = a.parent
    return a.name if a is not None else "?"


def find(root, match):
    """The first object under root (itself included) that matches."""
    if root is None:
        return None
    if match(root):
        return root
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), match)
        if found is not None:
            return found
    return None


def press(accessible):
    action = accessible.queryAction()
    action.doAction(0)


def text_of(accessible):
    try:
        t = accessible.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


if __name__ == "__main__":
    sys.exit(main())
