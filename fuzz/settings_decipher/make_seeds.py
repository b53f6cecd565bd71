#!/usr/bin/env python3
"""Writes the seed corpus of the settings_decipher target: small texts
enciphered under the harness's pass phrase with every flag combination, as
binary ciphertext and as the base64 line a settings file holds."""
import base64
import hashlib
import os
import struct
import sys
import zlib

PASS_PHRASE = b"fuzz pass phrase"
COMPRESSED, CHECKSUM, DIGEST = 0x01, 0x02, 0x04


def key_bytes():
    digest = hashlib.md5(PASS_PHRASE).digest()
    key = struct.unpack(">Q", digest[:8])[0] ^ struct.unpack(">Q", digest[8:])[0]
    return [(key >> (8 * i)) & 0xFF for i in range(8)]


def crc16_x25(data):
    crc = 0xFFFF
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc ^ 0xFFFF


def cipher(plain, flags):
    payload = plain
    if flags & COMPRESSED:
        payload = struct.pack(">I", len(plain)) + zlib.compress(plain, 9)
    integrity = b""
    if flags & CHECKSUM:
        integrity = struct.pack(">H", crc16_x25(payload))
    elif flags & DIGEST:
        integrity = hashlib.sha1(payload).digest()
    body = bytes([0x5A]) + integrity + payload
    keys = key_bytes()
    out = bytearray()
    previous = 0
    for i, b in enumerate(body):
        previous = b ^ keys[i % 8] ^ previous
        out.append(previous)
    return bytes([0, flags]) + bytes(out)


TEXTS = {
    "general": b"[General]\nVersion=1.2\n",
    "tool": b"[trame4]\nTool type=0C\nTool serial number=00000000\n",
    "empty": b"",
}
FLAGS = {"plain": 0, "crc": CHECKSUM, "sha1": DIGEST, "zip": COMPRESSED, "zip_sha1": COMPRESSED | DIGEST,
         "zip_crc": COMPRESSED | CHECKSUM}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "corpus", "settings_decipher")
    os.makedirs(out, exist_ok=True)
    for text_name, text in TEXTS.items():
        for flag_name, flags in FLAGS.items():
            data = cipher(text, flags)
            with open(os.path.join(out, "%s_%s.bin" % (text_name, flag_name)), "wb") as f:
                f.write(data)
            with open(os.path.join(out, "%s_%s.b64" % (text_name, flag_name)), "wb") as f:
                f.write(base64.b64encode(data))


if __name__ == "__main__":
    main()
