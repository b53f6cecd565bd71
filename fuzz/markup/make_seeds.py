#!/usr/bin/env python3
"""Writes the seed corpora of the markup and xml targets: small stores of the
harness's model (a Registry of Entry objects, one of them maybe selected) in
the mark-up text layout and in the XML layout."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

ENTRY_A = [("bOn", "true"), ("iId", "3"), ("uiMask", "4294967295"), ("rRatio", "0.125"),
           ("lCount", "-7"), ("sSmall", "12"), ("sText", "Line A")]
ENTRY_B = [("bOn", "false"), ("iId", "-1"), ("sText", "a & b < c > d")]

# Each model: its entries and the index of the selected one (or None).
MODELS = {
    "empty": ([], None),
    "one": ([ENTRY_A], None),
    "two_selected": ([ENTRY_A, ENTRY_B], 1),
    # A text ending with carriage returns: the mark-up text reads it back with one less.
    "text_ending_with_cr": ([[("iId", "4"), ("sText", "Line A\r\r")]], None),
}


def markup(entries, selected, root="ConfigFile"):
    lines = ["<%s>" % root, "__Ident : 0", "<Registry>"]
    if entries:
        lines.append("<itsEntry>")
        for n, entry in enumerate(entries, 1):
            lines += ["__Ident : %d" % n, "<Entry>"]
            lines += ["%s : %s" % kv for kv in entry]
            lines.append("</Entry>")
        lines.append("</itsEntry>")
    if selected is not None:
        lines += ["<itsSelected>", "__Ident : %d" % (selected + 1), "</itsSelected>"]
    lines += ["</Registry>", "</%s>" % root]
    return "\n".join(lines) + "\n"


def xml_text(value):
    return value.replace("&", "&amp;").replace(">", "&gt;").replace("<", "&lt;")


def xml(entries, selected):
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>',
             '<XMLFile type="pers_support">', '<obj_ident value="0"/>', '<Registry type="class">']
    if entries:
        lines.append('<itsEntry type="link">')
        for n, entry in enumerate(entries, 1):
            lines += ['<obj_ident value="%d"/>' % n, '<Entry type="class">']
            lines += ['<%s type="attr">%s</%s>' % (k, xml_text(v), k) for k, v in entry]
            lines.append("</Entry>")
        lines.append("</itsEntry>")
    if selected is not None:
        lines += ['<itsSelected type="link">', '<obj_ident value="%d"/>' % (selected + 1), "</itsSelected>"]
    lines += ["</Registry>", "</XMLFile>"]
    return "\n".join(lines) + "\n"


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(text.encode("utf-8"))


def main():
    corpus = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "corpus")
    for name, (entries, selected) in MODELS.items():
        write(os.path.join(corpus, "markup"), name + ".txt", markup(entries, selected))
        write(os.path.join(corpus, "xml"), name + ".xml", xml(entries, selected))


if __name__ == "__main__":
    main()
