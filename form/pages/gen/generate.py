#!/usr/bin/env python3
"""Regenerates every page of the main window form: form/pages/NN_<page>.ui,
tests/form/tables/NN_<page>.tsv and translations/{en,es}/NN_<page>.ts.

Run from anywhere: python3 form/pages/gen/generate.py
"""
import glob
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.join(HERE, "pages")]

import uiwriter  # noqa: E402


def page_modules():
    """Every page module of pages/, in page order."""
    paths = sorted(glob.glob(os.path.join(HERE, "pages", "page[0-9][0-9]_*.py")))
    return [importlib.import_module(os.path.basename(p)[:-3]) for p in paths]


def main():
    owner = {}
    for m in page_modules():
        page = uiwriter.Page(m.INDEX, m.PAGE, getattr(m, "ABSENT", ()), getattr(m, "TABSTOPS", ()))
        for node, _ in uiwriter.walk(page.widget):
            if node.name in owner:
                sys.exit("object name %s is used twice (pages %d and %d)"
                         % (node.name, owner[node.name], page.index))
            owner[node.name] = page.index
        uiwriter.write_page(page, m.STYLE, m.TRANSLATIONS)


if __name__ == "__main__":
    main()
