#!/usr/bin/env bash
# Writes the seed corpus of the tool_document target: the document of each
# shipped tool type with its defaults, as the program stores a tool, written by
# the target itself from assets/toolconfig/ (build it first: scripts/fuzz
# tool_document 1). The hand-made seeds beside them are kept.
set -euo pipefail
cd "$(dirname "$0")/../.."
tree="${OVIK_FUZZ_TREE:-build-fuzz}"
out=fuzz/corpus/tool_document
mkdir -p "$out"
rm -f "$out"/shipped_type_*.xml
OVIK_FUZZ_SEED_DIR="$PWD/$out" QT_QPA_PLATFORM=offscreen "$tree/bin/fuzz_tool_document" -runs=0 >/dev/null 2>&1
ls "$out"/shipped_type_*.xml >/dev/null
# A document of an older version, whose speeds have their former names.
sed -e 's/object_version="[0-9]*"/object_version="2"/' -e 's/First_speed_value\(.*\)type="double"/Rundown_speed_value\1type="uint"/' \
  -e 's/First_turn_count/Rundown_speed_turn_count/' -e 's/Second_speed_value\(.*\)type="double"/Final_speed_value\1type="uint"/' \
  -e 's/Second_turn_count/Final_speed_turn_count/' \
  -e 's/<Number_speed_enable value="[0-9]*" type="uint"\/>/<Second_speed_enable value="true" type="bool"\/>/' \
  "$out/shipped_type_1.xml" >"$out/older_version.xml"
# A tool with the open crowfoot: its accessory code is the highest a document may hold.
sed -e 's/<Tool_accessory_type value="[0-9]*"/<Tool_accessory_type value="2"/' \
  "$out/shipped_type_1.xml" >"$out/open_crowfoot.xml"
# Documents the target makes (an input that begins with the byte 0): a default one, one
# whose first element holds the first edge word of its kind, and one with every element
# set to a sound edge word.
printf '\0\0' >"$out/made_default"
printf '\0\0\0\0' >"$out/made_one_element"
python3 -c 'import sys; sys.stdout.buffer.write(bytes([0, 0] + [b for e in range(50) for b in (e, 3)]))' \
  >"$out/made_all_edges"
# One document for each element, the element at a sound edge word of its kind: the words
# beside it are a byte's change away.
python3 -c '
import sys
for e in range(49):
    open(sys.argv[1] + "/made_element_%02d" % e, "wb").write(bytes([0, 0, e, 3]))
' "$out"
# The coded elements (the speed count, the working mode, the accessory) at each word of the
# numbers' edges: every code their field may be given.
python3 -c '
import re, sys
names = re.findall(r"<(\w+) (?:value|type)=", open(sys.argv[1] + "/shipped_type_1.xml").read())
for name in ("Number_speed_enable", "Working_mode", "Tool_accessory_type"):
    for word in range(16):
        open(sys.argv[1] + "/made_%s_%02d" % (name, word), "wb").write(bytes([0, 0, names.index(name), word]))
' "$out"
