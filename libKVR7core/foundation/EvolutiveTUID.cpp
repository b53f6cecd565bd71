#include "EvolutiveTUID.h"

namespace
{
const unsigned int kGroupFlag = 0x1000000u;
const unsigned int kToolFlag = 0x2000000u;

unsigned int topByte(unsigned int id)
{
    return id >> 24;
}
int unitBits(unsigned int id)
{
    return static_cast<int>(id & 0xFF);
}
int groupBits(unsigned int id)
{
    return static_cast<int>((id >> 8) & 0xFF);
}
int toolBits(unsigned int id)
{
    return static_cast<int>((id >> 16) & 0xFF);
}
} // namespace

bool decodeEvolutiveTUID(unsigned int id, int& unit, int& group, int& tool, bool& plain)
{
    group = -1;
    tool = -1;
    unsigned int top = topByte(id);
    if (top == 0x00 || top == 0xFF)
    {
        unit = static_cast<int>(id);
        plain = true;
        return true;
    }
    plain = false;
    if (top > 3)
    {
        unit = static_cast<int>(id);
        return false;
    }
    unit = unitBits(id);
    if (id & kGroupFlag)
        group = groupBits(id);
    if (id & kToolFlag)
        tool = toolBits(id);
    return true;
}

bool decodeEvolutiveTUID(unsigned int id, int& unit, int& group, int& tool)
{
    bool plain = false;
    return decodeEvolutiveTUID(id, unit, group, tool, plain);
}

unsigned int encodeEvolutiveTUID(int unit, int group, int tool)
{
    unsigned int id = static_cast<unsigned int>(unit);
    if (unit < 0)
        return id;
    if (group > 0)
        id += static_cast<unsigned int>(group) * 256u + kGroupFlag;
    if (tool >= 0)
        id += static_cast<unsigned int>(tool) * 65536u + kToolFlag;
    return id;
}

unsigned int addToEvolutiveTUID(unsigned int id, bool isGroup, int index)
{
    if (isGroup)
        return id + kGroupFlag + (static_cast<unsigned int>(index) & 0xFFFFFFu) * 256u;
    return id + kToolFlag + static_cast<unsigned int>(index) * 65536u;
}

int getEvolutiveTUIDUnit(unsigned int id)
{
    return topByte(id) <= 3 ? unitBits(id) : static_cast<int>(id);
}
int getEvolutiveTUIDGroup(unsigned int id)
{
    return (id & kGroupFlag) ? groupBits(id) : -1;
}
int getEvolutiveTUIDTool(unsigned int id)
{
    return (id & kToolFlag) ? toolBits(id) : -1;
}
bool hasEvolutiveTUIDGroup(unsigned int id)
{
    return (id & kGroupFlag) != 0;
}
int getEvolutiveTUIDIndex(unsigned int id, bool isGroup)
{
    return isGroup ? groupBits(id) : toolBits(id);
}
