#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_yarv_link: short exchanges with a docked tool in the
harness's operation language, its frames written here from the frame format (CRC-16
KERMIT low byte first, runs of FF stuffed as FF and the run length, FF FF before and
FF FF FF after)."""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from yarv_frames import frame, gic, words  # noqa: E402

DISPATCH, TICK, GIC, BOOT, BROADCAST, TO_BOOT, TO_APP, LOST = range(8)


def arrive(data, cut=240):
    """The bytes as the port delivers them, in reads of at most cut bytes."""
    out = bytearray()
    for i in range(0, len(data), cut):
        piece = data[i:i + cut]
        out += bytes([0x0F + len(piece)]) + piece
    return bytes(out)


FULL_DUPLEX = frame([0x00, 0x87])
KEEP_ALIVE = frame([0x00, 0x78])


def seeds():
    s = {}
    # Searched: the handshake, a keep-alive, a read of two words answered.
    answer = gic(3, 2, 0, 1, [28, 1] + words([0x1234, 0xFFFF]))
    s["searched_read"] = bytes([0]) + arrive(FULL_DUPLEX) + bytes([DISPATCH, TICK]) + arrive(KEEP_ALIVE) + \
        bytes([GIC, 2, 2, DISPATCH]) + arrive(frame(answer), 7) + bytes([DISPATCH, TICK])
    # Production: no handshake; the request goes out at once and is answered.
    s["production_read"] = bytes([1, GIC, 1, 2, DISPATCH]) + arrive(frame(gic(3, 2, 0, 1, [19, 5] + words([7])))) + \
        bytes([DISPATCH])
    # An answer in two packets, the first with the more flag.
    first = gic(3, 2, 0, 1, [28, 1] + words(range(100, 162)), more=True)
    second = gic(3, 2, 0, 2, words(range(162, 170)))
    s["two_packets"] = bytes([1, GIC, 70, 2, DISPATCH]) + arrive(frame(first) + frame(second)) + bytes([DISPATCH])
    # A task-status answer.
    s["task_status"] = bytes([0]) + arrive(FULL_DUPLEX) + bytes([DISPATCH, GIC, 1, 0, DISPATCH]) + \
        arrive(frame(gic(3, 2, 0, 1, [7, 1, 0, 0x30]))) + bytes([DISPATCH])
    # Boot answers: acknowledged, work in progress, sync options, checksum high first.
    s["boot_ack"] = bytes([1, BOOT, 0x48, 64, DISPATCH]) + arrive(frame([0x2D, 3, 1, 0x48, 0x48, 0, 0, 0])) + \
        bytes([DISPATCH])
    s["boot_busy"] = bytes([1, BOOT, 0x41, 16, DISPATCH]) + arrive(frame([0x2D, 3, 1, 0, 0x41, 0xFE, 0xC4, 0x09])) + \
        bytes([DISPATCH])
    s["boot_sync"] = bytes([1, BOOT, 0x03, 16, DISPATCH]) + arrive(frame([0x2D, 3, 0x80, 0, 0x20, 0])) + \
        bytes([DISPATCH])
    s["boot_crc_detect"] = bytes([1 | (0 << 1) | (1 << 3), BOOT, 0x24, 32, DISPATCH]) + \
        arrive(frame([0x2D, 3, 1, 0x24, 0x24, 0, 1, 2, 3, 4], True)) + bytes([DISPATCH])
    s["boot_short_layout"] = bytes([1 | (0 << 1), BOOT, 0x10, 8, DISPATCH]) + \
        arrive(frame([0x2D, 0x10, 0x10, 0, 0, 0], True)) + bytes([DISPATCH, TO_BOOT, TO_APP, TICK])
    # A subscription in two segments, acknowledged.
    seg1 = gic(3, 2, 4, 1, words([20, 3, 0x0010, 0x0020]), attributes=1, more=True)
    seg2 = gic(3, 2, 4, 2, words([0x0030]), attributes=1)
    s["subscription"] = bytes([1]) + arrive(frame(seg1), 5) + arrive(frame(seg2)) + bytes([DISPATCH, TICK])
    # Noise, a stray marker run, a cut frame, a broadcast, a lost line.
    s["noise"] = bytes([0]) + arrive(b"\x01\x02\xff\xff\xff\x03" + FULL_DUPLEX[:4]) + arrive(FULL_DUPLEX[4:]) + \
        bytes([DISPATCH, BROADCAST, 3, DISPATCH, TICK, LOST, DISPATCH])
    # The handshake never answered: the link gives up.
    s["silent"] = bytes([0]) + bytes([TICK] * 16) + bytes([GIC, 1, 1, DISPATCH, TICK])
    return s


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                             "corpus", "yarv_link")
    os.makedirs(out, exist_ok=True)
    for name, data in seeds().items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
