#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_tool_select: the docked tool's base name, its serial
number, then stored documents, all parted by zero bytes. The documents are the shipped
types' documents of the tool_document seeds (fuzz/tool_document/make_seeds.sh) with their
serial numbers and types written as the program does and in the other ways a document may:
through a character reference, entities, a namespace prefix, an element of the same name
elsewhere, a character beyond Latin-1. A name or serial number of the byte 1 and a number is
that stored document's."""
import os
import re
import sys

here = os.path.dirname(__file__)
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "corpus", "tool_select")
os.makedirs(out, exist_ok=True)
with open(os.path.join(here, "..", "corpus", "tool_document", "shipped_type_7.xml"), encoding="utf-8") as f:
    S8 = f.read()
with open(os.path.join(here, "..", "corpus", "tool_document", "shipped_type_8.xml"), encoding="utf-8") as f:
    S8W = f.read()
TYPE = "OVK-S 8 - 95 100 031 11"


def document(base, serial=None, tool_type=None, doctype=None, serial_name=None, before=None):
    d = base
    if serial is not None:
        d = d.replace('<Tool_serial_number value=""', '<Tool_serial_number value="' + serial + '"', 1)
    if tool_type is not None:
        d = re.sub(r'<Tool_type value="[^"]*"', '<Tool_type value="' + tool_type + '"', d, count=1)
    if doctype is not None:
        d = d.replace("<!DOCTYPE Tool_Configuration_Doc>", doctype, 1)
    if serial_name is not None:
        d = d.replace("<Tool_serial_number ", "<" + serial_name + " ", 1)
    if before is not None:
        d = d.replace("<Tool_configuration object_version", before + "<Tool_configuration object_version", 1)
    return d


def seed(name, base, serial, documents):
    with open(os.path.join(out, name), "wb") as f:
        f.write(b"\0".join([base.encode(), serial.encode()] + [d.encode() for d in documents]))


seed("same_serial", TYPE, "0a1b2c3d", [document(S8), document(S8, "0a1b2c3d"), document(S8W, "0a1b2c3d")])
seed("without_serial", TYPE, "0a1b2c3d", [document(S8), document(S8, "99999999"), document(S8W), document(S8)])
seed("character_reference", TYPE, "0a1b2c3e", [document(S8, "&#48;a1b2c3d"), document(S8W, "0a1b&#50;c3d")])
seed("entities", TYPE, "\x01\x01",
     [document(S8, tool_type="&a;&b; - 95 100 031 11", serial="0a1b2c3d",
               doctype='<!DOCTYPE Tool_Configuration_Doc [<!ENTITY a "OVK-"><!ENTITY b "S 8">]>'),
      document(S8, serial="&s;&t;", doctype='<!DOCTYPE Tool_Configuration_Doc [<!ENTITY s "0a1b"><!ENTITY t "2c3d">]>')])
seed("prefix_and_second_element", TYPE, "", [document(S8, serial_name="a:Tool_serial_number"),
                                             document(S8, before='<Tool_serial_number value="1"/>\n '),
                                             document(S8, "0a1b2c3d")])
seed("beyond_latin1", TYPE, "0a1b2c3\u20ac", [document(S8, "0a1b2c3\u20ad"), document(S8W, "0a1b2c3\u20ad")])
# The serial number of the second document, and the type of the first (3 of 3 documents).
seed("named_from_documents", "\x01\x03", "\x01\x01",
     [document(S8, "0a1b2c3d"), document(S8W, "0a\u00e9\u4e2d3d"), document(S8, "0a\u00e9\u4e2d3d")])
seed("escaped_texts", TYPE, "0a&b", [document(S8, "0a&amp;c"), document(S8W, "0a&amp;b")])
