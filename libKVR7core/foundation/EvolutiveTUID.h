#pragma once

// Evolutive tightening-unit identifier: one 32-bit value naming a unit and,
// optionally, a group and a tool in it. Bits 0-7 unit, 8-15 group (valid with
// bit 24), 16-23 tool (valid with bit 25). A value whose top byte is 0x00 or
// 0xFF is a plain identifier (the whole value is the unit); top bytes 4-0xFE
// are not valid identifiers.

// Group and tool become -1 when absent; false for an invalid identifier (the
// unit is then the whole value).
bool decodeEvolutiveTUID(unsigned int id, int& unit, int& group, int& tool, bool& plain);
bool decodeEvolutiveTUID(unsigned int id, int& unit, int& group, int& tool);
// A negative unit is returned unchanged; group 0 is not encoded, tool 0 is.
unsigned int encodeEvolutiveTUID(int unit, int group, int tool);
unsigned int addToEvolutiveTUID(unsigned int id, bool isGroup, int index);

int getEvolutiveTUIDUnit(unsigned int id);
int getEvolutiveTUIDGroup(unsigned int id);
int getEvolutiveTUIDTool(unsigned int id);
bool hasEvolutiveTUIDGroup(unsigned int id);
// The group or tool byte, without looking at the flags.
int getEvolutiveTUIDIndex(unsigned int id, bool isGroup);
