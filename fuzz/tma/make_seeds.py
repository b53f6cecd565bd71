#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_tma: small TMA files of S-record lines, each behind
the option byte the harness reads first (boot protocol, prepare and complete flags)."""
import os
import sys


def line(kind, address_bytes, address, data):
    body = address.to_bytes(address_bytes, "big") + bytes(data)
    count = len(body) + 1
    checksum = (~(count + sum(body))) & 0xFF
    return "S%d%02X%s%02X" % (kind, count, body.hex().upper(), checksum)


def header(text):
    return line(0, 2, 0, text.encode())


def data(address, values):
    return line(3, 4, address, values)


def trailer():
    return line(7, 4, 0, [])


def erase(bank):
    return line(6, 2, bank, [])


def package():
    return line(5, 2, 0, [])


SEEDS = {
    "one_image": (0x0C, [header("$Drive<77|1>9"), erase(2), data(0x100, [1, 2, 3, 4]), trailer()]),
    "two_images": (0x0C, [package(), header("$Other<78>5"), erase(3), data(0x10, [9, 9]), trailer(),
                          header("$Drive&17/05/2010<77|1>9"), erase(2), data(0x20, range(32)), trailer()]),
    "banks": (0x05, [header("@ABCDEFG$Name 1-x#Opt%255.7:65535/AB&2010-05-17*9<77|1>9"),
                     data(0x10000000, [0xFF] * 16), data(0x20000000, [0x55] * 8), trailer()]),
    "no_image": (0x00, [header("$NoIdent"), data(0x100, [1]), trailer()]),
    "old_boot": (0x01, [header("<77>5"), erase(4), data(0x30, [3]), trailer()]),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "corpus", "tma")
    os.makedirs(out, exist_ok=True)
    for name, (options, lines) in SEEDS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(bytes([options]) + "".join(l + "\r\n" for l in lines).encode())


if __name__ == "__main__":
    main()
