#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_certificate_files: a byte choosing the module and tool
kind (bit 0 connectBlue, bits 1-2 the kind, bit 3 no certificate file, bit 4 no key file),
the certificate's length in two bytes (low first), the certificate, then the key; at the
edges of the sizes (empty, one byte, a packet and a piece around their ends, 8192, 8193)."""
import os
import struct
import sys

here = os.path.dirname(__file__)
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "corpus", "certificate_files")
os.makedirs(out, exist_ok=True)


def pem(size, label, fill):
    head = ("-----BEGIN %s-----\n" % label).encode()
    body = bytes((fill + 7 * i) % 256 for i in range(max(0, size - len(head))))
    return (head + body)[:size]


def seed(name, setup, certificate, key):
    with open(os.path.join(out, name), "wb") as f:
        f.write(bytes([setup]) + struct.pack("<H", len(certificate)) + certificate + key)


for setup, module in [(0, "odin_kind1"), (2, "odin_kind3"), (4, "odin_kind2"), (1, "connectblue_kind1"),
                      (3, "connectblue_kind3")]:
    for size in [1, 127, 128, 129, 528, 529, 1056, 8192]:
        seed("%s_%d" % (module, size), setup, pem(size, "CERTIFICATE", size), pem(300, "PRIVATE KEY", 3))
    seed(module + "_key_8192", setup, pem(700, "CERTIFICATE", 1), pem(8192, "PRIVATE KEY", 5))
    seed(module + "_certificate_8193", setup, pem(8193, "CERTIFICATE", 2), pem(300, "PRIVATE KEY", 3))
    seed(module + "_key_8193", setup, pem(300, "CERTIFICATE", 2), pem(8193, "PRIVATE KEY", 3))
    seed(module + "_empty_key", setup, pem(300, "CERTIFICATE", 2), b"")
    seed(module + "_empty_certificate", setup, b"", pem(300, "PRIVATE KEY", 3))
    seed(module + "_no_certificate_file", setup | 8, pem(300, "CERTIFICATE", 2), pem(300, "PRIVATE KEY", 3))
    seed(module + "_no_key_file", setup | 16, pem(300, "CERTIFICATE", 2), pem(300, "PRIVATE KEY", 3))
