#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Volterna team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The whole program by keyboard only, as a student without a mouse goes through it: from the
splash, every item of every menu of the menu window, every button and clickable picture of every
window they open (calculators answered, cancelled and given values that cannot be right, pages,
examples, photographs, sub-windows, the oscillograms of the results), the print choices and the
save and print dialogs, and back to "Quitter le programme". Nothing but key presses (xdotool key
and type) drives the program; after every step the walk checks which window has the X focus and
which control has the keyboard in it, so that Enter means what the window says.

    dbus-run-session -- walk.py --program P --screenshot S --source DIR [--wm openbox] [--runs N]

It runs inside a D-Bus session of its own: the accessibility bus of that session tells which
control has the keyboard (the X server only knows the window). The items of the menus are read
from the running program's menu bar, so an item the walk does not know fails it. Tab moves the
keyboard to a control (the walk presses Tab until the control it wants has it, and fails naming
the controls it met when it never does), Space presses it. A failure names the step, the window
that had the focus instead and the control that had the keyboard.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from desktop import MENU, Failure  # noqa: E402

# The windows whose captions the walk knows in advance (the others take their caption from the
# page they show).
OSCILLO = "Oscillogrammes de vos valeurs"
SAVE_PAGE = "Enregistrer la page"
SAVE_BOOKLET = "Enregistrer le livret"
PRINT = "Imprimer"

# The print choices, in the order the print picture's menu lists them (the keys from the menu's
# opening: Down reaches the first).
PRINT_CHOICES = {"print": 1, "pdf": 2, "svg": 3, "png": 4, "print topic": 6, "save topic": 7}


def matches(got, want):
    """Whether the control that has the keyboard, (name, description, role) as the
    accessibility bus tells, is the one wanted, (caption, tooltip): by its tooltip where it has
    one (the bus may name a button more fully than its caption), else by its caption."""
    name, description = want
    return got[1] == description if description else got[0] == name


class Walker(desktop.Desktop):
    """The desktop of desktop.py, with the program on the session's accessibility bus."""

    def __init__(self, args):
        super().__init__(args)
        self.bus = None
        self.app = None
        self.out = os.path.join(self.work, "out")
        os.mkdir(self.out)
        self.pressed = {}  # window title: the controls (name, description) pressed on it

    def start_program(self):
        address = os.environ.get("DBUS_SESSION_BUS_ADDRESS", "")
        if not address.startswith(("unix:", "tcp:")):
            raise Failure("run the walk inside a D-Bus session of its own (dbus-run-session)")
        self.env.update(DBUS_SESSION_BUS_ADDRESS=address, QT_ACCESSIBILITY="1",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if self.bus is None:
            self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher",
                                         "--launch-immediately"], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.procs.insert(1, self.bus)
            time.sleep(0.5)
        self.app = None
        super().start_program()

    # -- the accessibility bus ------------------------------------------------------------------
    def application(self):
        import pyatspi
        if self.app is not None:
            try:
                self.app.childCount
                return self.app
            except Exception:
                self.app = None
        desk = pyatspi.Registry.getDesktop(0)
        for i in range(desk.childCount):
            a = desk.getChildAtIndex(i)
            if a is not None and a.name.lower() == "volterna":
                self.app = a
        return self.app

    def accessible_window(self, title):
        import pyatspi
        app = self.application()
        if app is None:
            return None
        found = None
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            try:
                # (An alert is named by its caption without the caption's outer spaces.)
                if w is not None and w.name.strip() == title.strip() and \
                        w.getState().contains(pyatspi.STATE_SHOWING):
                    found = w
            except Exception:
                continue
        return found

    def keyboard_in(self, title):
        """(name, description, role) of the control that has the keyboard in the window."""
        import pyatspi

        def walk(o):
            try:
                if o.getState().contains(pyatspi.STATE_FOCUSED):
                    return o
                children = [o.getChildAtIndex(j) for j in range(o.childCount)]
            except Exception:
                return None
            for c in children:
                if c is not None:
                    found = walk(c)
                    if found:
                        return found
            return None

        window = self.accessible_window(title)
        control = walk(window) if window is not None else None
        if control is None:
            return None
        try:
            return control.name, control.description, control.getRoleName()
        except Exception:
            return None

    def state(self):
        focus = self.focus()
        text = (f"focus on {focus!r}, keyboard on {self.keyboard_in(focus)}; "
                f"windows on screen: {self.visible()}")
        if self.args.verbose:
            app = self.application()
            text += "; on the accessibility bus: " + repr(
                [(w.name, w.getRoleName()) for w in
                 (app.getChildAtIndex(i) for i in range(app.childCount)) if w is not None]
                if app is not None else None)
        return text

    def menu_tree(self):
        """The menu bar of the menu window: [(caption, [(caption, [...]), ...]), ...]."""
        window = self.accessible_window(MENU)
        if window is None:
            raise Failure(f"{self.where()}: the menu window is not on the accessibility bus")

        def items(o):
            out = []
            for j in range(o.childCount):
                c = o.getChildAtIndex(j)
                if c is None:
                    continue
                role = c.getRoleName()
                if role == "menu item":
                    below = c.getChildAtIndex(0) if c.childCount else None
                    out.append((c.name, items(below) if below is not None else []))
                elif role in ("popup menu", "menu"):
                    out.extend(items(c))
            return out

        for j in range(window.childCount):
            c = window.getChildAtIndex(j)
            if c is not None and c.getRoleName() == "menu bar":
                return items(c)
        raise Failure(f"{self.where()}: the menu window has no menu bar")

    # -- the controls, as their designs describe them ---------------------------------------------
    def label(self, design, control):
        """(name, description) a control of a design shows: its caption (or, for a picture or a
        button showing a picture, its tooltip) and its tooltip."""
        tree = ET.parse(self.designs.files[design])
        for node in tree.iter("widget"):
            if node.get("name") == control:
                props = {p.get("name"): p.find("string") for p in node.findall("property")}
                text = props["text"].text if props.get("text") is not None else None
                tip = props["toolTip"].text if props.get("toolTip") is not None else None
                return (text or tip or ""), (tip or "")
        raise Failure(f"no control {control} in {design}.ui")

    def has_keyboard(self, title, want):
        got = self.keyboard_in(title)
        if got is None:
            return False
        return matches(got, want)

    # -- steps ------------------------------------------------------------------------------------
    def focus_id(self):
        return self.x("xdotool", "getwindowfocus", "-f", check=False)

    def at(self, step):
        self.step = step

    def tab_to(self, title, design, control, label=None):
        """Tab until the control has the keyboard (it may already have it)."""
        want = label or self.label(design, control)
        self.expect_focus(title)
        met = []
        for _ in range(30):
            got = self.wait_keyboard(title)
            if got and matches(got, want):
                return
            if got in met and len(met) > 1 and got == met[0]:
                break
            met.append(got)
            self.keys("Tab")
        raise Failure(f"{self.where()}: Tab never gives the keyboard to {control} "
                      f"({want[0]!r}) on {title!r}; controls met: {[m and m[0] for m in met]}")

    def wait_keyboard(self, title, timeout=2.0):
        """The control that has the keyboard in the window, once the bus has caught up."""
        deadline = time.time() + timeout
        got = None
        while time.time() < deadline:
            got = self.keyboard_in(title)
            if got:
                time.sleep(0.05)
                again = self.keyboard_in(title)
                if again == got:
                    return got
            time.sleep(0.05)
        return got

    def press(self, title, design, control, label=None, key="space"):
        """Tab to a control of the window that has the focus, and Space."""
        self.tab_to(title, design, control, label)
        self.pressed.setdefault(title, set()).add(self.keyboard_in(title)[:2])
        self.keys(key)

    def controls(self, title):
        """The controls Tab reaches on the window, once round from the one that has the
        keyboard (which has it again at the end)."""
        first = self.wait_keyboard(title)
        met = [first]
        for _ in range(30):
            self.keys("Tab")
            got = self.wait_keyboard(title)
            if got == first:
                return [m[:2] for m in met if m]
            met.append(got)
        raise Failure(f"{self.where()}: Tab never comes back to {first} on {title!r}; "
                      f"controls met: {met}")

    def all_pressed(self, title, controls):
        """Every control Tab reaches on the window has been pressed by the walk."""
        left = [c for c in controls if c not in self.pressed.get(title, set())]
        if left:
            raise Failure(f"{self.where()}: the walk pressed none of {left} on {title!r}")

    def expect_keyboard(self, title, design, control, label=None, timeout=desktop.TIMEOUT):
        """The window has the X focus and the control has the keyboard in it."""
        want = label or self.label(design, control)
        self.expect_focus(title)
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.has_keyboard(title, want):
                return
            time.sleep(0.05)
        raise Failure(f"{self.where()}: the keyboard should be on {control} ({want[0]!r}) "
                      f"in {title!r}; {self.state()}")

    def opened(self, before):
        """The window that takes the focus from `before`."""
        self.wait(lambda: self.focus() not in (before, "(no window)"),
                  f"a window taking the focus from {before!r}")
        time.sleep(0.15)
        return self.focus()

    def expect_opened(self, before, title):
        self.wait(lambda: self.focus() == title, f"{title!r} taking the focus from {before!r}")
        return title

    def leave(self, title, key="Return"):
        """Leaves a window by its default button (Enter) and waits until it has gone."""
        self.keys(key)
        self.expect_gone(title)

    def back(self, title, design, control="Annuler", label=None):
        """The window under the one that went has the focus, its default button the keyboard (the
        menu window has no button: the focus is enough)."""
        if design == "menu":
            self.expect_focus(title)
            return
        self.expect_keyboard(title, design, control, label)

    def shot(self, name):
        """A picture of the screen, for looking at by hand (kept with --shots)."""
        if not self.args.shots:
            return
        os.makedirs(self.args.shots, exist_ok=True)
        subprocess.run([self.args.screenshot, os.path.join(self.args.shots, name + ".png")],
                       env=self.env, capture_output=True)


# ---------------------------------------------------------------------------------------------
# The secondary windows and what leaves them.

def result_page(d, owner, owner_design, what, owner_control="Annuler", printed=False):
    """A page on the results window (or the example window): its "Retourner" has the keyboard,
    Enter leaves it, the window under it has the focus again with its default button. With
    `printed`, the page's print choices are opened first by its print picture and left."""
    d.at(f"{what}: the page")
    page = d.opened(owner)
    d.expect_keyboard(page, "result", "Annuler", ("Retourner", ""))
    d.shot(f"{owner_design}-{what}")
    if printed:
        d.press(page, "result", "ImageImprimer", ("Imprimer", ""))
        d.settle(0.4)
        d.keys("Escape")
        d.settle(0.3)
        d.at(f"{what}: back on the page after its print choices")
        d.expect_keyboard(page, "result", "Annuler", ("Retourner", ""))
    d.at(f"{what}: Enter on {page!r}")
    d.leave(page)
    d.at(f"{what}: back from {page!r}")
    d.back(owner, owner_design, owner_control)


def photograph(d, owner, design):
    d.at(f"{design}: BPIndustrie")
    d.press(owner, design, "BPIndustrie")
    photo = d.opened(owner)
    d.at(f"{design}: Enter on the photograph {photo!r} does nothing")
    d.keys("Return")
    d.settle(0.3)
    if photo not in d.visible() or d.focus() != photo:
        raise Failure(f"{d.where()}: Enter left the photograph or lost the focus; {d.state()}")
    d.at(f"{design}: Tab to Retourner and Space on {photo!r}")
    d.press(photo, "photo", "BPRetour")
    d.expect_gone(photo)
    d.at(f"{design}: back from the photograph {photo!r}")
    d.back(owner, design)


def answer(d, prompt, text=None):
    """Answers the value prompt: the text typed over the selected default (or the default),
    then Enter; returns once the prompt has gone and another window has the focus (the next
    prompt is a new window under the same caption)."""
    d.expect_focus(prompt)
    answered = d.focus_id()
    if text is not None:
        d.type(text)
    d.keys("Return")
    d.wait(lambda: d.focus_id() not in (answered, ""), "the prompt answered giving way")


def next_prompt(d, prompt):
    d.wait(lambda: d.focus() == prompt, f"the prompt {prompt!r} again")


def calculator(d, owner, design, valid, wrong, cancel_at, rejected=None, oscillograms=True):
    """A calculator through its prompts, by keyboard:
    - `wrong`: (index, text) a value outside its range, asked again at once without a message;
    - `cancel_at`: the prompt where "Annuler" (Tab, Tab, Space) ends the calculation;
    - `rejected`: answers that all lie in range but cannot be right together: the error message
      comes, Enter dismisses it, the first prompt comes back and is cancelled;
    - `valid`: answers (None for the default) that give the results, their oscillograms opened
      and left."""
    d.at(f"{design}: Calcul, cancelled at prompt {cancel_at + 1}")
    d.press(owner, design, "BPCalcul")
    prompt = d.opened(owner)
    for n in range(cancel_at):
        answer(d, prompt, valid[n])
        next_prompt(d, prompt)
    d.press(prompt, "valeur", "Annuler")
    d.expect_gone(prompt)
    d.back(owner, design)

    if rejected:
        d.at(f"{design}: Calcul with values that cannot be right together")
        d.press(owner, design, "BPCalcul")
        prompt = d.opened(owner)
        for n, text in enumerate(rejected):
            answer(d, prompt, text)
            if n + 1 < len(rejected):
                next_prompt(d, prompt)
        message = d.opened(prompt)
        d.expect_keyboard(message, "msge", "BPOK")
        d.shot(f"{design}-message")
        d.at(f"{design}: Enter on the error message {message!r}")
        d.leave(message)
        d.at(f"{design}: the first prompt again after the message, cancelled")
        d.wait(lambda: d.focus() == prompt, "the first prompt after the message")
        d.press(prompt, "valeur", "Annuler")
        d.expect_gone(prompt)
        d.back(owner, design)

    d.at(f"{design}: Calcul answered, value {wrong[1]!r} at prompt {wrong[0] + 1} asked again")
    d.press(owner, design, "BPCalcul")
    prompt = d.opened(owner)
    for n, text in enumerate(valid):
        if n == wrong[0]:
            answer(d, prompt, wrong[1])
            d.at(f"{design}: prompt {n + 1} asked again after {wrong[1]!r}")
            next_prompt(d, prompt)
        answer(d, prompt, text)
        if n + 1 < len(valid):
            next_prompt(d, prompt)
    d.at(f"{design}: the results")
    result = d.opened(prompt)
    d.expect_keyboard(result, "result", "Annuler", ("Retourner", ""))
    d.shot(f"{design}-result")
    if oscillograms:
        d.at(f"{design}: the oscillograms of the results")
        d.press(result, "result", "ImageOscillo")
        d.expect_opened(result, OSCILLO)
        d.expect_keyboard(OSCILLO, "oscillo", "Annuler", ("Retourner", ""))
        d.shot(f"{design}-oscillograms")
        if design == "condo":
            d.at(f"{design}: the oscillograms saved as SVG from the keyboard")
            svg = save_by_dialog(d, OSCILLO, "oscillo", "svg", SAVE_PAGE, "oscillograms.svg")
            with open(svg, encoding="utf-8") as f:
                if "<svg" not in f.read():
                    raise Failure(f"{d.where()}: {svg} is no SVG")
            d.back(OSCILLO, "oscillo", "Annuler", ("Retourner", ""))
        d.leave(OSCILLO)
        d.at(f"{design}: back on the results after the oscillograms")
        d.back(result, "result", "Annuler", ("Retourner", ""))
    if design == "condo":
        d.at(f"{design}: the results saved as PDF by the print picture")
        pdf = save_by_dialog(d, result, "result", "pdf", SAVE_PAGE, "results.pdf",
                             opener="picture")
        if result.split()[0] not in pdf_text(pdf):
            raise Failure(f"{d.where()}: the saved results do not read {result.split()[0]!r}")
        d.back(result, "result", "Annuler", ("Retourner", ""))
    d.leave(result)
    d.at(f"{design}: back from the results")
    d.back(owner, design)


def print_menu_escaped(d, owner, design, back=True):
    """The print picture, by Tab and Space: its choices come, Escape closes them; the window's
    default button has the keyboard again (the converter window's handlers leave it where it
    is: `back` False)."""
    d.at(f"{design}: the print picture's choices, left with Escape")
    d.press(owner, design, "ImageImprimer", ("Imprimer", ""))
    d.settle(0.4)
    d.expect_focus(owner)
    d.keys("Escape")
    d.settle(0.3)
    if back:
        d.back(owner, design)
    else:
        d.expect_focus(owner)


def save_by_dialog(d, owner, design, choice, dialog_title, name, opener="ctrl+p"):
    """A save dialog from the print choices: the student types a file name and Enter."""
    d.at(f"{design}: {choice} by {opener}, the name typed, Enter")
    if opener == "ctrl+p":
        d.keys("ctrl+p")
    else:
        d.press(owner, design, "ImageImprimer", ("Imprimer", ""))
    d.settle(0.4)
    d.keys(*["Down"] * PRINT_CHOICES[choice], "Return")
    dialog = d.expect_opened(owner, dialog_title)
    path = os.path.join(d.out, name)
    d.keys("ctrl+a")
    d.type(path)
    d.shot(f"{design}-{choice}-dialog")
    d.keys("Return")
    d.expect_gone(dialog)
    d.at(f"{design}: back from the dialog {dialog!r}")
    d.wait(lambda: os.path.exists(path) and os.path.getsize(path) > 0, f"{path} written",
           timeout=60)
    d.expect_focus(owner)
    return path


def dialog_cancelled(d, owner, design, choice, dialog_title):
    d.at(f"{design}: {choice} by Ctrl+P, Escape")
    d.keys("ctrl+p")
    d.settle(0.4)
    d.keys(*["Down"] * PRINT_CHOICES[choice], "Return")
    dialog = d.expect_opened(owner, dialog_title)
    d.shot(f"{design}-{choice}-dialog")
    d.keys("Escape")
    d.expect_gone(dialog)
    d.at(f"{design}: back from the dialog {dialog!r}")
    d.expect_focus(owner)


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                          text=True).stdout


def topic_open(d, design):
    """The topic window the menu item opened, its "Retourner" with the keyboard; returns its
    caption and the controls Tab reaches on it."""
    t = d.opened(MENU)
    d.at(f"{design}: the window {t!r} open")
    d.back(t, design)
    controls = d.controls(t)
    d.shot(design)
    return t, controls


def topic_left(d, title, design, controls):
    """Enter on a topic window after all its windows: "Retourner", the menu has the focus.
    Every control of the window has been pressed by then."""
    d.at(f"{design}: the print picture, then Enter, back to the menu")
    print_menu_escaped(d, title, design)
    d.press(title, design, "Annuler", key="Return")
    d.all_pressed(title, controls)
    d.expect_gone(title)
    d.expect_focus(MENU)


# ---------------------------------------------------------------------------------------------
# What each item of the menus opens, walked through.

def program_printing(d):
    """Ctrl+P on the menu window: the booklet of the whole program, its print and save dialogs
    left with Escape; the menu has the focus again."""
    for choice, title in ((1, PRINT), (2, SAVE_BOOKLET)):
        d.at(f"Ctrl+P on the menu, choice {choice}, Escape")
        d.expect_focus(MENU)
        d.keys("ctrl+p")
        d.settle(0.4)
        d.keys(*["Down"] * choice, "Return")
        dialog = d.expect_opened(MENU, title)
        d.keys("Escape")
        d.expect_gone(dialog)
        d.expect_focus(MENU)


def walk_general_page(d):
    result_page(d, MENU, "menu", "page of the menu")


def walk_linear(d):
    t, controls = topic_open(d, "linear")
    d.press(t, "linear", "BPVoir")
    d.at("linear: the regulator shown on the page")
    d.back(t, "linear")
    d.shot("linear")
    d.press(t, "linear", "BPApplication")
    result_page(d, t, "linear", "application")
    d.press(t, "linear", "BPExemple")
    result_page(d, t, "linear", "example")
    photograph(d, t, "linear")
    topic_left(d, t, "linear", controls)


def fly(d, owner, button):
    d.at(f"decoup: {button}, the converter window")
    d.press(owner, "decoup", button)
    sub = d.opened(owner)
    d.back(sub, "fly")
    controls = d.controls(sub)
    d.press(sub, "fly", "ImageOscillo")
    d.at(f"decoup: {button}, the oscillograms on {sub!r}")
    d.expect_focus(sub)
    d.press(sub, "fly", "BPChoix")
    d.at(f"decoup: {button}, the choice of components on {sub!r}")
    d.expect_focus(sub)
    d.shot(f"fly-{button}")
    print_menu_escaped(d, sub, "fly")
    d.at(f"decoup: {button}, Retourner on {sub!r}")
    d.press(sub, "fly", "Annuler")
    d.all_pressed(sub, controls)
    d.expect_gone(sub)
    d.at(f"decoup: back from {sub!r}")
    d.back(owner, "decoup")


def walk_decoup(d):
    t, controls = topic_open(d, "decoup")
    for button in ("BPTransfoHF", "BPConvention"):
        d.press(t, "decoup", button)
        result_page(d, t, "decoup", button)
    for button in ("BPForward", "BPFlyComplete", "BPFlyIncomplete"):
        fly(d, t, button)
    photograph(d, t, "decoup")
    topic_left(d, t, "decoup", controls)


def walk_transfo(d):
    t, controls = topic_open(d, "transfo")
    for button in ("BPConvention", "BPDetermination", "BPChoix", "BPExemple"):
        d.press(t, "transfo", button)
        result_page(d, t, "transfo", button)
    calculator(d, t, "transfo", valid=["250", "12", None, None], wrong=(0, "2000"), cancel_at=2,
               oscillograms=False)
    photograph(d, t, "transfo")
    topic_left(d, t, "transfo", controls)


def walk_transhf(d):
    t, controls = topic_open(d, "transhf")
    for button in ("BPConvention", "BPIntérêt"):
        d.press(t, "transhf", button)
        result_page(d, t, "transhf", button)
    d.at("transhf: the flyback design notes")
    d.press(t, "transhf", "BPExemple")
    sub = d.opened(t)
    d.back(sub, "exhf")
    notes = d.controls(sub)
    d.shot("exhf")
    d.at("transhf: the design notes read by keyboard")
    d.press(sub, "exhf", "Texte", ("Notes de l'avant-projet", ""), key="Next")
    d.keys("Next", "ctrl+End", "ctrl+Home")
    d.expect_focus(sub)
    print_menu_escaped(d, sub, "exhf")
    d.press(sub, "exhf", "Annuler", key="Return")
    d.all_pressed(sub, notes)
    d.expect_gone(sub)
    d.at("transhf: back from the design notes")
    d.back(t, "transhf")
    photograph(d, t, "transhf")
    topic_left(d, t, "transhf", controls)


def walk_redress(with_example):
    def walk(d):
        t, controls = topic_open(d, "redress")
        d.press(t, "redress", "ImageOscillo")
        d.at(f"redress {t!r}: the oscillograms shown")
        d.back(t, "redress")
        d.press(t, "redress", "BPTexte")
        d.at(f"redress {t!r}: the diodes' stresses shown")
        d.back(t, "redress")
        if with_example:
            d.press(t, "redress", "BPExemple")
            result_page(d, t, "redress", "example")
        photograph(d, t, "redress")
        topic_left(d, t, "redress", controls)
    return walk


def walk_condo(d):
    t, controls = topic_open(d, "condo")
    for button in ("BPNorme", "BPExemple"):
        d.press(t, "condo", button)
        result_page(d, t, "condo", button, printed=True)
    calculator(d, t, "condo", valid=["24", "20", None, None], wrong=(1, "30"), cancel_at=3)
    # The values that cannot be right: the fourth answer is the half-wave option.
    d.at("condo: Calcul with values that cannot be right together")
    d.press(t, "condo", "BPCalcul")
    prompt = d.opened(t)
    for text in ("2", "1.9", "10"):
        answer(d, prompt, text)
        next_prompt(d, prompt)
    d.press(prompt, "valeur", "OptionSimple")  # "Monophasé simple alternance" chosen
    d.press(prompt, "valeur", "OK")
    message = d.opened(prompt)
    d.expect_keyboard(message, "msge", "BPOK")
    d.shot("condo-message")
    d.leave(message)
    d.at("condo: the first prompt again after the message, cancelled")
    d.wait(lambda: d.focus() == prompt, "the first prompt after the message")
    d.press(prompt, "valeur", "Annuler")
    d.expect_gone(prompt)
    d.back(t, "condo")
    photograph(d, t, "condo")
    printing(d, t, "condo")
    topic_left(d, t, "condo", controls)


def printing(d, t, design):
    """The print and save dialogs by keyboard: a name typed and Enter, or Escape."""
    print_menu_escaped(d, t, design)
    path = save_by_dialog(d, t, design, "pdf", SAVE_PAGE, "page.pdf", opener="picture")
    text = pdf_text(path)
    if t.split()[0] not in text:
        raise Failure(f"{d.where()}: the saved page does not read {t.split()[0]!r}:\n{text[:400]}")
    d.back(t, design)
    png = save_by_dialog(d, t, design, "png", SAVE_PAGE, "page.png")
    with open(png, "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            raise Failure(f"{d.where()}: {png} is no PNG")
    if d.args.shots:
        subprocess.run(["cp", png, os.path.join(d.args.shots, f"{design}-saved.png")])
    dialog_cancelled(d, t, design, "print", PRINT)
    dialog_cancelled(d, t, design, "print topic", PRINT)
    path = save_by_dialog(d, t, design, "save topic", SAVE_BOOKLET, "topic.pdf")
    pages = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    if not re.search(r"Pages:\s+([2-9]|\d\d)", pages):
        raise Failure(f"{d.where()}: the topic's booklet has fewer than two pages:\n{pages}")
    if d.args.shots:
        subprocess.run(["pdftoppm", "-png", "-r", "40", "-f", "1", "-l", "2", path,
                        os.path.join(d.args.shots, f"{design}-booklet")])


def walk_filtrelc(d):
    t, controls = topic_open(d, "filtrelc")
    for button in ("BPSignaux", "BPExemple"):
        d.press(t, "filtrelc", button)
        result_page(d, t, "filtrelc", button)
    calculator(d, t, "filtrelc", valid=["60", "100", None, None, None], wrong=(2, "11"),
               cancel_at=4, rejected=["600", "100", "1", "1", None])
    for button in ("BPInductance", "BPCondensateur"):
        d.at(f"filtrelc: {button}, its page on the window")
        d.press(t, "filtrelc", button)
        # The page stands on the window itself, under another caption: "Retourner" goes back
        # to the L-C page.
        d.wait(lambda: d.focus() not in (t, "(no window)"), f"{button}'s caption")
        page = d.focus()
        d.back(page, "filtrelc", "Annuler", ("Retourner", "Retour à la page choix d'un filtre L-C"))
        d.shot(f"filtrelc-{button}")
        d.keys("Return")
        d.at(f"filtrelc: back to the L-C page from {button}'s page")
        d.wait(lambda: d.focus() == t, "the L-C page again")
        d.back(t, "filtrelc")
    photograph(d, t, "filtrelc")
    topic_left(d, t, "filtrelc", controls)


def walk_dissip(d):
    t, controls = topic_open(d, "dissip")
    for button in ("BPMontage", "BPExemple"):
        d.press(t, "dissip", button)
        result_page(d, t, "dissip", button)
    d.at("dissip: the exercise, page after page")
    d.tab_to(t, "dissip", "BPExercice")
    left = d.focus_id()
    d.press(t, "dissip", "BPExercice")
    for n in range(1, 5):
        # The same caption on each page: each page is a new window.
        d.at(f"dissip: page {n} of the exercise")
        d.wait(lambda: d.focus_id() not in (left, ""), f"page {n}")
        page, left = d.focus(), d.focus_id()
        label = ("Suite", "") if n < 4 else ("Retourner", "Page précédente")
        d.expect_keyboard(page, "result", "Annuler", label)
        d.shot(f"dissip-exercise-{n}")
        d.keys("Return")
    d.expect_gone(page)
    d.at("dissip: back from the exercise")
    d.back(t, "dissip")
    calculator(d, t, "dissip", valid=[None] * 6, wrong=(0, "500"), cancel_at=5,
               rejected=["100", "100", None, "0.1", "0", "0"])
    photograph(d, t, "dissip")
    topic_left(d, t, "dissip", controls)


def walk_about(design):
    def walk(d):
        w = d.opened(MENU)
        d.at(f"{w!r}: the About window")
        d.tab_to(w, design, "OK", ("OK", ""))
        d.shot(f"about-{design}")
        d.press(w, design, "OK", ("OK", ""))
        d.expect_gone(w)
        d.expect_focus(MENU)
    return walk


def walk_quit(d):
    d.wait(d.program_gone, "the program ending", may_end=True)
    if d.program.returncode != 0:
        raise Failure(f"{d.where()}: the program ended with {d.program.returncode}\n"
                      f"{d.program_output()}")


# Every item of the menus, by its caption: what it opens and how the walk goes through it.
WALKS = {
    "Généralités": walk_general_page,
    "Alimentation linéaire": walk_linear,
    "Alimentation à découpage": walk_decoup,
    "Etude comparative": walk_general_page,
    "Pour alimentation linéaire": walk_transfo,
    "Pour alimentation à découpage": walk_transhf,
    "Simple alternance": walk_redress(False),
    "Par pont de Graetz": walk_redress(True),
    "Par transformateur à point milieu": walk_redress(False),
    "Condensateur de filtrage": walk_condo,
    "Filtre  L - C": walk_filtrelc,
    "Dissipateur": walk_dissip,
    "Auteur": walk_about("debut"),
    "Tarvelon": walk_about("tarvelon"),
    "Quitter le programme": walk_quit,
}


def menu_items(tree):
    """(path of captions, keys from F10) of every item that does something, in the bar's order.
    F10 opens the first menu with no item chosen; Right opens the next one on its first item."""
    out = []
    for b, (title, below) in enumerate(tree):
        if not below:
            out.append(((title,), ["Right"] * b))
            continue
        for i, (caption, deeper) in enumerate(below):
            to_item = ["Down"] * (i + 1) if b == 0 else ["Right"] * b + ["Down"] * i
            if not deeper:
                out.append(((title, caption), to_item))
            for j, (sub, _) in enumerate(deeper):
                out.append(((title, caption, sub), to_item + ["Right"] + ["Down"] * j))
    return out


def walk(args):
    d = Walker(args)
    try:
        d.case = f"{args.wm} keyboard walk"
        d.start()
        d.step = "reading the menus"
        d.wait(lambda: d.accessible_window(MENU) is not None, "the menu on the accessibility bus")
        items = menu_items(d.menu_tree())
        unknown = [p for p, _ in items if p[-1].strip() not in WALKS]
        if unknown:
            raise Failure(f"{d.where()}: items of the menus the walk does not know: {unknown}")
        d.shot("menu")
        d.case = f"{args.wm} keyboard walk: printing from the menu"
        program_printing(d)
        if args.items:
            items = [(p, k) for p, k in items
                     if any(w in p[-1] for w in args.items) or p[-1].startswith("Quitter")]
        for path, keys in items:
            d.case = f"{args.wm} keyboard walk: {' > '.join(p.strip() for p in path)}"
            d.step = "the menu item by F10, arrows and Enter"
            started = time.time()
            d.expect_focus(MENU)
            d.keys("F10", *keys, "Return")
            WALKS[path[-1].strip()](d)
            print(f"PASS {d.case} ({time.time() - started:.1f} s)", flush=True)
        return 0
    except Failure as failure:
        print(f"FAIL {failure}", flush=True)
        if args.verbose:
            print(d.program_output())
        if args.shots:
            d.shot("failure")
        return 1
    finally:
        d.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--screenshot", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--wm", default="openbox", choices=("openbox", "xfwm4", "none"))
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--shots", help="folder for pictures of the screen at key steps")
    parser.add_argument("--verbose", action="store_true")
    parser.add_argument("--items", nargs="*", help="only the menu items whose captions hold "
                        "one of these words (for trials by hand)")
    parser.add_argument("--keep", action="store_true")
    args = parser.parse_args()
    if args.runs == 1:
        failed = walk(args)
        print("the walk passed" if not failed else "the walk failed")
        return failed
    # One process per run: the accessibility library keeps its first bus for the process's life.
    failures = 0
    again = [a for a in sys.argv[1:] if not a.startswith("--runs=")]
    if "--runs" in again:
        i = again.index("--runs")
        del again[i:i + 2]
    for run in range(args.runs):
        started = time.time()
        failed = subprocess.run([sys.executable, os.path.abspath(__file__)] + again).returncode != 0
        failures += failed
        print(f"run {run + 1}: {'failed' if failed else 'passed'} ({time.time() - started:.0f} s)",
              flush=True)
    print("the walk passed" if not failures else f"{failures} run(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
