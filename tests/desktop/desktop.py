#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the built program on a virtual X server under a real window manager, by keyboard and
mouse as a student does, and checks what the desktop sees: which window has the focus, which
window is on top, what comes back after a minimise or a close box.

    desktop.py --program P --screenshot S --source DIR [--wm openbox] GROUP...

Each group starts its own X server (a free display, -displayfd), the window manager and the
program once, waits past the splash, then runs its cases one after the other; every case starts
and ends on the menu window. A failure names the case, the step and which window had the focus.
With --keep the program is left running at the end (for trials by hand).
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

from xserver import read_png, start_xvfb

MENU = "Alimentations "
SPLASH = "   Volterna"
TIMEOUT = 15.0  # seconds a step may take on a loaded machine before it counts as failed


class Failure(Exception):
    pass


# ---------------------------------------------------------------------------------------------
# Positions of controls, read from the windows' designs (pixels, relative to the client area).

class Designs:
    def __init__(self, source):
        self.files = {}
        for root, _, names in os.walk(source):
            if "/build" in root or "/." in root:
                continue
            for n in names:
                if n.endswith(".ui"):
                    self.files[n[:-3]] = os.path.join(root, n)

    def centre(self, design, control):
        """The centre of a control in the client area of the window designed in <design>.ui."""
        tree = ET.parse(self.files[design])
        top = tree.getroot().find("widget")

        def walk(node, ox, oy):
            for child in node.findall("widget"):
                rect = child.find("property[@name='geometry']/rect")
                x = y = w = h = 0
                if rect is not None:
                    x, y, w, h = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
                if child.get("name") == control:
                    return ox + x + w // 2, oy + y + h // 2
                found = walk(child, ox + x, oy + y)
                if found:
                    return found
            return None

        found = walk(top, 0, 0)
        if not found:
            raise Failure(f"no control {control} in {design}.ui")
        return found


# ---------------------------------------------------------------------------------------------
# The desktop: X server, window manager, program.

class Desktop:
    def __init__(self, args):
        self.args = args
        self.designs = Designs(args.source)
        self.work = tempfile.mkdtemp(prefix="volterna-desktop-")
        self.procs = []
        self.env = dict(os.environ)
        self.step = ""
        self.case = ""
        self.program = None

    # -- processes ------------------------------------------------------------------------------
    def start(self):
        xvfb, display = start_xvfb("1280x800x24")
        self.procs.append(xvfb)
        if not display:
            raise Failure("Xvfb gave no display")
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        self.env.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS="disabled:",
                        XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", HOME=self.work)
        for k in ("QT_QPA_PLATFORM_PLUGIN_PATH", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
            self.env.pop(k, None)
        if self.args.wm != "none":
            # (xfwm4, for trials by hand, reads its settings over a session bus of its own.)
            wm = {"openbox": ["openbox", "--sm-disable"],
                  "xfwm4": ["dbus-run-session", "--", "xfwm4", "--compositor=off"]}[self.args.wm]
            wm_env = {k: v for k, v in self.env.items() if k != "DBUS_SESSION_BUS_ADDRESS"}
            # (Without its accessibility bridge: the bus of that session would start an
            # accessibility bus of its own, which outlives the session.)
            wm_env["NO_AT_BRIDGE"] = "1"
            # In a process group of its own, ended whole: the session bus xfwm4 runs on would
            # outlive the session's runner.
            manager = subprocess.Popen(wm, env=wm_env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, start_new_session=True)
            manager.group = True
            self.procs.append(manager)
            self.wait(lambda: self.x("wmctrl", "-m", check=False) != "", "the window manager")
        self.start_program()

    def start_program(self):
        self.log = open(os.path.join(self.work, "program.log"), "a")
        self.program = subprocess.Popen([self.args.program], env=self.env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.procs.append(self.program)
        # The splash ignores its close box, where the window manager draws one; five seconds
        # later the menu window has the focus.
        self.step = "start-up: close box of the splash"
        self.wait(lambda: SPLASH in self.visible(), "the splash")
        self.close_box(SPLASH)
        self.step = "start-up: the menu after the splash"
        self.expect_focus(MENU, timeout=TIMEOUT + 5)

    @property
    def has_wm(self):
        return self.args.wm != "none"

    def close_box(self, title):
        """What the close box of the window manager's frame does (WM_DELETE_WINDOW)."""
        self.x("wmctrl", "-i", "-c", hex(int(self.window_id(title))))

    def minimise(self, title):
        self.x("xdotool", "windowminimize", self.window_id(title))

    def restart_program(self):
        """After a failed case: a fresh program, so that one fault does not fail the next cases."""
        if self.program.poll() is None:
            self.program.terminate()
            try:
                self.program.wait(5)
            except subprocess.TimeoutExpired:
                self.program.kill()
                self.program.wait()
        self.start_program()

    def stop(self):
        for p in reversed(self.procs):
            if getattr(p, "group", False):
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.work, ignore_errors=True)

    def x(self, *cmd, check=True):
        started = time.time()
        r = subprocess.run(cmd, env=self.env, capture_output=True, text=True)
        if self.args.verbose and time.time() - started > 0.5:
            print(f"  slow ({time.time() - started:.1f} s): {' '.join(cmd)}", flush=True)
        if check and r.returncode != 0:
            raise Failure(f"{' '.join(cmd)}: {r.stderr.strip()}")
        return r.stdout.rstrip("\n") if r.returncode == 0 else ""

    # -- what the desktop sees ------------------------------------------------------------------
    def focus(self):
        """The title of the window that has the X input focus."""
        wid = self.x("xdotool", "getwindowfocus", "-f", check=False)
        if not wid:
            return "(no window)"
        name = self.x("xdotool", "getwindowname", wid, check=False)
        if not name:
            name = self.x("xdotool", "getwindowfocus", "getwindowname", check=False)
        return name or f"(window {wid} without a title)"

    def visible(self):
        """Titles of the program's windows that are mapped on screen."""
        if self.program is None:
            return []
        ids = self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid),
                     "--name", ".", check=False).split()
        return [self.x("xdotool", "getwindowname", i, check=False) for i in ids]

    def window_id(self, title):
        for i in self.x("xdotool", "search", "--pid", str(self.program.pid), "--name",
                        "^" + re.escape(title) + "$", check=False).split():
            if self.x("xdotool", "getwindowname", i, check=False) == title:
                return i
        raise Failure(f"{self.where()}: no window {title!r}")

    def stacking(self):
        """Program window ids from bottom to top, as the window manager stacks them."""
        out = self.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING", check=False)
        return [str(int(h, 16)) for h in re.findall(r"0x[0-9a-f]+", out)]

    def state(self):
        return f"focus on {self.focus()!r}; windows on screen: {self.visible()}"

    def where(self):
        return f"[{self.case}] {self.step}"

    # -- waiting ----------------------------------------------------------------------------------
    def wait(self, condition, what, timeout=TIMEOUT, may_end=False):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.program_gone() and not may_end:
                raise Failure(f"{self.where()}: the program stopped while waiting for {what}"
                              f"\n{self.program_output()}")
            if condition():
                return
            time.sleep(0.05)
        raise Failure(f"{self.where()}: {what} did not happen; {self.state()}")

    def program_output(self):
        self.log.flush()
        with open(self.log.name, errors="replace") as log:
            return log.read()[-4000:]

    def program_gone(self):
        return self.program is not None and self.program.poll() is not None

    def expect_focus(self, title, timeout=TIMEOUT):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.focus() == title:
                return
            time.sleep(0.05)
        raise Failure(f"{self.where()}: the focus should be on {title!r}; {self.state()}")

    def expect_gone(self, title):
        self.wait(lambda: title not in self.visible(), f"{title!r} leaving the screen")

    def settle(self, seconds=0.4):
        time.sleep(seconds)

    # -- acting as the student ----------------------------------------------------------------------
    def keys(self, *keys):
        for k in keys:
            self.x("xdotool", "key", k)
            time.sleep(0.08)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "30", text)

    def click_at(self, x, y):
        # (No --sync: it waits for a motion that never comes when the pointer is already there.)
        self.x("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.05)
        self.x("xdotool", "click", "1")

    def client_origin(self, title):
        # xwininfo, not xdotool: xdotool adds the frame's offset a second time under some
        # window managers.
        info = self.x("xwininfo", "-id", self.window_id(title))
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                value("Height"))

    def click(self, title, design, control):
        """Clicks a control of the window called title, placed as its design says."""
        x, y, _, _ = self.client_origin(title)
        cx, cy = self.designs.centre(design, control)
        self.click_at(x + cx, y + cy)

    def choose(self, *path):
        """Chooses a menu item by keyboard: F10 opens the first menu, the arrows move."""
        self.step = "menu " + " > ".join(path)
        self.expect_focus(MENU)
        self.keys("F10", *MENU_KEYS[path], "Return")

    def screenshot(self, max_rows=None):
        path = os.path.join(self.work, "shot.png")
        subprocess.run([self.args.screenshot, path], env=self.env, check=True,
                       capture_output=True)
        return read_png(path, max_rows)


# The keys after F10 that reach each menu item (the first menu opens with no item chosen; moving
# along the bar opens the next menu on its first item).
MENU_KEYS = {
    ("Alimentation", "Généralités"): ["Down"],
    ("Alimentation", "Alimentation linéaire"): ["Down", "Down"],
    ("Alimentation", "Alimentation à découpage"): ["Down", "Down", "Down"],
    ("Transformateur", "Pour alimentation linéaire"): ["Right"],
    ("Transformateur", "Pour alimentation à découpage"): ["Right", "Down"],
    ("Redresseur", "Simple alternance"): ["Right", "Right"],
    ("Redresseur", "Double alternance", "Par pont de Graetz"): ["Right", "Right", "Down", "Right"],
    ("Filtre", "Condensateur de filtrage"): ["Right", "Right", "Right"],
    ("Filtre", "Filtre  L - C"): ["Right", "Right", "Right", "Down"],
    ("Dissipateur",): ["Right", "Right", "Right", "Right"],
    ("A propos", "Auteur"): ["Right"] * 5,
    ("A propos", "Tarvelon"): ["Right"] * 5 + ["Down"],
    ("Quitter le programme",): ["Left"],
}



# ---------------------------------------------------------------------------------------------
# Cases. Each starts and ends with the menu window in control.

class Topic:
    """A topic window: how it is opened, its design and the buttons that open other windows."""

    def __init__(self, name, path, design, modal_buttons, photo=True, sub=None):
        self.name, self.path, self.design = name, path, design
        self.modal_buttons = modal_buttons  # buttons that show a modal window left with Enter
        self.photo = photo
        self.sub = sub  # (button, design of the sub-window)


TOPICS = {
    "Linear": Topic("Linear", ("Alimentation", "Alimentation linéaire"), "linear",
                    ["BPExemple"]),
    "Decoup": Topic("Decoup", ("Alimentation", "Alimentation à découpage"), "decoup",
                    ["BPTransfoHF", "BPConvention"], sub=("BPFlyComplete", "fly")),
    "Redress": Topic("Redress", ("Redresseur", "Double alternance", "Par pont de Graetz"),
                     "redress", ["BPExemple"]),
    "Condo": Topic("Condo", ("Filtre", "Condensateur de filtrage"), "condo",
                   ["BPNorme", "BPExemple"]),
    "FiltreLC": Topic("FiltreLC", ("Filtre", "Filtre  L - C"), "filtrelc",
                      ["BPSignaux", "BPExemple"]),
    "Dissip": Topic("Dissip", ("Dissipateur",), "dissip", ["BPMontage", "BPExemple"]),
    "Transfo": Topic("Transfo", ("Transformateur", "Pour alimentation linéaire"), "transfo",
                     ["BPConvention", "BPExemple"]),
    "TransHF": Topic("TransHF", ("Transformateur", "Pour alimentation à découpage"), "transhf",
                     ["BPConvention", "BPIntérêt"], sub=("BPExemple", "exhf")),
}


def open_topic(d, topic):
    d.choose(*topic.path)
    d.wait(lambda: d.focus() not in (MENU, "(no window)"), f"{topic.name} taking the focus")
    title = d.focus()
    d.step = f"{topic.name} ({title!r}) open"
    return title


def enter_returns_to_menu(d, title):
    """Enter on a topic window presses "Retourner": the menu has control again."""
    d.keys("Return")
    d.expect_gone(title)
    d.expect_focus(MENU)


def enter_leaves_opened_window(d, topic, title, button, what):
    """`button` on the topic window opens `what`; Enter leaves it, and the topic window has the
    focus again."""
    d.step = f"{button} on {topic.name}"
    d.click(title, topic.design, button)
    d.wait(lambda: d.focus() != title, f"{what} opened by {button}")
    shown = d.focus()
    d.step = f"Enter on {what} {shown!r} (opened by {button})"
    d.keys("Return")
    d.expect_gone(shown)
    d.step = f"back from {what} {shown!r} (opened by {button})"
    d.expect_focus(title)


def case_topic(d, topic):
    """Every secondary window of a topic gives the focus back to it; Enter then leaves."""
    title = open_topic(d, topic)
    for button in topic.modal_buttons:
        enter_leaves_opened_window(d, topic, title, button, "the window")
    if topic.photo:
        d.step = f"BPIndustrie on {topic.name}"
        d.click(title, topic.design, "BPIndustrie")
        d.wait(lambda: d.focus() != title, "the photograph")
        photo = d.focus()
        d.step = f"Enter on the photograph {photo!r}"
        d.keys("Return")
        d.settle()
        if photo not in d.visible():
            raise Failure(f"{d.where()}: Enter left the photograph; {d.state()}")
        d.step = f"Tab and Space on the photograph {photo!r}"
        d.keys("Tab", "space")
        d.expect_gone(photo)
        d.step = f"back from the photograph {photo!r}"
        d.expect_focus(title)
    if topic.sub:
        enter_leaves_opened_window(d, topic, title, topic.sub[0], "the sub-window")
    d.step = f"Enter on {topic.name} after its windows"
    enter_returns_to_menu(d, title)


def menu_edge(d):
    """A point on the menu window that no centred window covers: its bottom left corner."""
    x, y, w, h = d.client_origin(MENU)
    return x + 6, y + h - 6


def case_window_manager(d, topic):
    """Click on the menu, minimise, close box: the topic window stays the one in control."""
    title = open_topic(d, topic)
    d.step = f"click on the disabled menu under {topic.name}"
    d.click_at(*menu_edge(d))
    d.settle()
    order = d.stacking()
    menu_id, topic_id = d.window_id(MENU), d.window_id(title)
    if menu_id in order and topic_id in order and order.index(menu_id) > order.index(topic_id):
        raise Failure(f"{d.where()}: the menu is stacked over {title!r}; {d.state()}")
    d.expect_focus(title)

    d.step = f"minimise {topic.name}"
    d.x("xdotool", "windowminimize", topic_id)
    d.settle()
    d.wait(lambda: title in d.visible(), f"{title!r} shown again")
    d.expect_focus(title)

    d.step = f"close box of {topic.name}"
    d.x("wmctrl", "-i", "-c", hex(int(topic_id)))
    d.expect_gone(title)
    d.expect_focus(MENU)


def case_shared_windows(d):
    """The shared windows and a sub-window under the window manager: minimised, they come back;
    their close box is their "Retourner"; the window under them has the focus again."""
    for topic, button in ((TOPICS["Condo"], "BPNorme"), (TOPICS["Condo"], "BPExemple"),
                          (TOPICS["Condo"], "BPIndustrie"), (TOPICS["Decoup"], "BPFlyComplete"),
                          (TOPICS["TransHF"], "BPExemple")):
        title = open_topic(d, topic)
        d.step = f"{button} on {topic.name}"
        d.click(title, topic.design, button)
        d.wait(lambda: d.focus() != title, f"the window opened by {button}")
        shown = d.focus()
        d.step = f"minimise {shown!r} (opened by {button})"
        d.minimise(shown)
        d.settle()
        d.wait(lambda: shown in d.visible() and title in d.visible(),
               f"{shown!r} and {title!r} shown again")
        d.expect_focus(shown)
        d.step = f"click on the menu under {shown!r}"
        d.click_at(*menu_edge(d))
        d.settle()
        d.expect_focus(shown)
        d.step = f"close box of {shown!r} (opened by {button})"
        d.close_box(shown)
        d.expect_gone(shown)
        d.expect_focus(title)
        d.step = f"Enter on {topic.name} after {shown!r}"
        enter_returns_to_menu(d, title)


def case_about(d):
    """The About windows: owned by the menu, Enter does nothing special, OK and the close box
    give the menu back."""
    for path, design in ((("A propos", "Auteur"), "debut"), (("A propos", "Tarvelon"),
                                                           "tarvelon")):
        d.choose(*path)
        d.wait(lambda: d.focus() != MENU, f"{path[-1]} taking the focus")
        title = d.focus()
        d.step = f"click on the menu under {title!r}"
        d.click_at(*menu_edge(d))
        d.settle()
        d.expect_focus(title)
        d.step = f"OK on {title!r}"
        d.click(title, design, "OK")
        d.expect_gone(title)
        d.expect_focus(MENU)
        d.choose(*path)
        d.wait(lambda: d.focus() == title, f"{title!r} again")
        d.step = f"close box of {title!r}"
        d.close_box(title)
        d.expect_gone(title)
        d.expect_focus(MENU)


def case_general_page(d):
    """A page of the menu on the results window: Enter leaves it, the menu has the focus."""
    d.choose("Alimentation", "Généralités")
    d.wait(lambda: d.focus() != MENU, "the general page")
    page = d.focus()
    d.step = f"minimise {page!r}"
    d.minimise(page)
    d.settle()
    d.wait(lambda: page in d.visible() and MENU in d.visible(), "the page and the menu back")
    d.expect_focus(page)
    d.step = f"close box of {page!r}"
    d.close_box(page)
    d.expect_gone(page)
    d.expect_focus(MENU)


def case_prompts(d):
    """The value prompt answered, cancelled and by its close box; the error message."""
    topic = TOPICS["Condo"]
    title = open_topic(d, topic)

    d.step = "Calcul, then Annuler on the first prompt"
    d.click(title, "condo", "BPCalcul")
    d.wait(lambda: d.focus() != title, "the value prompt")
    prompt = d.focus()
    d.keys("Escape")  # bound to nothing
    d.settle()
    if prompt not in d.visible():
        raise Failure(f"{d.where()}: Escape left the prompt; {d.state()}")
    d.click(prompt, "valeur", "Annuler")
    d.expect_gone(prompt)
    d.expect_focus(title)

    if d.has_wm:
        d.step = "Calcul, then the close box of the prompt"
        d.click(title, "condo", "BPCalcul")
        d.expect_focus(prompt)
        d.close_box(prompt)
        d.expect_gone(prompt)
        d.expect_focus(title)

    d.step = "Calcul answered by Enter four times"
    d.click(title, "condo", "BPCalcul")
    for n in range(4):
        d.expect_focus(prompt)
        d.keys("Return")
        d.settle(0.3)
    d.wait(lambda: d.focus() not in (prompt, title), "the results")
    result = d.focus()
    d.keys("Return")
    d.expect_gone(result)
    d.step = f"back from the results {result!r}"
    d.expect_focus(title)

    d.step = "Calcul with values that cannot be right"
    d.click(title, "condo", "BPCalcul")
    for text in ("2", "1.9", "10"):
        d.expect_focus(prompt)
        d.type(text)
        d.keys("Return")
        d.settle(0.3)
    d.expect_focus(prompt)
    d.click(prompt, "valeur", "OptionSimple")
    d.keys("Return")
    d.wait(lambda: d.focus() not in (prompt, title), "the error message")
    message = d.focus()
    if d.has_wm:
        d.step = f"close box of the error message {message!r}: ignored"
        d.close_box(message)
        d.settle()
        d.expect_focus(message)
    d.step = f"Enter on the error message {message!r}"
    d.keys("Return")
    d.expect_focus(prompt)
    d.step = "Tab to Annuler and Space on the prompt asked again"
    d.keys("Tab", "Tab", "space")
    d.expect_gone(prompt)
    d.expect_focus(title)
    d.step = "Enter on Condo after the prompts"
    enter_returns_to_menu(d, title)


def case_printing(d):
    """The print picture's choices, the save and print dialogs: cancelled, the window that
    opened them has the focus again."""
    topic = TOPICS["Condo"]
    title = open_topic(d, topic)
    d.step = "the print picture's choices, left with Escape"
    d.click(title, "condo", "ImageImprimer")
    d.settle()
    d.keys("Escape")
    d.settle()
    d.expect_focus(title)
    for n, what in ((4, "PNG save dialog"), (1, "print dialog")):
        d.step = f"Ctrl+P, the {what}, cancelled"
        d.keys("ctrl+p")
        d.settle()
        d.keys(*["Down"] * n, "Return")
        d.wait(lambda: d.focus() != title, f"the {what}")
        dialog = d.focus()
        d.keys("Escape")
        d.expect_gone(dialog)
        d.step = f"back from the {what} {dialog!r}"
        d.expect_focus(title)
    d.step = "Enter on Condo after printing"
    enter_returns_to_menu(d, title)


def highlighted(d):
    """How many pixels of the menu bar are drawn in the highlight colour."""
    x, y, w, _ = d.client_origin(MENU)
    width, height, bpp, rows = d.screenshot(max_rows=y + 20)
    count = 0
    for row in rows[y:y + 20]:
        for px in range(x, min(x + w, width)):
            r, g, b = row[px * bpp:px * bpp + 3]
            if b > 150 and r < 120 and b - r > 60:
                count += 1
    return count


def case_menu_keyboard(d):
    """Alt and F10 give the bar the keyboard with a title drawn highlighted."""
    d.step = "the menu bar before Alt"
    d.expect_focus(MENU)
    if highlighted(d):
        raise Failure(f"{d.where()}: a title is highlighted before any key")
    for key in ("alt", "F10"):
        d.step = f"{key} on the menu window"
        d.keys(key)
        d.settle()
        if highlighted(d) < 40:
            raise Failure(f"{d.where()}: no title of the bar is drawn highlighted; {d.state()}")
        d.keys("Escape", "Escape")
        d.settle()
        d.expect_focus(MENU)
    d.step = "Alt, Right, Down, Enter: a menu item chosen from Alt"
    d.keys("alt", "Right", "Right", "Right", "Down", "Return")
    d.wait(lambda: d.focus() not in (MENU, "(no window)"), "the window of the item")
    title = d.focus()
    enter_returns_to_menu(d, title)


def case_quit_by_close_box(d):
    """The close box of the menu quits as "Quitter le programme" does."""
    d.step = "close box of the menu"
    d.expect_focus(MENU)
    d.close_box(MENU)
    d.wait(d.program_gone, "the program ending", may_end=True)
    if d.program.returncode != 0:
        raise Failure(f"{d.where()}: the program ended with {d.program.returncode}\n"
                      f"{d.program_output()}")


def topic_cases(kind, case, names):
    return [(f"{kind} {t}", lambda d, t=t: case(d, TOPICS[t])) for t in names]


GROUPS = {
    "topics-a": topic_cases("topic", case_topic, ("Linear", "Decoup", "Redress", "Condo")),
    "topics-b": topic_cases("topic", case_topic, ("FiltreLC", "Dissip", "Transfo", "TransHF")),
    "window-manager": topic_cases("window manager", case_window_manager, TOPICS)
    + [("shared windows and sub-windows", case_shared_windows), ("About windows", case_about), ("general page", case_general_page),
       ("quit by the close box", case_quit_by_close_box)],
    "shell": [("F10 and Alt", case_menu_keyboard), ("value prompt and message", case_prompts),
              ("printing", case_printing)],
}


def run_group(args, name):
    d = Desktop(args)
    failures = 0
    try:
        d.case = name
        d.start()
        for label, case in GROUPS[name]:
            d.case = f"{args.wm} {name}: {label}"
            d.step = "start of case"
            started = time.time()
            try:
                case(d)
                print(f"PASS {d.case} ({time.time() - started:.1f} s)", flush=True)
            except Failure as failure:
                failures += 1
                print(f"FAIL {failure}", flush=True)
                if args.verbose:
                    print(d.program_output())
                d.case = f"{args.wm} {name}: restart after a failure"
                d.restart_program()
    except Failure as failure:
        failures += 1
        print(f"FAIL {failure}")
    finally:
        if args.keep:
            print(f"left running on DISPLAY={d.env.get('DISPLAY')}")
        else:
            d.stop()
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--screenshot", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--wm", default="openbox", choices=("openbox", "xfwm4", "none"))
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("--verbose", action="store_true")
    parser.add_argument("groups", nargs="+", choices=sorted(GROUPS))
    args = parser.parse_args()
    failures = sum(run_group(args, g) for g in args.groups)
    print("all cases passed" if not failures else f"{failures} case(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
