#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_adapter_frames: the API version byte (version - 28), the byte
that picks the operation, then the block as the tool sends it (or the values a build is given)."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from yarv_frames import kermit  # noqa: E402

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "corpus", "adapter_frames")
os.makedirs(out, exist_ok=True)

(MOTOR, MOTOR_BUILT, TUCONFIG, LOCKS, LOCKS_BUILT, PROTOCOL_BUILT, ACCESSORY, USER, LIMITS, LIMITS_BUILT,
 TOOL_TYPE, RECORDS, IDENTIFIERS, EVENTS, COMMANDS, TUCONFIG_BUILT, RECORDS_BUILT, PARTS, SESSION) = range(19)
PULSE = 0x80

GUID = struct.pack(">IIII", 1, 2, 258, 0xFFFFFFFF)
CLOCK = bytes([0x09, 0x05, 0x22, 0x01, 0x13, 0x12, 0x26, 0x00])


def sealed(block):
    block = bytearray(block)
    struct.pack_into(">H", block, 0, len(block))
    struct.pack_into(">H", block, len(block) - 2, kermit(block[:-2]))
    return bytes(block)


def motor(size, revision, minor):
    b = bytearray(size)
    struct.pack_into(">HH", b, 0, revision, minor)
    for i, offset in enumerate(range(4, 104, 4)):
        struct.pack_into(">i", b, offset, (i + 1) * (-1 if i % 3 == 0 else 1) * 1000)
    struct.pack_into(">i", b, 104, 9550)
    for offset in range(108, min(size, 120), 2):
        struct.pack_into(">h", b, offset, offset - 200)
    return bytes(b)


def tuconfig(size):
    b = bytearray(size)
    for i in range(size):
        b[i] = (i * 7) % 5
    return bytes(b)


def accessory():
    b = bytearray(94)
    b[2:18] = GUID
    b[18:34] = GUID[::-1]
    b[34:42] = CLOCK
    struct.pack_into(">H", b, 42, 12)
    b[44:54] = b"Extension\0"
    struct.pack_into(">iiihh", b, 70, 65536, 65536, 25000, 9000, 500)
    b[86:91] = bytes([1, 20, 30, 0xFF, 1])
    return sealed(b)


def user():
    b = bytearray(54)
    b[0:4] = bytes([1, 2, 0x12, 0x34])
    b[4:20] = GUID
    b[20:28] = CLOCK
    b[28:36] = b"Operator"
    return bytes(b)


def identifier(text):
    body = bytearray(4 + len(text) + len(text) % 2 + 2)
    body[2] = 1
    body[3] = len(text)
    swapped = bytearray(text + b"\0" * (len(text) % 2))
    for i in range(0, len(swapped) - 1, 2):
        swapped[i], swapped[i + 1] = swapped[i + 1], swapped[i]
    body[4:4 + len(swapped)] = swapped
    return sealed(body)


def reals(*values):
    return b"".join(struct.pack(">d", v) for v in values)


seeds = {
    "motor_v32": (32, MOTOR, motor(120, 3, 2)),
    "motor_v40": (40, MOTOR, motor(116, 3, 0)),
    "motor_v57": (57, MOTOR, motor(120, 1, 4)),
    "motor_built": (57, MOTOR_BUILT, struct.pack(">HH", 3, 2) + reals(*[1.5 * i for i in range(30)]) + bytes(8)),
    "motor_built_nan": (40, MOTOR_BUILT, struct.pack(">HH", 3, 0) + reals(float("nan"), 1e300, -1e300)),
    "tuconfig_v33": (33, TUCONFIG, tuconfig(28)),
    "tuconfig_v35": (35, TUCONFIG, tuconfig(30)),
    "tuconfig_v36": (36, TUCONFIG, tuconfig(32)),
    "tuconfig_v44": (44, TUCONFIG, tuconfig(34)),
    "tuconfig_v46": (46, TUCONFIG, tuconfig(34)),
    "tuconfig_v48": (48, TUCONFIG, tuconfig(42)),
    "tuconfig_v57": (57, TUCONFIG, tuconfig(44)),
    "tuconfig_v58": (58, TUCONFIG, tuconfig(44)),
    "tuconfig_v59": (59, TUCONFIG, tuconfig(46)),
    "locks_shared": (35, LOCKS, bytes([1, 1, 0, 0x17, 0, 7])),
    "locks_cleared": (35, LOCKS, bytes([0, 1, 0, 0x17, 0, 0])),
    "locks_three": (58, LOCKS, bytes([1, 3, 0, 1, 0, 1, 0, 5, 0, 2, 0, 60, 0, 1])),
    "locks_built": (33, LOCKS_BUILT, bytes([1, 3, 0, 60, 0, 0, 0, 0, 1, 0, 5, 0, 0, 0, 0, 2, 0, 23, 0, 0, 0, 0, 7,
                                             0, 1, 0, 60, 0, 0, 0, 0, 0])),
    "protocol_built": (34, PROTOCOL_BUILT, GUID + struct.pack(">i", 7) + b"abc"),
    "accessory": (32, ACCESSORY, accessory()),
    "user": (32, USER, user()),
    "limits_v32": (32, LIMITS, bytes([0x7B, 0x00, 0x33, 0x00])),
    "limits_v40_pulse": (40, LIMITS | PULSE, bytes([0x90, 0x01, 0x5E, 0x01, 0xE8, 0x03, 0x84, 0x03])),
    "limits_v40": (40, LIMITS, bytes([0x90, 0x01, 0x5E, 0x01, 0, 0, 0, 0])),
    "frequency_v32": (32, LIMITS, bytes([0xE8, 0x03])),
    "limits_built": (46, LIMITS_BUILT, b"\x01" + reals(12.3, 5.1, 6553.5, 6553.6) +
                     struct.pack(">iiii", 100, 200, 65535, 65536) + struct.pack(">II", 1000, 2000) +
                     bytes([5, 3, 0x0B])),
    "tool_type_v46": (46, TOOL_TYPE, bytes([0x80, 0x45, 0x00, 0xCA])),
    "tool_type_v32": (32, TOOL_TYPE, bytes([0x80, 0x45, 0x00, 0xC9])),
    "adc": (32, RECORDS, bytes(range(16))),
    "comm_module": (32, RECORDS, bytes([0x40, 0x80, 0x00, 0x10, 0x08, 0x90, 0x60, 0x21])),
    "context": (32, RECORDS, bytes([0, 0, 2, 1, 0, 0])),
    "buttons": (34, RECORDS, bytes([4, 0, 0, 0x51])),
    "sap": (57, RECORDS, bytes([3, 0, 0, 0, 0, 0]) + b"SN123456" + bytes(8) + bytes([8, 1])),
    "battery": (49, RECORDS, bytes([1, 2, 3, 4, 0, 0])),
    "identifier": (35, IDENTIFIERS, identifier(b"ABC")),
    "identifier_long": (35, IDENTIFIERS, identifier(b"0123456789ABCDEFGHIJ")),
    "protocol": (34, IDENTIFIERS, sealed(bytes(2) + GUID + b"\0\x07" + b"ab" + bytes(2))),
    "marker": (36, IDENTIFIERS, GUID),
    "tight_code": (42, IDENTIFIERS, b"\0\x01" + b"TC1".ljust(30, b"\0")),
    "events_v42": (42, EVENTS, bytes([3, 1, 0, 5, 0, 6])),
    "events_v46": (46, EVENTS, bytes([7, 5, 0, 5, 0, 6, 1, 0])),
    "commands": (50, COMMANDS, bytes([0, 0, 0, 3, 1, 0, 0, 0, 9, 1, 0, 0, 1, 0, 0, 0, 2, 1, 1, 1, 0, 0, 0, 0, 1,
                                      0, 0, 0, 2, 0, 0, 0, 3, 1, 4, 0, 5, 11, 12, 0x12, 0x34, 2, 1, 0, 0, 2])),
    "parts": (32, PARTS, GUID + bytes([1, 2, 3, 4, 5])),
    "parts_clock": (32, PARTS, CLOCK + GUID),
    "tuconfig_built_v33": (33, TUCONFIG_BUILT, bytes([4, 1]) + bytes(range(1, 120))),
    "tuconfig_built_v46": (46, TUCONFIG_BUILT, bytes([4, 1]) + bytes(range(1, 120))),
    "tuconfig_built_v59": (59, TUCONFIG_BUILT, bytes([4, 1]) + bytes(range(200, 256)) + bytes(range(0, 64))),
    "records_built": (32, RECORDS_BUILT, struct.pack(">iiiIQ", 1, 2, 300, 7, 1765663509) +
                      reals(1.0, 1.0, 2.5, 0.9, 50.0, 30.0) + struct.pack(">iiI", 20, -1, 12) + bytes([1, 0]) +
                      "Überlänge text of more than twenty-six bytes".encode()),
}
# The result, curve and program blocks of the other targets' seeds (their first byte picks their frame).
corpus = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus")
for target, name, version in (("result_curve", "v57_tightening", 57), ("result_curve", "v42_curve", 42),
                              ("result_curve", "live", 42), ("program_frames", "ap_v41_full", 41),
                              ("program_frames", "ap_ram_full", 53), ("program_frames", "lp_v58_torque", 58),
                              ("program_frames", "ap_select", 32), ("program_frames", "ap_list", 32)):
    with open(os.path.join(corpus, target, name), "rb") as f:
        seeds["session_" + name] = (version, SESSION, f.read()[1:])

for name, (version, op, payload) in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(bytes([version - 28, op]) + payload)
