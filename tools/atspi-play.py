#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT

"""Plays the full win through the desktop accessibility interface (AT-SPI), as a
screen reader would, from outside the game's process: it lists the options,
reads the pane, presses options by their accessible action and prints what the
game tells an assistive technology on the way (focus changes, text inserted).

A manual check, not part of the test suite. Needs python3-pyatspi; run it in a
session with an accessibility bus, for example:
    tests/atspi-session.sh /usr/bin/python3 tools/atspi-play.py build/kvarbelo
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

FULL_WIN = ["1961 год н.э.", "Поиграть с ним в гляделки", "Идти на рык", "Поиграть в гляделки", "Идти дальше",
            "Идти по воле сердца", "Идите и вы от Демона, а то он возродится еще.", "Девушку красивую и умную"]
WIN_LINE = "Да, кстати: поздравляю! Вы прошли этот квест!"

told = []


def on_event(event):
    source = event.source
    if event.type.startswith("object:state-changed:focused") and event.detail1:
        told.append(f"focus: {source.getRoleName()} «{source.name}»")
    elif event.type.startswith("object:text-changed:insert"):
        told.append(f"text inserted into «{source.name}»: {str(event.any_data).strip()[:60]}…")


def pump(seconds=0.3):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        context.iteration(False)
        time.sleep(0.01)


def find_game():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "kvarbelo":
                return app
        time.sleep(0.1)
    sys.exit("the game did not appear on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def scene(app):
    """The options a screen reader can reach, and the pane."""
    options, pane = [], None
    for node in walk(app):
        states = node.getState()
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and states.contains(pyatspi.STATE_SHOWING):
            options.append(node)
        elif node.getRole() == pyatspi.ROLE_TEXT and node.name == "Текст":
            pane = node
    return options, pane


def main():
    game = subprocess.Popen([sys.argv[1]])
    try:
        app = find_game()
        for kind in ("object:state-changed:focused", "object:text-changed:insert"):
            pyatspi.Registry.registerEventListener(on_event, kind)
        pump(1.0)
        for caption in FULL_WIN + ["THE END"]:
            options, pane = scene(app)
            text = pane.queryText()
            print("pane «Текст»:", text.getText(0, text.characterCount)[:70].replace("\n", " ") + "…")
            print("options:", " | ".join(option.name for option in options))
            described = [option for option in options if option.description]
            assert len(described) == 1 and described[0].description == text.getText(0, text.characterCount), described
            print(f"described: «{described[0].name}» carries the passage")
            chosen = next(option for option in options if option.name == caption)
            action = chosen.queryAction()
            print(f"press «{caption}» by its action «{action.getName(0)}»")
            told.clear()
            action.doAction(0)
            pump(0.6)
            for line in told:
                print("   ", line)
            if caption == FULL_WIN[-1]:
                text = scene(app)[1].queryText()
                ending = text.getText(0, text.characterCount).rstrip("\n\u2029").split("\n")[-1]
                print("last line:", ending)
                assert ending.endswith(WIN_LINE), ending
        print("played through AT-SPI: full win and restart")
    finally:
        game.terminate()
        game.wait()


if __name__ == "__main__":
    main()
