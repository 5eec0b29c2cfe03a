"""Regenerates pages 0 to 7 (.ui files, conformance tables, .ts files).

Run: python3 form/pages/gen/pagesA/make.py
Each pageNN_*.py module describes one page: INDEX, PAGE, TRANSLATIONS and,
where it has them, ABSENT (names just past the end of numbered families)
and TABSTOPS (the focus chain).
"""
import glob
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import uigen  # noqa: E402

for path in sorted(glob.glob(os.path.join(HERE, "page[0-9]*.py"))):
    m = importlib.import_module(os.path.basename(path)[:-3])
    uigen.write_page(m.INDEX, m.PAGE, m.TRANSLATIONS,
                     getattr(m, "ABSENT", ()), getattr(m, "TABSTOPS", ()))
