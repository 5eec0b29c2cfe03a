#!/usr/bin/env python3
"""Regenerates every page of the main window form: form/pages/NN_<page>.ui,
tests/form/tables/NN_<page>.tsv and translations/{en,es}/NN_<page>.ts.

Run from anywhere: python3 form/pages/gen/generate.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import uiwriter  # noqa: E402
import pagesA  # noqa: E402
import pagesB  # noqa: E402
import pagesC  # noqa: E402
import pagesD  # noqa: E402

GROUPS = [pagesA, pagesB, pagesC, pagesD]


def main():
    owner = {}
    for group in GROUPS:
        for page, texts in group.pages():
            for node, _ in uiwriter.walk(page.widget):
                if node.name in owner:
                    sys.exit("object name %s is used twice (pages %d and %d)"
                             % (node.name, owner[node.name], page.index))
                owner[node.name] = page.index
            uiwriter.write_page(page, group.STYLE, texts)


if __name__ == "__main__":
    main()
