#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_program_frames from the block layouts: a selector byte
(the frame) followed by a local-program, assembly-process, AP list or AP select block."""
import os
import struct
import sys

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "corpus", "program_frames")
os.makedirs(out, exist_ok=True)


def kermit(data):
    crc = 0
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc


def sealed(block):
    block = bytearray(block)
    struct.pack_into(">H", block, 0, len(block))
    struct.pack_into(">H", block, len(block) - 2, kermit(block[:-2]))
    return bytes(block)


GUID = bytes(range(1, 17))

# Offsets of: control, direction, target torque, target angle, min angle, max angle, min torque,
# max torque, abort angle, abort torque, remove torque, start torque, threshold, rundown, transition,
# downshift, downshift torque, quenvard on, quenvard time, max time, pulse threshold, amplitude.
LAYOUTS = {
    0: (90, (48, 49, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 81, 82, 84, 86), 2),
    1: (98, (56, 57, 58, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80, 82, 84, 86, 88, 89, 90, 92, 94), 2),
    2: (116, (74, 75, 76, 78, 80, 82, 84, 86, 88, 90, 92, 94, 96, 98, 100, 102, 104, 106, 107, 108, 110, 112), 2),
    3: (134, (74, 75, 76, 80, 82, 84, 86, 90, 94, 96, 100, 104, 108, 112, 114, 116, 118, 122, 123, 124, 126, 130), 4),
    4: (138, (74, 75, 76, 80, 82, 84, 86, 90, 94, 96, 100, 104, 108, 112, 114, 116, 118, 122, 123, 124, 126, 130), 4),
}


def local_program(selector, control):
    size, at, width = LAYOUTS[selector]
    tenths = width == 4
    b = bytearray(size)
    b[2:18] = GUID
    struct.pack_into(">H", b, 18, 12)
    b[20:24] = b"Pset"
    b[46] = 1
    torque = ">I" if width == 4 else ">H"
    b[at[0]] = control
    b[at[1]] = 1
    struct.pack_into(torque, b, at[2], 1250 if control == 5 else 0)
    struct.pack_into(">H", b, at[3], 0 if control == 5 else 90)
    for i, v in ((4, 10), (5, 720), (8, 360), (13, 5000 if tenths else 500), (14, 40), (15, 1000 if tenths else 100),
                 (19, 1000)):
        struct.pack_into(">H", b, at[i], v)
    for i, v in ((6, 1000), (7, 1500), (9, 1500), (10, 2000), (11, 100), (12, 200), (16, 500), (20, 300)):
        struct.pack_into(torque, b, at[i], v)
    b[at[17]] = 1
    b[at[18]] = 50
    b[at[21]] = 100
    if selector == 4:
        struct.pack_into(">HBH", b, 131, 8000, 3, 5000)
    return bytes([selector]) + sealed(b)


TIGHTENING = struct.pack(">hHHHHHHHH", 3, 1, 2, 12, 5, 0x0403, 0x0102, 0x020B, 5)
# Every byte of the record above its lower half: a batch counter and retries above 127, the
# flags' every named bit.
TIGHTENING_HIGH = struct.pack(">hHHHHHHHH", 3, 0x8001, 0xFFFF, 0xFFFF, 0x8000, 0xC8FF, 0x80FE, 0x0EDA, 0x8001)


def ap_content(trees, tight_codes=0):
    name = b"AP".ljust(26, b"\0")
    codes = b"".join(c.ljust(30, b"\0") for c in [b"TC1", b"", b"", b"TC4"][:tight_codes])
    return GUID + struct.pack(">H", 7) + name + codes + b"\0\0" + trees


def ap_fixed(selector, size, trees, tight_codes=0):
    block = struct.pack(">H", size) + ap_content(trees, tight_codes)
    block = block.ljust(size - 2, b"\0")
    return bytes([selector]) + block + struct.pack(">H", kermit(block))


def ap_in_ram(trees):
    content = ap_content(trees)
    block = struct.pack(">H", len(content) + 4) + content
    return bytes([8]) + block + struct.pack(">H", kermit(block))


TREES = {
    "output": struct.pack(">hhh", 0, 6, 0),
    "tightening": struct.pack(">h", 0) + TIGHTENING + struct.pack(">h", 0),
    "full": struct.pack(">hH", 3, 3) + struct.pack(">h", 4) + struct.pack(">hHhh", 1, 2, 6, 5) + struct.pack(">hH", 2, 0)
    + struct.pack(">hH", 1, 3) + TIGHTENING + struct.pack(">hH", 2, 2) + TIGHTENING + TIGHTENING + struct.pack(">hH", 2, 0)
    + struct.pack(">hH", 1, 4) + struct.pack(">hh", 2, 1) + struct.pack(">hh", 3, 12) + struct.pack(">hh", 4, -3)
    + struct.pack(">hh", 5, 1),
    "sense_input": struct.pack(">hhhh", 0, 8, 4, 0),
    "tightening_high": struct.pack(">hhH", 0, 1, 3) + TIGHTENING_HIGH + struct.pack(">hhhh", 8, -2, 7, -32768)
    + struct.pack(">hH", 1, 2) + struct.pack(">hh", 3, -1) + struct.pack(">hh", 2, 2),
    # Written without its event word, the output operation takes the next word as its
    # event when read back, and the block reads as another tree.
    "output_rereads_as_another": struct.pack(">hhHhh", 0, 1, 2, 6, 0x99) + struct.pack(">hHhhhH", 1, 7, 6, 0x11, 2, 0)
    + struct.pack(">hhhhhhhhhh", 6, 0x12, 6, 0x13, 6, 0x14, 6, 0x15, 6, 0x16) + struct.pack(">h", 0),
}

seeds = {
    "lp_v40_torque": local_program(0, 5),
    "lp_v48_angle": local_program(1, 6),
    "lp_v49_torque": local_program(2, 5),
    "lp_v54_angle": local_program(3, 6),
    "lp_v58_torque": local_program(4, 5),
    "lp_v58_angle": local_program(4, 6),
    "ap_list": bytes([9]) + b"\0" * 16 * 3 + GUID + b"\0" * 16 * 246 + GUID,
    "ap_select": bytes([10]) + struct.pack(">H", 3) + GUID,
}
for name, trees in TREES.items():
    seeds["ap_v41_" + name] = ap_fixed(5, 1216, trees)
    seeds["ap_v32_" + name] = ap_fixed(6, 1336, trees, 4)
    seeds["ap_v36_" + name] = ap_fixed(7, 1336, trees, 4)
    seeds["ap_ram_" + name] = ap_in_ram(trees)
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
