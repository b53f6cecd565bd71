#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_smot_merge: a tool type byte, 96 bytes the entry's fields
are drawn from, then records: a kind byte (0-3 sound, 4 broken checksum, 5 cut line,
6 the entry's own bytes, 7 a line of another type), the offset from the image's start plus
32 as two bytes, a length byte (below 224: 1 + value % 32; else 33 + 7 x (value - 224)) and,
but for kinds 6 and 7, the bytes."""
import os
import sys

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "corpus", "smot_merge")
os.makedirs(out, exist_ok=True)

CFG, EXT, ZONE, STATUSES = 0x000, 0x198, 0x754, 0x1DC


def record(kind, offset, data=b"", length=None):
    n = len(data) if length is None else length
    code = (n - 1) % 32 if n <= 32 else 224 + (n - 33) // 7
    head = bytes([kind]) + (offset + 32).to_bytes(2, "big") + bytes([code])
    if kind == 7:
        return head + bytes([data[0] if data else 0])
    return head + (b"" if kind == 6 else data)


def seed(name, type_byte, fields, records):
    with open(os.path.join(out, name), "wb") as f:
        f.write(bytes([type_byte]) + fields.ljust(96, b"\0")[:96] + b"".join(records))


drawn = bytes((i * 37 + 11) % 256 for i in range(96))
seed("no_record", 0, b"", [])
seed("the_entrys_own_export", 1, drawn, [record(6, i, length=16) for i in range(0, 2048, 16)])
seed("run_reverse_speed", 2, drawn, [record(0, 0x60, bytes.fromhex("0000000000001388"))])
seed("field_edges", 3, drawn, [record(0, o, b"\x5a\xa5") for o in (CFG + 0x30, CFG + 0x3A, CFG + 0x42, CFG + 0x74,
                                                                EXT + 0x04, EXT + 0x09, ZONE + 0x29, ZONE + 0x3A)])
seed("accessory_code_3", 4, drawn, [record(0, EXT + 0x09, b"\x03")])
seed("counters", 5, drawn, [record(0, STATUSES + 48, b"\x00\x00\x01\x00"), record(0, STATUSES + 56 + 7, b"\x00\x02\x00\x00"),
                            record(0, STATUSES + 2 * 56 + 48, b"\x00\x00\x00\x00")])
seed("broken_lines", 6, drawn, [record(0, 0x10, b"\x01" * 16), record(4, 0x20, b"\x02" * 16), record(5, 0x30, b"\x03" * 16)])
seed("outside_and_other_lines", 7, drawn, [record(0, -16, b"\x55" * 16), record(0, 2048, b"\x55" * 16),
                                           record(0, 2040, b"\x55" * 16), record(7, 0, b"\x00"), record(7, 0, b"\x02"),
                                           record(0, ZONE, b"comment")])
# A record of the longest kind over the application zone up to the image's last byte but one,
# beside another record.
seed("zone_to_the_image_end", 8, drawn, [record(0, 0x60, bytes.fromhex("0000000000001388")),
                                         record(0, 2048 - 1 - 250, bytes((i * 53 + 7) % 256 for i in range(250)))])
# The application zone's numbers and dates at the edges of their codes: an erased
# sub-counter (all ones) and dates of the highest digits.
seed("zone_edges", 10, drawn, [record(0, ZONE + 0x32, bytes.fromhex("a0860100ffffffff190999291299"))])
# The same edges alone or beside their neighbours, over other entries: the erased
# sub-counter and the two BCD dates of the highest digits.
seed("sub_counter_erased", 11, drawn[::-1], [record(0, ZONE + 0x36, bytes.fromhex("ffffffff"))])
seed("threshold_and_sub_counter", 13, drawn[1::2] + drawn[::2], [record(0, ZONE + 0x32, bytes.fromhex("20a10700ffffffff"))])
seed("sub_counter_beside_counters", 14, drawn[::2] + drawn[1::2],
     [record(0, STATUSES + 48, b"\xff\xff\xff\xff"), record(0, ZONE + 0x34, bytes.fromhex("0000ffffffff0000"))])
seed("dates_of_nines", 12, drawn[::-1], [record(0, ZONE + 0x3A, bytes.fromhex("190999")),
                                         record(0, ZONE + 0x3D, bytes.fromhex("291299"))])
