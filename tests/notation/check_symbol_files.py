#!/usr/bin/env python3
"""Checks the notation symbol files against Python's table of HTML entities.

Every entry of every symbol file that "symbols.properties" lists must be an
HTML named entity whose character is the entry's value. The files and the
group icons must be compiled into the program (listed in the resource file
beside them) and the icons must be PNG images.

Usage: check_symbol_files.py RESOURCES_FOLDER
"""

import html.entities
import os
import re
import sys

# Symbols of the big operators: the program adds them itself.
OPERATORS = {"sum", "int", "iint", "iiint", "cint", "surfint", "volint", "ccint", "cccint", "prod"}


def unescape(text):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\" or i + 1 == len(text):
            out.append(c)
            i += 1
            continue
        e = text[i + 1]
        if e == "u" and re.fullmatch(r"[0-9a-fA-F]{4}", text[i + 2:i + 6] or ""):
            out.append(chr(int(text[i + 2:i + 6], 16)))
            i += 6
            continue
        out.append({"t": "\t", "n": "\n", "r": "\r", "f": "\f"}.get(e, e))
        i += 2
    # Pairs of \u escapes stand for one character above U+FFFF.
    return "".join(out).encode("utf-16", "surrogatepass").decode("utf-16")


def read_properties(path):
    """The (key, value) entries of a property file in file order (no
    continuation lines: the symbol files have none)."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.lstrip(" \t\f").rstrip("\r\n")
            if not line or line[0] in "#!":
                continue
            if line.endswith("\\"):
                raise SystemExit(f"{path}:{number}: continuation lines are not expected here")
            m = re.match(r"((?:\\.|[^=:\s\\])*)[ \t\f]*[=:]?[ \t\f]*(.*)$", line)
            entries.append((unescape(m.group(1)), unescape(m.group(2)), number))
    return entries


def main():
    resources = sys.argv[1]
    folder = os.path.join(resources, "config", "ntext")
    with open(os.path.join(resources, "core", "config.qrc"), encoding="utf-8") as f:
        listed = set(re.findall(r'alias="config/ntext/([^"]+)"', f.read()))
    failures = []
    checked = 0

    def compiled_in(relative):
        if relative not in listed:
            failures.append(f"{relative} is not listed in core/config.qrc")
        if not os.path.isfile(os.path.join(folder, relative)):
            failures.append(f"{relative} does not exist")

    groups = read_properties(os.path.join(folder, "symbols.properties"))
    compiled_in("symbols.properties")
    for key, value, number in groups:
        if key.find(".icon") > 0:
            compiled_in(value)
            path = os.path.join(folder, value)
            if os.path.isfile(path):
                with open(path, "rb") as icon:
                    if icon.read(8) != b"\x89PNG\r\n\x1a\n":
                        failures.append(f"{value} is not a PNG image")
            continue
        compiled_in(value)
        path = os.path.join(folder, value)
        if not os.path.isfile(path):
            continue
        for name, symbol, line in read_properties(path):
            if name in OPERATORS:
                continue
            checked += 1
            expected = html.entities.html5.get(name + ";")
            if expected is None:
                failures.append(f"{value}:{line}: {name} is not an HTML entity")
            elif expected != symbol:
                failures.append(f"{value}:{line}: {name} is {ascii(symbol)}, HTML says {ascii(expected)}")
    for failure in failures:
        print(failure)
    print(f"{checked} symbols checked, {len(failures)} failures")
    return 1 if failures or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
