#!/usr/bin/env python3
"""Writes the seed corpus of the deceleration target: the shipped table, the
same with Windows line ends, with its columns in another order, with a blank
line, and with times at and above the tool's 16 bits."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED = os.path.join(HERE, "..", "..", "assets", "toolconfig", "Unscrew Strategy Decelerations.csv")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "corpus", "deceleration")
    os.makedirs(out, exist_ok=True)
    with open(SHIPPED, "rb") as f:
        shipped = f.read()
    lines = shipped.decode("ascii").splitlines()
    rows = [line.split(";") for line in lines]
    swapped = "\n".join(";".join([r[2], r[0], r[1]]) for r in rows) + "\n"
    seeds = {
        "shipped.csv": shipped,
        "crlf.csv": shipped.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n"),
        "columns_swapped.csv": swapped.encode("ascii"),
        "blank_line.csv": ("\n".join(lines[:3] + [""] + lines[3:]) + "\n").encode("ascii"),
        "sixteen_bits.csv": ("\n".join(lines[:2] + ["A;1;FFFF", "B;1;10000", "A;1;1FFFF", "C;1;ffffffff"])
                             + "\n").encode("ascii"),
    }
    for name, content in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(content)


if __name__ == "__main__":
    main()
