#!/usr/bin/python3
"""Tests of form/pagewidgets.py, the build step that writes one widget struct per page."""

import os
import re
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "form"))
import pagewidgets  # noqa: E402

# An assembled form in small: two pages in the stack, a frame around it.
FORM = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>MainWindow</class>
<widget class="QMainWindow" name="MainWindow"><widget class="QWidget" name="centralWidget">
 <layout class="QHBoxLayout" name="frameLayout">
  <item><widget class="QStackedWidget" name="stackedWidget">
   <widget class="QWidget" name="statusPage">
    <widget class="QGroupBox" name="box">
     <layout class="QGridLayout" name="boxGrid">
      <item row="0" column="0"><widget class="QLabel" name="%(label)s"/></item>
      <item row="0" column="1"><widget class="Line" name="rule"/></item>
      <item row="1" column="0"><spacer name="gap"/></item>
      <item row="1" column="1"><layout class="QVBoxLayout"/></item>
     </layout>
    </widget>
   </widget>
   <widget class="QWidget" name="IOpage"><widget class="QCheckBox" name="output0CheckBox"/></widget>
  </widget></item>
  <item><widget class="QProgressBar" name="progressBar"/></item>
 </layout>
</widget></widget>
<resources/><connections/></ui>
"""

MEMBER = re.compile(r"^    (\w+) \*(\w+) = nullptr;$", re.MULTILINE)
DECLARED = re.compile(r"^class (\w+);$", re.MULTILINE)


class PageWidgetsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.form = os.path.join(self.tmp.name, "mainwindow.ui")
        self.include = os.path.join(self.tmp.name, "include")
        self.definitions = os.path.join(self.tmp.name, "pagewidgets.inc")
        self.stamp = os.path.join(self.tmp.name, "stamp")
        self.write_form()

    def tearDown(self):
        self.tmp.cleanup()

    def write_form(self, label="stateLabel"):
        with open(self.form, "w", encoding="utf-8") as out:
            out.write(FORM % {"label": label})

    def generate(self):
        pagewidgets.generate(self.form, self.include, self.definitions, self.stamp)

    def header_path(self, name):
        return os.path.join(self.include, "form", "pagewidgets", name)

    def header(self, name):
        with open(self.header_path(name), encoding="utf-8") as text:
            return text.read()

    def test_each_page_holds_its_own_widgets_and_the_frame_the_rest(self):
        self.generate()
        self.assertEqual(sorted(os.listdir(os.path.join(self.include, "form", "pagewidgets"))),
                         ["frame.h", "iopage.h", "statuspage.h"])
        cases = [
            ("statuspage.h", "StatusPageWidgets",
             [("QWidget", "statusPage"), ("QGroupBox", "box"), ("QGridLayout", "boxGrid"),
              ("QLabel", "stateLabel"), ("QFrame", "rule"), ("QSpacerItem", "gap")]),
            ("iopage.h", "IOpageWidgets", [("QWidget", "IOpage"), ("QCheckBox", "output0CheckBox")]),
            ("frame.h", "FrameWidgets",
             [("QWidget", "centralWidget"), ("QHBoxLayout", "frameLayout"), ("QStackedWidget", "stackedWidget"),
              ("QProgressBar", "progressBar")]),
        ]
        for file_name, struct, members in cases:
            with self.subTest(file_name=file_name):
                text = self.header(file_name)
                self.assertIn("struct %s\n" % struct, text)
                self.assertIn("static %s of(const MainWindowForm &form);" % struct, text)
                self.assertEqual(MEMBER.findall(text), members)
                # Classes are declared, never included.
                self.assertNotIn("#include", text)
                self.assertEqual(sorted(DECLARED.findall(text)),
                                 sorted({cls for cls, _ in members} | {"MainWindowForm"}))

    def test_every_member_is_copied_from_the_form(self):
        self.generate()
        with open(self.definitions, encoding="utf-8") as text:
            definitions = text.read()
        for name in ["frame.h", "iopage.h", "statuspage.h"]:
            self.assertIn('#include "form/pagewidgets/%s"' % name, definitions)
        self.assertIn("FrameWidgets FrameWidgets::of(const MainWindowForm &form)", definitions)
        copied = re.findall(r"^    part\.(\w+) = form\.(\w+);$", definitions, re.MULTILINE)
        self.assertTrue(all(left == right for left, right in copied))
        self.assertEqual(sorted(left for left, _ in copied),
                         sorted(["statusPage", "box", "boxGrid", "stateLabel", "rule", "gap", "IOpage",
                                 "output0CheckBox", "centralWidget", "frameLayout", "stackedWidget",
                                 "progressBar"]))

    def test_only_a_changed_page_is_rewritten(self):
        self.generate()
        old = 1000000000
        for name in ["frame.h", "iopage.h", "statuspage.h"]:
            os.utime(self.header_path(name), (old, old))
        self.generate()
        self.write_form(label="voltageLabel")
        self.generate()
        self.assertEqual(os.path.getmtime(self.header_path("frame.h")), old)
        self.assertEqual(os.path.getmtime(self.header_path("iopage.h")), old)
        self.assertNotEqual(os.path.getmtime(self.header_path("statuspage.h")), old)
        self.assertIn("QLabel *voltageLabel = nullptr;", self.header("statuspage.h"))
        self.assertTrue(os.path.exists(self.stamp))

    def test_a_form_without_the_stack_is_refused(self):
        with open(self.form, "w", encoding="utf-8") as out:
            out.write('<ui version="4.0"><widget class="QMainWindow" name="MainWindow"/></ui>')
        with self.assertRaisesRegex(pagewidgets.PageWidgetsError, "stackedWidget"):
            self.generate()


if __name__ == "__main__":
    unittest.main()
