#!/usr/bin/env python3
"""Writes the seed corpus of the toolconfig target: small tool type documents
(the plain text of a ".acf" file) made up here, with every key the tool
settings reader asks for, a few of them only, and fallback keys."""
import os
import sys

FULL = {
    "trame2": [("Tool configuration", "02200024"), ("Applicable firmware", "04000700"),
               ("Unscrewing speed", "012C"), ("Extra tool configuration", "58A0"),
               ("Maximum tool speed", "04B0")],
    "trame3": [("Startup speed", "0096"), ("Pretightening", "0258"), ("Tightening speed", "012C"),
               ("Acceleration time", "0032"), ("Decelaration time", "0028"),
               ("Time betwen two tightenings", "0001"), ("Delay before standby", "04B0")],
    "trame4": [("Loosening speed", "0258"), ("Tool type", "1f"), ("Max loosening angle", "0168"),
               ("Gearbox ratio", "0064"), ("Minimum tool speed", "0050"), ("Pretightening turns", "0003"),
               ("Start current time", "0004"), ("End of pretightening current", "0006"),
               ("Unscrewing angle", "00B4"), ("Configuration revision", "0001"),
               ("Tool serial number", "12345678")],
    "trame6": [("Alarm Name", "54455354" + "00" * 37 + "31322F30352F3331" + "00"),
               ("Alarm Threshold", "2710")],
    "trame7": [("Flag", "0001"), ("Nb Turns Cross Thread Prevention", "0002"),
               ("Next Maintenance Date", "311299")],
}


def document(sections, header="; made-up tool type\n"):
    text = header
    for name, keys in sections.items():
        text += "[%s]\n" % name
        text += "".join("%s=%s\n" % kv for kv in keys)
    return text


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "corpus", "toolconfig")
    os.makedirs(out, exist_ok=True)
    seeds = {
        "full.acf.ini": document(FULL),
        "type_only.acf.ini": document({"trame4": [("Tool type", "0C")]}, ""),
        "fallbacks.acf.ini": document({"trame3": [("Posttightening speed", "00C8")],
                                       "trame4": [("Tightening turns", "0005"), ("Tool type", "2A")]}),
        "short_alarm.acf.ini": document({"trame6": [("Alarm Name", "41")],
                                         "trame7": [("Next Maintenance Date", " 0101 ")]}),
        "odd_values.acf.ini": "[trame2]\nApplicable firmware=4\n@unit\nMaximum tool speed=\n  FFFFFFFFF\n"
                              "[trame4]\nTool type = 0a ; comment\n",
        "empty.acf.ini": "",
    }
    for name, text in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(text.encode("ascii"))


if __name__ == "__main__":
    main()
