#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_yarv_answers: requests and the packets that answer
them, in the harness's operation language (packets written here from their layout:
GIC header of six bytes then words low byte first; boot answers in both layouts)."""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from yarv_frames import gic, words  # noqa: E402

(DISPATCH, TICK, GIC_REQUEST, BOOT_REQUEST, BROADCAST, BOOT_CHECK, GIC_PACKET, BOOT_PACKET, LONE, PUSH, HEADER,
 RESEND, RESET, BUILD, COMPLETE, STORE) = range(16)


def packet(op, data, *after):
    return bytes([op, len(data)] + list(data) + list(after))


def seeds():
    s = {}
    s["read_answered"] = bytes([0, GIC_REQUEST, 2, 2, 63, DISPATCH]) + \
        packet(GIC_PACKET, gic(3, 2, 0, 1, [28, 1] + words([0x1234, 0x5678]))) + bytes([DISPATCH])
    first = gic(3, 2, 0, 1, [28, 1] + words(range(62)), more=True)
    second = gic(3, 2, 0, 2, words(range(62, 70)))
    s["two_packets"] = bytes([1, GIC_REQUEST, 70, 2, 63, DISPATCH]) + packet(GIC_PACKET, first) + \
        packet(GIC_PACKET, second) + bytes([DISPATCH])
    s["counter_error"] = bytes([1, GIC_REQUEST, 70, 2, 63, DISPATCH]) + packet(GIC_PACKET, first) + \
        packet(GIC_PACKET, gic(3, 2, 0, 3, words(range(8)))) + bytes([DISPATCH, TICK, DISPATCH])
    s["task_status"] = bytes([0, GIC_REQUEST, 1, 0, 63, DISPATCH]) + packet(GIC_PACKET, gic(3, 2, 0, 1, [7, 1, 0, 0x30])) + \
        bytes([DISPATCH])
    s["key_twelve"] = bytes([1, GIC_REQUEST, 1, 1, 8, DISPATCH]) + \
        packet(GIC_PACKET, gic(3, 2, 0, 1, [12, 1, 0, 0] + words([9]))) + bytes([DISPATCH])
    s["boot_answers"] = bytes([1, BOOT_REQUEST, 0x48, 16, DISPATCH]) + \
        packet(BOOT_PACKET, [0x2D, 3, 1, 0x48, 0x48, 0, 0, 0], 0x48, 0) + bytes([DISPATCH, BOOT_REQUEST, 0x41, 8, DISPATCH]) + \
        packet(BOOT_PACKET, [0x2D, 3, 1, 0, 0x41, 0xFE, 0xC4, 0x09], 0x41, 0) + bytes([DISPATCH])
    s["boot_short"] = bytes([1, BOOT_CHECK, 0, BOOT_REQUEST, 0x10, 8, DISPATCH]) + \
        packet(BOOT_PACKET, [0x2D, 0x10, 0x10, 0, 0, 0], 0x10, 1) + bytes([DISPATCH])
    s["boot_sync"] = bytes([1, BOOT_REQUEST, 0x03, 8, DISPATCH]) + packet(BOOT_PACKET, [0x2D, 3, 0x80, 0, 0x20, 0], 3, 0) + \
        bytes([DISPATCH])
    s["subscription"] = bytes([1]) + packet(GIC_PACKET, gic(3, 2, 4, 1, words([20, 3, 0x10, 0x20]), 1, True)) + \
        packet(GIC_PACKET, gic(3, 2, 4, 2, words([0x30]), 1)) + bytes([DISPATCH, TICK])
    s["lone_resend"] = bytes([0, LONE, 10, 4, 0x30]) + packet(PUSH, gic(3, 2, 0, 1, [28, 1] + words(range(5)))) + \
        bytes([RESEND, 5, BUILD]) + packet(PUSH, gic(3, 2, 0, 1, [28, 1] + words(range(5)))) + \
        packet(HEADER, gic(3, 2, 0, 2, words([1]))) + bytes([COMPLETE, RESET, BUILD])
    s["lone_boot"] = bytes([0, LONE, 4, 2, 0x80]) + packet(STORE, [0x2D, 3, 1, 0x48, 0x48, 0, 0, 0, 1, 2, 3]) + \
        bytes([COMPLETE])
    s["broadcast"] = bytes([1, BROADCAST, 4, DISPATCH, TICK, DISPATCH])
    return s


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                             "corpus", "yarv_answers")
    os.makedirs(out, exist_ok=True)
    for name, data in seeds().items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
