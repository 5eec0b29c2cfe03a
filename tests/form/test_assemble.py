#!/usr/bin/python3
"""Tests of form/assemble.py, the build step that splices page files into the frame."""

import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "form"))
import assemble  # noqa: E402

FRAME = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>MainWindow</class>
<widget class="QMainWindow" name="MainWindow"><widget class="QWidget" name="centralWidget">
<widget class="QStackedWidget" name="stackedWidget"><!-- PAGES --></widget>
<widget class="QLabel" name="frameLabel"/></widget></widget>
<resources/><connections/></ui>
"""


def page(name, body="", extra=""):
    return ('<?xml version="1.0" encoding="UTF-8"?><ui version="4.0"><class>%s</class>'
            '<widget class="QWidget" name="%s">%s</widget>%s</ui>' % (name, name, body, extra))


CHART = ('<customwidgets><customwidget><class>QChartView</class><extends>QGraphicsView</extends>'
         '<header>QtCharts</header></customwidget></customwidgets>')


class AssembleTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.frame = os.path.join(self.tmp.name, "frame.ui")
        self.pages = os.path.join(self.tmp.name, "pages")
        self.out = os.path.join(self.tmp.name, "mainwindow.ui")
        os.mkdir(self.pages)
        with open(self.frame, "w", encoding="utf-8") as f:
            f.write(FRAME)

    def tearDown(self):
        self.tmp.cleanup()

    def write_page(self, file_name, text):
        with open(os.path.join(self.pages, file_name), "w", encoding="utf-8") as f:
            f.write(text)

    def assemble(self):
        assemble.assemble(self.frame, self.pages, self.out)
        return ET.parse(self.out).getroot()

    def stack_pages(self, root):
        stack = next(w for w in root.iter("widget") if w.get("name") == "stackedWidget")
        return [w for w in stack if w.tag == "widget"]

    def test_pages_in_index_order_with_placeholders(self):
        self.write_page("05_IOpage.ui", page("IOpage", '<widget class="QLabel" name="label_5"/>'))
        self.write_page("00_statusPage.ui", page("statusPage", '<widget class="QLabel" name="label_0"/>'))
        pages = self.stack_pages(self.assemble())
        self.assertEqual([p.get("name") for p in pages], assemble.PAGE_NAMES)
        self.assertIsNotNone(pages[0].find("widget[@name='label_0']"))
        self.assertIsNotNone(pages[5].find("widget[@name='label_5']"))
        self.assertEqual(pages[1].find("property").get("name"), "placeholderPage")
        self.assertIsNone(pages[0].find("property[@name='placeholderPage']"))

    def test_custom_widgets_merged_once_and_tab_stops_in_page_order(self):
        self.write_page("01_gnssMonitorPage.ui", page("gnssMonitorPage", "", CHART + "<tabstops><tabstop>b</tabstop></tabstops>"))
        self.write_page("00_statusPage.ui", page("statusPage", "", CHART + "<tabstops><tabstop>a</tabstop></tabstops>"))
        root = self.assemble()
        self.assertEqual(len(root.findall("customwidgets/customwidget")), 1)
        self.assertEqual([t.text for t in root.findall("tabstops/tabstop")], ["a", "b"])
        order = [child.tag for child in root]
        self.assertLess(order.index("customwidgets"), order.index("tabstops"))
        self.assertLess(order.index("tabstops"), order.index("resources"))

    def test_wrong_page_name_is_refused(self):
        self.write_page("01_statusPage.ui", page("statusPage"))
        with self.assertRaisesRegex(assemble.AssemblyError, "page 1 is gnssMonitorPage"):
            self.assemble()

    def test_top_widget_must_be_the_page(self):
        self.write_page("00_statusPage.ui", page("statusPage2"))
        with self.assertRaisesRegex(assemble.AssemblyError, "top widget"):
            self.assemble()

    def test_name_used_twice_is_refused(self):
        self.write_page("00_statusPage.ui", page("statusPage", '<widget class="QLabel" name="frameLabel"/>'))
        with self.assertRaisesRegex(assemble.AssemblyError, "frameLabel"):
            self.assemble()

    def test_broken_xml_is_reported_with_its_file(self):
        self.write_page("00_statusPage.ui", "<ui><widget>")
        with self.assertRaisesRegex(assemble.AssemblyError, "00_statusPage.ui"):
            self.assemble()

    def test_texts_survive_unchanged(self):
        text = 'Скорость: <b>&amp;</b> "x"  '
        body = '<widget class="QLabel" name="l"><property name="text"><string>%s</string></property></widget>' % (
            text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;"))
        self.write_page("00_statusPage.ui", page("statusPage", body))
        root = self.assemble()
        self.assertEqual(root.find(".//widget[@name='l']/property/string").text, text)


if __name__ == "__main__":
    unittest.main()
