#!/usr/bin/env python3
"""Writes the seed corpus of the srecord target: small S-record files of a
2048-byte configuration image at 0x10000000 (whole, partial, with header and
end records, with records of other types and outside the image)."""
import os
import sys

BASE = 0x10000000
IMAGE_SIZE = 2048


def record(kind, address, data, address_size):
    body = address.to_bytes(address_size, "big") + bytes(data)
    count = len(body) + 1
    checksum = (~(count + sum(body))) & 0xFF
    return "S%d%02X%s%02X" % (kind, count, body.hex().upper(), checksum)


def image_records(image, start=0, end=IMAGE_SIZE, step=16):
    return [record(3, BASE + o, image[o:o + step], 4) for o in range(start, end, step)]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "corpus", "srecord")
    os.makedirs(out, exist_ok=True)
    pattern = bytes((i * 37 + 11) & 0xFF for i in range(IMAGE_SIZE))
    seeds = {
        "whole_zero.s19": image_records(bytes(IMAGE_SIZE)),
        "whole_pattern.s19": [record(0, 0, b"cfg", 2)] + image_records(pattern) + [record(7, BASE, b"", 4)],
        "partial.s19": image_records(pattern, 0x40, 0xA0, 32),
        "other_types.s19": [record(1, 0x1234, b"\x01\x02", 2), record(2, 0x123456, b"\x03", 3),
                            record(3, BASE - 16, b"\xff" * 16, 4), record(3, BASE + IMAGE_SIZE - 8, b"\xaa" * 16, 4),
                            record(9, 0, b"", 2)],
        "one_byte.s19": [record(3, BASE + 100, b"\x42", 4)],
    }
    for name, lines in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
