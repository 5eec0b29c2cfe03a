#!/usr/bin/python3
"""Shows that check_layering.py finds what it is there to find."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402


class CheckLayering(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        return root

    def test_includes(self):
        cases = [
            ('#include "shell/mainwindow.h"\n', True),
            ('#include <monitor/statuspage.h>\n', True),
            ('  #  include "../form/mainwindowform.h"\n', True),
            ('#include "ui_selectdeviceform.h"\n', True),
            ('#include "commands/records.h"\n#include <QString>\n', False),
            ('#include "core/scripts.h"\n', False),
        ]
        for text, found in cases:
            with self.subTest(text=text):
                root = self.tree({"link/a.cpp": text, "shell/b.cpp": '#include "shell/c.h"\n'})
                self.assertEqual(bool(check_layering.include_problems(root)), found)

    def test_link_libraries(self):
        cases = [
            ("Qt5::Core\nQt5::Network\n", False),
            ("Qt5::Core\nQt5::Widgets\n", True),
            ("/usr/lib/x86_64-linux-gnu/libQt5Gui.so.5\n", True),
            ("", True),
        ]
        for listing, found in cases:
            with self.subTest(listing=listing):
                root = self.tree({"links.txt": listing})
                self.assertEqual(bool(check_layering.link_problems(os.path.join(root, "links.txt"))), found)


if __name__ == "__main__":
    unittest.main()
