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

# At each edge of the search's rules: the serial number or type written in every way a
# document may hold it, looked for as the document reads (the byte 1 and its number), on
# the road of the same serial number and on the road of the model's entries without one.
DT = "<!DOCTYPE Tool_Configuration_Doc [%s]>"
for name, serial, doctype in [
        ("decimal_reference", "&#48;a1b2c3d", None),
        ("decimal_reference_leading_zeros", "&#0048;a1b2c3d", None),
        ("hex_reference", "&#x30;a1b2c3d", None),
        ("hex_reference_capital", "&#X30;a1B2c3d", None),
        ("reference_beyond_latin1", "0a1b2c3&#x20ac;", None),
        ("reference_beyond_bmp", "0a1b&#128512;", None),
        ("reference_to_a_blank", "0a&#9;1b&#10;2c&#13;", None),
        ("predefined_entities", "0a&amp;&lt;&gt;&quot;&apos;", None),
        ("entity_whole", "&s;", '<!ENTITY s "0a1b2c3d">'),
        ("entity_holding_a_reference", "0a&s;", '<!ENTITY s "&#38;#49;b">'),
        ("entity_empty", "&e;", '<!ENTITY e "">'),
        ("raw_tab_and_line_end", "0a\t1b\n2c", None)]:
    d = document(S8, serial, doctype=None if doctype is None else DT % doctype)
    seed("named_" + name, TYPE, "\x01\x01", [document(S8, "0a1b2c3d"), d, document(S8W, "0a1b2c3d")])
    seed("empty_beside_" + name, TYPE, "", [d, document(S8), document(S8W, serial, doctype=None if doctype is None else DT % doctype)])
for name, tool_type, doctype in [
        ("type_decimal_reference", "&#79;VK-S 8 - 95 100 031 11", None),
        ("type_hex_reference", "OVK-S&#x20;8 - 95 100 031 11", None),
        ("type_entity", "&m; - 95 100 031 11", '<!ENTITY m "OVK-S 8">'),
        ("type_model_only", "OVK-S 8", None)]:
    d = document(S8, "0a1b2c3d", tool_type=tool_type, doctype=None if doctype is None else DT % doctype)
    seed("named_" + name, "\x01\x01", "0a1b2c3d", [document(S8W, "0a1b2c3d"), d])
# Each character the search does not look for, alone in the serial number: as the entity or
# reference a document writes it with, and raw where an attribute may hold it.
for name, written in [("amp", "&amp;"), ("lt", "&lt;"), ("gt", ">"), ("quot", "&quot;"), ("apos", "&apos;"),
                      ("raw_apos", "'"), ("cr", "&#13;"), ("lf", "&#xa;"), ("tab", "&#9;")]:
    d = document(S8, "0a" + written + "1b")
    seed("named_alone_" + name, TYPE, "\x01\x01", [document(S8W, "0a1b"), d])
# An entity declared after each blank the declaration may take, and in single quotes.
for name, declaration in [("tab", '<!ENTITY\ts\t"0a1b">'), ("line_end", '<!ENTITY\ns\r\n"0a1b">'),
                          ("single_quotes", "<!ENTITY s '0a1b'>")]:
    d = document(S8, "&s;2c3d", doctype=DT % declaration)
    seed("named_entity_after_" + name, TYPE, "\x01\x01", [document(S8W, "0a1b2c3d"), d])
# The elements of the path also nested in another element, where the document reader does
# not look: a serial number there, or a whole tool configuration, beside the real one.
nested = '<Other><Tool_configuration object_version="4"><Tool_serial_number value="0a1b2c3d"/></Tool_configuration></Other>\n '
seed("nested_path_without_serial", TYPE, "", [document(S8, before=nested), document(S8W)])
seed("nested_path_same_serial", TYPE, "0a1b2c3d", [document(S8, before=nested), document(S8, "0a1b2c3d")])
seed("nested_serial", TYPE, "", [document(S8, before='<Other><Tool_serial_number value="1"/></Other>\n ')])
