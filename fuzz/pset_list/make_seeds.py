#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_pset_list: PSet list files in the mark-up text, as a list
stored in a fresh support writes them, and a few shapes the reader must refuse or stop on."""
import os
import sys

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "corpus", "pset_list")
os.makedirs(out, exist_ok=True)


def pset_list(entries, root="DefaultName", end="\n"):
    lines = ["<" + root + ">", "__Ident : 0", "<PsetList>"]
    if entries:
        lines.append("<itsPsetInfo>")
        for ident, (number, description) in enumerate(entries, start=1):
            lines += ["__Ident : %d" % ident, "<PsetInfo>", "iId : %d" % number,
                      "sDescription : " + description, "</PsetInfo>"]
        lines.append("</itsPsetInfo>")
    lines += ["</PsetList>", "</" + root + ">"]
    return end.join(lines) + end


seeds = {
    "two": pset_list([(5, "front"), (7, "rear")]),
    "empty": pset_list([]),
    "config_file": pset_list([(1, "a"), (2, "b"), (3, "c")], root="ConfigFile"),
    "line_feed": pset_list([(3, "two\x07lines")]),
    "crlf": pset_list([(9, "windows")], end="\r\n"),
    "negative": pset_list([(-1, ""), (2147483647, "max")]),
    "repeated_ident": pset_list([(1, "a"), (2, "b")]).replace("__Ident : 2", "__Ident : 1"),
    # Read back without its last carriage return: the medium's known loss.
    "description_ending_with_cr": pset_list([(5, "front\r\r")]),
    "left_open": "<DefaultName>\n__Ident : 0\n<PsetList>\n<itsPsetInfo>\n__Ident : 1\n<PsetInfo>\niId : 4\n",
}
for name, text in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(text.encode("utf-8"))
