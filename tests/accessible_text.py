#!/usr/bin/python3
"""Reads what the running program tells assistive technology (AT-SPI), as a screen reader
would, so tests of the real window can check its texts.

  accessible_text.py status [DESCRIPTION]  prints the status line's text (the label described
                                         as DESCRIPTION, "Final image" by default)
  accessible_text.py showing PREFIX      exits 0 if a shown label starts with PREFIX
  accessible_text.py value NAME          prints "value minimum maximum step" of the control
                                         called NAME, read through the Value interface
  accessible_text.py text NAME           prints the text of the shown text view called NAME
                                         (the help), read through the Text interface
"""
import sys

import pyatspi

APP = "zoomlens"


def nodes():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != APP:
            continue
        stack = [app]
        while stack:
            node = stack.pop()
            try:
                yield node
                stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
            except Exception:  # an object that went away while we looked
                continue


def labels():
    for node in nodes():
        try:
            if node.getRoleName() == "label":
                yield node
        except Exception:
            continue


def main(argv):
    if len(argv) >= 2 and argv[1] == "status":
        description = argv[2] if len(argv) >= 3 else "Final image"
        for label in labels():
            if label.description == description:
                print(label.name)
                return 0
        return 1
    if len(argv) >= 3 and argv[1] == "showing":
        for label in labels():
            shown = label.getState().contains(pyatspi.STATE_SHOWING)
            if shown and label.name.startswith(argv[2]):
                return 0
        return 1
    if len(argv) >= 3 and argv[1] == "value":
        for node in nodes():
            try:
                if node.name != argv[2]:
                    continue
                value = node.queryValue()
                numbers = (value.currentValue, value.minimumValue, value.maximumValue,
                           value.minimumIncrement)
                print(" ".join("%g" % n for n in numbers))
                return 0
            except Exception:
                continue
        return 1
    if len(argv) >= 3 and argv[1] == "text":
        for node in nodes():
            try:
                if node.name != argv[2] or not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                text = node.queryText()
                if text.characterCount > 0:
                    print(text.getText(0, text.characterCount))
                    return 0
            except Exception:  # no Text interface: a menu of the same name
                continue
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
