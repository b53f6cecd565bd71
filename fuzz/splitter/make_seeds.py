#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_splitter: what a dock's port delivers (frames, the
boot loader's and the application's start lines, stray bytes), each behind the cut
plan the harness reads first (a count, then that many read lengths less one)."""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from yarv_frames import frame  # noqa: E402

BOOT_BANNER = b"\r\nBoot-Loader Start\r\n"
APP_BANNER = b"\r\nAppli Start\r\n"


def plan(lengths, data):
    return bytes([len(lengths)] + [n - 1 for n in lengths]) + data


GIC = frame([0x33, 3, 2, 0x01, 0x01, 0x06, 28, 1, 0xFF, 0xFF, 0x34, 0x12])
LCP = frame([0x00, 0x87])
BOOT = frame([0x2D, 3, 1, 0x48, 0x48, 0, 0, 0])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                             "corpus", "splitter")
    os.makedirs(out, exist_ok=True)
    seeds = {
        "one_frame": plan([], GIC),
        "frames_merged": plan([], LCP + GIC + BOOT),
        "frames_cut": plan([3, 5, 1], LCP + GIC + BOOT),
        "byte_by_byte": plan([1], BOOT),
        "banners": plan([7, 11], BOOT_BANNER + LCP + APP_BANNER + GIC),
        "banner_cut": plan([1, 20], BOOT_BANNER + BOOT),
        "stray": plan([4, 9], b"\x01\x02\xff\x03" + GIC + b"\r\nxy" + LCP + b"\xff"),
        "trailer_header": plan([2], b"\xff\xff\xff\xff\xff" + BOOT[2:]),
        "long_frame": plan([200, 250], frame([0x33, 3, 2, 0x01, 0x06, 254, 28, 1] + list(range(252)) * 1)),
    }
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
