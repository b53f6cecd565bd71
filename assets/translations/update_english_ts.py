#!/usr/bin/env python3
"""Adds to the English translation source every "DCT_MOT_" id found in the given files
and folders, with a plain English text made from the id's words. Texts already in the
file are kept, so a hand-written text stays: the file itself is the source of the texts.
All ids go into the shared context "QObject", which the settings' translators consult for
every context.

An id is a whole string literal of the code ("DCT_MOT_..." in C++, <string>DCT_MOT_...</string>
in a form), so its every character counts, trailing dots included.

usage: update_english_ts.py en-US.ts PATH...
       update_english_ts.py --check en-US.ts PATH...
With --check nothing is written: the ids of the code without an English text are listed
and the exit status is 1 when there is one.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

# The literal ends at its closing quote (C++) or at the next tag (a form's XML); it starts
# after an opening quote or a tag, which literal_ids checks (a pattern that begins with the
# fixed prefix is searched much faster).
ID = re.compile(r'DCT_MOT_[A-Za-z0-9_%.]+(?=["<])')
SCANNED = (".cpp", ".h", ".ui")

# Ids whose text takes arguments that the id does not name, or whose words read badly.
TEXTS = {
    "MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL": "Must be greater than or equal to %1 and less than or equal to %2",
    "SHOULD_BE_GREATER_OR_EQUAL_AND_SHOULD_BE_LESS_OR_EQUAL": "Should be greater than or equal to %1 and less than or equal to %2",
    "INTERVAL_VALUE_IS": "In steps of %1",
    "ERROR_PLATFORM_REQUIRED_SW_VERSION": "Platform %1 requires software version %2",
    "SECOND_BETWEEN_TWO_TIGHTENINGS": "%1 s between two tightenings",
    "SECOND_ACCELERATION_RAMP_UP": "%1 s acceleration ramp-up",
    "FILE_EXIST_OVERWRITE_IT": "The file %1 exists. Overwrite it?",
    "MINIMUM_SIZE": "Minimum size: %1",
    "N_DOT_M": "N.m", "KG_DOT_M": "kg.m", "KG_DOT_CM": "kg.cm", "FT_DOT_LB": "ft.lb",
    "IN_DOT_LB": "in.lb", "OZ_DOT_IN": "oz.in", "DN_DOT_M": "dN.m", "N_DOT_CM": "N.cm",
    "SEC": "s", "MSEC": "ms", "DEG": "°", "A": "A", "RPM": "rpm",
    "MINIMUM_abbr": "Min.", "N_SLASH_A": "N/A", "2.4GHz": "2.4 GHz", "5GHz": "5 GHz",
    "IN_PROGRESS...": "in progress...",
    "JAPONESE": "Japanese", "PORTUGESE": "Portuguese", "SLOVAKIAN": "Slovak",
}

# Words written in a fixed form.
WORDS = {
    "WIFI": "Wi-Fi", "PSET": "PSet", "QT": "Qt", "OVIK": "O-Vik", "CONNECTBLUE": "connectBlue",
    "OCCURED": "occurred", "IDENTIFER": "identifier", "CONVERTION": "conversion",
    "ADRESSES": "addresses", "DOESNT": "doesn't", "CANT": "can't", "DOESNTEXIST": "doesn't exist",
    "ICOMPATIBLE": "incompatible", "PERCENT1": "%1", "RUNREVERSE": "run reverse",
    "NOTSUPPORTED": "not supported", "III": "III",
}
ACRONYMS = {
    "IP", "TCP", "DHCP", "SSID", "PDF", "XML", "ID", "OK", "NOK", "USB", "AP", "MAC", "EAP", "AES",
    "CCMP", "WPA2", "TU", "SW", "HW", "EEPROM", "NAND", "KVR7", "CFG", "ATS", "DCY", "UNII",
    "UNII2", "UNII3", "TPM0", "TPM1", "P12", "SZ32", "SZ6", "ODIN", "IO", "RW", "FIFO", "DN",
    "KVRMATIX", "CMAX", "RF", "LED", "TMA", "CRC", "PIN", "GH", "5GH",
}
# Marks joined to the word before them.
ATTACHED = {"COLON": ":", "EXCLAMATIONMARK": "!", "QUESTIONMARK": "?", "COMMA": ","}


def english(ident):
    words = ident[len("DCT_MOT_"):]
    if words in TEXTS:
        return TEXTS[words]
    tokens = words.split("_")
    out = []
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if t == "PERCENT" and i + 1 < len(tokens) and tokens[i + 1].isdigit():
            out.append("%" + tokens[i + 1])
            i += 2
            continue
        if t in ATTACHED and out:
            out[-1] += ATTACHED[t]
        elif t == "DOT" and out and i + 1 < len(tokens):
            out[-1] += "." + tokens[i + 1].lower()
            i += 1
        elif t == "SLASH":
            out.append("/")
        elif t in WORDS:
            out.append(WORDS[t])
        elif t in ACRONYMS or t.startswith("%"):
            out.append(t)
        elif t:
            out.append(t.lower())
        i += 1
    text = " ".join(out).replace(" / ", "/")
    return text[:1].upper() + text[1:] if text else ident


def found_ids(paths):
    """Each id with the first file that uses it."""
    ids = {}
    for path in paths:
        files = [path]
        if os.path.isdir(path):
            files = sorted(os.path.join(d, f) for d, _, names in os.walk(path) for f in names if f.endswith(SCANNED))
        for name in files:
            with open(name, encoding="utf-8", errors="replace") as f:
                for ident in literal_ids(f.read()):
                    ids.setdefault(ident, name)
    return ids


def literal_ids(text):
    return [m.group() for m in ID.finditer(text) if m.start() > 0 and text[m.start() - 1] in '">']


def read_texts(ts_path):
    texts = {}
    if os.path.exists(ts_path):
        for message in ET.parse(ts_path).getroot().iter("message"):
            texts[message.findtext("source")] = message.findtext("translation")
    return texts


def check(ts_path, paths):
    texts = read_texts(ts_path)
    missing = sorted((ident, name) for ident, name in found_ids(paths).items() if not texts.get(ident))
    for ident, name in missing:
        print(f"{name}: {ident} has no English text in {ts_path}", file=sys.stderr)
    if missing:
        print(f"run {sys.argv[0]} {ts_path} PATH... to add them, then write their texts", file=sys.stderr)
    return 1 if missing else 0


def main():
    args = sys.argv[1:]
    if args[:1] == ["--check"]:
        if len(args) < 3:
            sys.exit(__doc__)
        sys.exit(check(args[1], args[2:]))
    if len(args) < 2:
        sys.exit(__doc__)
    ts_path = args[0]
    texts = read_texts(ts_path)
    for ident in found_ids(args[1:]):
        texts.setdefault(ident, english(ident))

    root = ET.Element("TS", version="2.1", language="en_US")
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = "QObject"
    for ident in sorted(texts):
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = ident
        ET.SubElement(message, "translation").text = texts[ident]
    ET.indent(root)
    with open(ts_path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(root, encoding="unicode"))
        f.write("\n")


if __name__ == "__main__":
    main()
