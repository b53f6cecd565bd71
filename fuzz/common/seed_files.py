"""Writes a target's seeds: one file per name, a text as its UTF-8, bytes as they are."""
import os


def write(out, seeds):
    os.makedirs(out, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data.encode() if isinstance(data, str) else data)
