#!/usr/bin/env python3
"""Writes the seed corpus of the ini target: small INI documents, one per
file, covering sections, units, values on a later line and comments."""
import os
import sys

SEEDS = {
    "plain.ini": "[General]\nVersion=1.2\n",
    "comments.ini": "; top comment\nkey=1\n\n[General]\n; inside\nName = two words ;trailing\n",
    "unit.ini": "[trame3]\n@ms\nAcceleration time=0032\n@rpm\nStartup speed=0096\n",
    "later_value.ini": "[s]\na=\n\n  b1\n[t]\nc=\n",
    "quoted.ini": '[s]\nname="quoted value";\nother="";\n',
    "tool.ini": "[trame2]\nTool configuration=00000024\nApplicable firmware=04000700\n"
                "[trame4]\nTool type=0C\nGearbox ratio=0064\n"
                "[trame6]\nAlarm Name=4142430000\n[trame7]\nNext Maintenance Date=010127\n",
    "crlf.ini": "[A]\r\nx=1\r\n[B]\r\ny=2\r\n",
    "keys.ini": "[s]\npath/with/slash=v\n[S]\nPATH/with/slash=w\n",
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "corpus", "ini")
    os.makedirs(out, exist_ok=True)
    for name, text in SEEDS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(text.encode("utf-8"))


if __name__ == "__main__":
    main()
