#!/usr/bin/env python3
"""Writes the seed corpus of the zip target: small archives with plain and
nested files, folder entries, stored and deflated entries, an empty entry,
and entries whose names try to leave the extraction folder."""
import io
import os
import sys
import zipfile


def archive(entries, compression=zipfile.ZIP_DEFLATED):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", compression) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 2, 3, 4, 6))
            info.compress_type = compression
            info.external_attr = (0o40755 << 16) | 0x10 if name.endswith("/") else 0o644 << 16
            z.writestr(info, data)
    return buffer.getvalue()


SEEDS = {
    "one_file.zip": [("readme.txt", b"hello\n")],
    "nested.zip": [("a/", b""), ("a/b/", b""), ("a/b/c.ini", b"[s]\nk=v\n"), ("top.bin", bytes(range(64)))],
    "implicit_folders.zip": [("x/y/z.txt", b"deep"), ("x/w.txt", b"w")],
    "empty_entry.zip": [("empty.txt", b""), ("full.txt", b"x" * 300)],
    "backslash.zip": [("win\\path\\file.txt", b"back")],
    "dot_segments.zip": [("a/./b/../c.txt", b"inside")],
    "climb.zip": [("ok.txt", b"ok"), ("../escape.txt", b"out")],
    "absolute.zip": [("/tmp/absolute.txt", b"abs")],
    "drive.zip": [("C:/drive.txt", b"drive")],
    "folder_climb.zip": [("a/../../", b"")],
    "no_entries.zip": [],
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "corpus", "zip")
    os.makedirs(out, exist_ok=True)
    for name, entries in SEEDS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(archive(entries))
    with open(os.path.join(out, "stored.zip"), "wb") as f:
        f.write(archive([("s.txt", b"stored text"), ("t/u.txt", b"u")], zipfile.ZIP_STORED))


if __name__ == "__main__":
    main()
