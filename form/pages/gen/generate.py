#!/usr/bin/env python3
"""Regenerates every page of the main window form: form/pages/NN_<page>.ui,
tests/form/tables/NN_<page>.tsv, translations/{en,es}/NN_<page>.ts, and the
binding table of the configuration, config/bindingrows.cpp.

Run from anywhere: python3 form/pages/gen/generate.py
With --check nothing is written: the run fails when a committed file differs
from what the descriptions give.
"""
import glob
import importlib
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # --check runs from the test suite: leave no caches in the sources

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(HERE, "pages")]

import bindings  # noqa: E402
import uiwriter  # noqa: E402

BINDING_ROWS = ("config", "bindingrows.cpp")


def page_modules():
    """Every page module of pages/, in page order."""
    paths = sorted(glob.glob(os.path.join(HERE, "pages", "page[0-9][0-9]_*.py")))
    return [importlib.import_module(os.path.basename(p)[:-3]) for p in paths]


def write_all(root):
    """Writes every generated file under root; returns their paths relative to it."""
    uiwriter.ROOT = root
    owner = {}
    modules = page_modules()
    for m in modules:
        page = uiwriter.Page(m.INDEX, m.PAGE, getattr(m, "ABSENT", ()), getattr(m, "TABSTOPS", ()))
        for node, _ in uiwriter.walk(page.widget):
            if node.name in owner:
                sys.exit("object name %s is used twice (pages %d and %d)"
                         % (node.name, owner[node.name], page.index))
            owner[node.name] = page.index
        uiwriter.write_page(page, m.STYLE, m.TRANSLATIONS)
    path = os.path.join(root, *BINDING_ROWS)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(bindings.cpp_text(modules))
    written = []
    for folder, _, files in os.walk(root):
        written += [os.path.relpath(os.path.join(folder, name), root) for name in files]
    return written


def check(source_root):
    with tempfile.TemporaryDirectory() as out:
        stale = []
        for rel in sorted(write_all(out)):
            with open(os.path.join(out, rel), "rb") as f:
                fresh = f.read()
            try:
                with open(os.path.join(source_root, rel), "rb") as f:
                    committed = f.read()
            except FileNotFoundError:
                committed = None
            if committed != fresh:
                stale.append(rel)
    for rel in stale:
        print("not as generated: %s (run form/pages/gen/generate.py)" % rel)
    return 1 if stale else 0


def main():
    source_root = uiwriter.ROOT
    if "--check" in sys.argv[1:]:
        sys.exit(check(source_root))
    write_all(source_root)


if __name__ == "__main__":
    main()
