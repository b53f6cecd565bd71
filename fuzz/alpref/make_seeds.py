#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_alpref: the program's own sample tables of
assets/yarv and a small table written here, each behind the prefix the harness reads
first (a count, then that many bytes the device answers as its words)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets", "yarv")

CLASSES = ["", "TighteningCounter", "HWSerialNumber", "MotorTune", "MotorControl", "OrderingNumber",
           "ProductModel", "BootSW", "ApplicationSW", "PulsesPerRevolution", "SignalDirectionTorque",
           "OffsetCMT"]
GROUPS = ["", "CS1", "CS10", "BPG"]


def small_table():
    rows = []
    for i, cls in enumerate(CLASSES):
        rows.append('  <Reference Number="%d" Name="Ref%d" Class="%s" Size="%d" ChecksumGroup="%s" '
                    'Access="RW" Comment="c" Options=""/>' % (100 + i, i, cls, 1 + (i % 4) * 3,
                                                               GROUPS[i % len(GROUPS)]))
    return '<?xml version="1.0"?>\n<Device>\n%s\n</Device>\n' % "\n".join(rows)


def name_with_home(prefix, home):
    """A name whose bytes sum to the bucket home modulo 521."""
    name = prefix
    while (home - sum(name.encode())) % 521 > ord("z"):
        name += "z"
    rest = (home - sum(name.encode())) % 521
    if rest:
        if rest < ord("0"):
            name = name[:-1] + chr(ord("z") - (ord("0") - rest))
            rest = ord("0")
        name += chr(rest)
    assert sum(name.encode()) % 521 == home
    return name


def table_end():
    """References whose names share the last two buckets: their places run past the end of
    the table to its start; one name given twice, the second one not in its home bucket."""
    names = [name_with_home(p, h) for h in (519, 520) for p in ("Ref", "Par", "Val")]
    names.append(names[0])
    names.append(names[3])
    rows = ['  <Reference Number="%d" Name="%s" Class="" Size="%d" ChecksumGroup="%s" Access="RW" Comment="%d" '
            'Options=""/>' % (200 + i, n, 2 + i, GROUPS[i % len(GROUPS)], i) for i, n in enumerate(names)]
    return '<?xml version="1.0"?>\n<Device>\n%s\n</Device>\n' % "\n".join(rows)


def prefixed(words, text):
    return bytes([len(words)]) + bytes(words) + text.encode()


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "corpus", "alpref")
    os.makedirs(out, exist_ok=True)
    device = [0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00]
    for name in sorted(os.listdir(ASSETS)):
        if name.endswith(".xml"):
            with open(os.path.join(ASSETS, name), encoding="utf-8") as f:
                text = f.read()
            with open(os.path.join(out, name[:-4]), "wb") as f:
                f.write(prefixed(device, text))
    with open(os.path.join(out, "small_table"), "wb") as f:
        f.write(prefixed(device, small_table()))
    with open(os.path.join(out, "no_words"), "wb") as f:
        f.write(prefixed([], small_table()))
    with open(os.path.join(out, "table_end"), "wb") as f:
        f.write(prefixed(device, table_end()))
    # A table cut inside an attribute value on the lead byte of a four-byte character, and
    # after each byte but the last of a character of two, three and four bytes.
    cut = b"\0<?xml version=\"1.0\"?>\r\n<Device>\r\n<Reference Number=\"1\" Name=\""
    with open(os.path.join(out, "cut_inside_a_character"), "wb") as f:
        f.write(cut + b"\xf4")
    for character in (b"\xc3\xa9", b"\xe2\x82\xac", b"\xf0\x9f\x98\x80"):
        for kept in range(1, len(character)):
            with open(os.path.join(out, "cut_after_%d_of_%d" % (kept, len(character))), "wb") as f:
                f.write(cut + character[:kept])


if __name__ == "__main__":
    main()
