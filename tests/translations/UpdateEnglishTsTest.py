#!/usr/bin/env python3
"""The English text generator and its build check, on a small source tree of their own.

usage: UpdateEnglishTsTest.py path/to/update_english_ts.py
"""
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else None

SOURCE = '''
    setProgress(tr("DCT_MOT_READ") + " " + tr("DCT_MOT_IN_PROGRESS...") + " : " + label);
    // A comment that names DCT_MOT_COMMENT_ONLY is no literal.
    QT_TRANSLATE_NOOP("Utils", "DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL");
    box.setText(tr("DCT_MOT_AES_CCMP_WPA2_WARNING"));
    QString prefix = QStringLiteral("DCT_MOT_ ") + tail; // not an id
'''
FORM = '<property name="text"><string>DCT_MOT_SERIAL_NUMBER</string></property>\n'
HAND_WRITTEN = "With WPA2 the module encrypts with AES/CCMP."


def write_ts(path, texts):
    root = ET.Element("TS", version="2.1", language="en_US")
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = "QObject"
    for ident, text in texts.items():
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = ident
        ET.SubElement(message, "translation").text = text
    ET.ElementTree(root).write(path, encoding="utf-8")


def read_ts(path):
    return {m.findtext("source"): m.findtext("translation") for m in ET.parse(path).getroot().iter("message")}


class UpdateEnglishTsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.code = os.path.join(self.folder.name, "code")
        os.makedirs(os.path.join(self.code, "wifi"))
        with open(os.path.join(self.code, "wifi", "Job.cpp"), "w", encoding="utf-8") as f:
            f.write(SOURCE)
        with open(os.path.join(self.code, "Form.ui"), "w", encoding="utf-8") as f:
            f.write(FORM)
        with open(os.path.join(self.code, "notes.md"), "w", encoding="utf-8") as f:
            f.write('"DCT_MOT_IN_A_NOTE"\n')
        self.ts = os.path.join(self.folder.name, "en-US.ts")
        write_ts(self.ts, {"DCT_MOT_AES_CCMP_WPA2_WARNING": HAND_WRITTEN, "DCT_MOT_READ": "Read"})

    def run_script(self, *args):
        return subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)

    def test_generator_keeps_whole_ids_and_hand_written_texts(self):
        result = self.run_script(self.ts, self.code)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(read_ts(self.ts), {
            "DCT_MOT_AES_CCMP_WPA2_WARNING": HAND_WRITTEN,
            "DCT_MOT_READ": "Read",
            "DCT_MOT_IN_PROGRESS...": "in progress...",
            "DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL":
                "Must be greater than or equal to %1 and less than or equal to %2",
            "DCT_MOT_SERIAL_NUMBER": "Serial number",
        })
        # A second run changes nothing.
        with open(self.ts, encoding="utf-8") as f:
            first = f.read()
        self.assertEqual(self.run_script(self.ts, self.code).returncode, 0)
        with open(self.ts, encoding="utf-8") as f:
            self.assertEqual(f.read(), first)

    def test_check_names_each_id_without_text_and_writes_nothing(self):
        with open(self.ts, encoding="utf-8") as f:
            before = f.read()
        result = self.run_script("--check", self.ts, self.code)
        self.assertEqual(result.returncode, 1)
        lines = [line for line in result.stderr.splitlines() if "has no English text" in line]
        self.assertEqual(sorted(line.split(": ")[1].split(" ")[0] for line in lines), [
            "DCT_MOT_IN_PROGRESS...",
            "DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL",
            "DCT_MOT_SERIAL_NUMBER",
        ])
        self.assertIn(os.path.join(self.code, "wifi", "Job.cpp") + ": DCT_MOT_IN_PROGRESS...", result.stderr)
        with open(self.ts, encoding="utf-8") as f:
            self.assertEqual(f.read(), before)

    def test_check_passes_once_every_id_has_a_text_and_fails_on_an_empty_one(self):
        self.assertEqual(self.run_script(self.ts, self.code).returncode, 0)
        result = self.run_script("--check", self.ts, self.code)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        texts = read_ts(self.ts)
        texts["DCT_MOT_IN_PROGRESS..."] = ""
        write_ts(self.ts, texts)
        result = self.run_script("--check", self.ts, self.code)
        self.assertEqual(result.returncode, 1)
        self.assertIn("DCT_MOT_IN_PROGRESS... has no English text", result.stderr)


if __name__ == "__main__":
    if SCRIPT is None:
        sys.exit(__doc__)
    unittest.main()
