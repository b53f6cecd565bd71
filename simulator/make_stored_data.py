#!/usr/bin/env python3
"""Writes stored items for ovik-dock-sim's memory file: the [stored] section of a
tool that holds results, curves, PSets, list markers and accessories, each laid out
as the tool keeps it and sealed in its envelope ([u16 BE size][payload][u16 BE
CRC-16/KERMIT of every byte before it]).

  make_stored_data.py --results 100 --curves-ok 2 --psets 1,5 >> tool-memory.txt
"""
import argparse
import sys


def kermit(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc


def sealed(frame):
    frame = bytearray(frame)
    size = len(frame)
    frame[0:2] = size.to_bytes(2, "big")
    frame[size - 2:size] = kermit(frame[:size - 2]).to_bytes(2, "big")
    return bytes(frame)


def be32(value):
    return (value & 0xFFFFFFFF).to_bytes(4, "big")


def identifier(seed):
    return b"".join(be32(seed + i) for i in range(4))


def batch_result(number, ap=1, count=1, nok=0, size=1):
    """A batch result of API 57: identifier at 2, date at 18, result number at 26,
    additional number at 30, type 3 at 34, AP result at 36, PSet at 52, AP number at
    68, batch and general status at 72 and 73, count, NOK count and size at 74."""
    frame = bytearray(120)
    frame[2:18] = identifier(0x10000000 + number * 16)
    frame[26:30] = be32(number)
    frame[30:34] = be32(number + 1000)
    frame[34:36] = (3).to_bytes(2, "big")
    frame[36:52] = identifier(0xA0000000 + number)
    frame[68:70] = ap.to_bytes(2, "big")
    frame[72] = 1
    frame[73] = 1
    frame[74:76] = count.to_bytes(2, "big")
    frame[76:78] = nok.to_bytes(2, "big")
    frame[78:80] = size.to_bytes(2, "big")
    return sealed(frame)


def curve(number, length):
    """A curve record of API 57 of `length` bytes (514 and a ring of 16-byte points):
    its identifier at 2, the scale factor at 66 and the accessory block at 74
    (coefficients 1.0), the recorded count at 96, the record position at 100, the
    ring's CRC from 102 (initial value 0) to 104 (final value), the point count at
    144, and the ring from 512; point k holds torque, angle, current, speed and
    overall angle."""
    points = (length - 514) // 16
    frame = bytearray(514 + 16 * points)
    frame[2:18] = identifier(0xC0000000 + number * 16)
    frame[66:70] = be32(65536)
    frame[74:88] = be32(65536) + be32(65536) + be32(10000) + (10000).to_bytes(2, "big")
    frame[96:98] = points.to_bytes(2, "big")
    frame[100:102] = (16 * points).to_bytes(2, "big")
    frame[144:146] = points.to_bytes(2, "big")
    for k in range(points):
        at = 512 + 16 * k
        frame[at:at + 2] = ((number + k + 1) & 0xFFFF).to_bytes(2, "big")
        frame[at + 2:at + 6] = be32(10 * k)
        frame[at + 6:at + 8] = (3).to_bytes(2, "big")
        frame[at + 8:at + 10] = (4).to_bytes(2, "big")
        frame[at + 10:at + 14] = be32(20 * k)
    frame[104:106] = kermit(frame[512:512 + 16 * points]).to_bytes(2, "big")
    return sealed(frame)


def pset_record(number, description):
    """The PSet's first 76 bytes as the tool reads them back: description at 28 (30
    bytes), number at 58 and identifier at 60, little-endian."""
    frame = bytearray(96)
    text = description.encode("ascii")[:30]
    frame[28:28 + len(text)] = text
    frame[58:60] = number.to_bytes(2, "little")
    for i in range(4):
        frame[60 + 4 * i:64 + 4 * i] = (0x50000000 + number * 16 + i).to_bytes(4, "little")
    return sealed(frame)


def line(kind, index, data):
    return "%02X %d: %s" % (kind, index, " ".join("%02X" % b for b in data))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--results", type=int, default=0, help="batch results in the result store")
    parser.add_argument("--curves-ok", type=int, default=0, help="curves in the OK store (kind 43)")
    parser.add_argument("--curves-nok", type=int, default=0, help="curves in the NOK store (kind 42)")
    parser.add_argument("--curve-length", type=int, default=642, help="bytes of each curve record (514 and 16 a point)")
    parser.add_argument("--psets", default="", help="comma-separated PSet numbers")
    parser.add_argument("--markers", action="store_true", help="the four list markers")
    args = parser.parse_args()
    if args.results > 0xFFFF or args.curve_length < 514 or args.curve_length > 4096:
        parser.error("at most 65535 results, curves of 514 to 4096 bytes")
    out = ["[stored]"]
    out += [line(0x52, i, batch_result(i + 1)) for i in range(args.results)]
    out += [line(0x43, i, curve(i + 1, args.curve_length)) for i in range(args.curves_ok)]
    out += [line(0x42, i, curve(i + 101, args.curve_length)) for i in range(args.curves_nok)]
    for number in filter(None, args.psets.split(",")):
        out.append(line(0x50, int(number), pset_record(int(number), "PSet %s" % number)))
    if args.markers:
        out += [line(0x4D, lst, identifier(0x4D000000 + lst * 16)) for lst in range(4)]
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
