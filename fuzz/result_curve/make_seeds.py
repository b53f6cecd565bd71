#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_result_curve: result and curve frames laid out as the tools write them,
each behind the byte that picks its frame (results 0 to 9 for V32 to V57, curves 10 to 16 for V32 to V56,
counts 17 to 19, live result 20), with its size field and CRC already right."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from yarv_frames import kermit  # noqa: E402

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "corpus", "result_curve")
os.makedirs(out, exist_ok=True)


def seal(frame):
    frame[0:2] = struct.pack(">H", len(frame))
    frame[-2:] = struct.pack(">H", kermit(frame[:-2]))
    return bytes(frame)


def put(frame, at, fmt, *values):
    struct.pack_into(fmt, frame, at, *values)


def accessory(frame, at):
    put(frame, at, ">IIIH", 65536, 65536, 10000, 10000)


def tightening(type_at, detail, first, record, steps, codes, block, divisor=False):
    acc = 8 if divisor else 4
    list_at = detail + first + record * steps
    block_at = list_at + (2 + 30 * codes if codes is not None else 0)
    frame = bytearray(block_at + max(block, 2) + 2)
    put(frame, type_at, ">H", 1)
    put(frame, detail, ">I", 2 * 65536)
    accessory(frame, detail + acc)
    put(frame, detail + acc + 22, ">H", steps)
    for i in range(steps):
        r = detail + first + record * i
        put(frame, r + 1, ">II", 100 + i, 6)
        put(frame, r + 29, ">i", 1000 * i)
    if codes is not None:
        put(frame, list_at, ">H", codes)
        for k in range(codes):
            frame[list_at + 2 + 30 * k:list_at + 2 + 30 * k + 3] = b"TC%d" % k
    if block:
        put(frame, block_at, ">H", block)
        put(frame, block_at + 18, ">H", 1)
        put(frame, block_at + block - 2, ">H", kermit(frame[block_at:block_at + block - 2]))
    return seal(frame)


def curve(v, points, point_size, recorded=True):
    ring = point_size * points
    frame = bytearray(514 + ring)
    put(frame, v["factor"], ">I", 65536)
    accessory(frame, v["acc"])
    if recorded:
        put(frame, v["rec"], ">H", points)
    put(frame, v["pos"], ">HH", ring, 0x1234)
    put(frame, v["meas"], ">H", points)
    for i in range(points):
        put(frame, 512 + point_size * i, ">hi", i, 10 * i)
    put(frame, v["fin"], ">H", kermit(frame[512:512 + ring], 0x1234))
    return seal(frame)


V56 = dict(factor=66, acc=74, rec=96, pos=100, fin=104, meas=144)
V50 = dict(factor=66, acc=70, rec=92, pos=96, fin=100, meas=140)
V47 = dict(factor=66, acc=70, rec=92, pos=96, fin=100, meas=156)
V42 = dict(factor=64, acc=68, rec=90, pos=94, fin=98, meas=154)
V36 = dict(factor=64, acc=68, rec=90, pos=94, fin=98, meas=100)
V33 = dict(factor=64, acc=68, rec=0, pos=92, fin=96, meas=98)

seeds = {
    "v32_tightening": (0, tightening(26, 210, 108, 78, 2, None, 0)),
    "v33_tightening": (1, tightening(30, 214, 108, 78, 2, None, 0)),
    "v34_tightening": (2, tightening(30, 214, 108, 78, 2, None, 22)),
    "v41_tightening": (3, tightening(30, 214, 112, 82, 3, None, 22)),
    "v42_tightening": (4, tightening(30, 94, 112, 82, 2, 1, 22)),
    "v43_tightening": (5, tightening(34, 98, 112, 82, 3, 2, 22)),
    "v47_tightening": (7, tightening(34, 98, 112, 82, 1, 0, 0)),
    "v56_tightening": (8, tightening(34, 98, 116, 82, 3, 1, 22, True)),
    "v57_tightening": (9, tightening(34, 98, 120, 86, 4, 2, 30, True)),
    "v57_largest": (9, tightening(34, 98, 120, 86, 10, 10, 512, True)),
    "v57_no_steps": (9, tightening(34, 98, 120, 86, 0, 0, 0, True)),
    "v57_loosening": (9, seal(bytearray(b"\0" * 34 + b"\0\x02" + b"\0" * 108))),
    "v57_batch": (9, seal(bytearray(b"\0" * 34 + b"\0\x03" + b"\0" * 48))),
    "v32_curve": (10, curve(V33, 10, 24, recorded=False)),
    "v33_curve": (11, curve(V33, 10, 24, recorded=False)),
    "v36_curve": (12, curve(V36, 10, 24)),
    "v42_curve": (13, curve(V42, 10, 24)),
    "v47_curve": (14, curve(V47, 10, 24)),
    "v50_curve": (15, curve(V50, 10, 16)),
    "v56_curve": (16, curve(V56, 40, 16)),
    "count_v33": (18, bytes([5, 0, 2, 0, 1, 0, 2, 0])),
    "count_v46": (19, bytes(12)),
    "live": (20, bytes(12) + bytes([2, 1]) + bytes(12)),
}
for name, (pick, frame) in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(bytes([pick]) + frame)
