#include "GroupOfTools.h"

#include "Serializer.h"

#include <algorithm>

namespace
{
bool allFoundIn(const std::vector<unsigned>& from, const std::vector<unsigned>& in)
{
    return std::all_of(from.begin(), from.end(),
                       [&](unsigned n) { return std::find(in.begin(), in.end(), n) != in.end(); });
}
} // namespace

bool GroupOfTools::operator==(const GroupOfTools& other) const
{
    return sName == other.sName && listOfTools.size() == other.listOfTools.size() &&
           allFoundIn(listOfTools, other.listOfTools) && allFoundIn(other.listOfTools, listOfTools);
}

bool GroupOfTools::isToolInGroup(unsigned tool) const
{
    return std::find(listOfTools.begin(), listOfTools.end(), tool) != listOfTools.end();
}

void GroupOfTools::serializeAttributes(Serializer& s)
{
    s.writeUInt32Array(1, "ListOfTools", std::vector<std::uint32_t>(listOfTools.begin(), listOfTools.end()));
    s.writeText(2, "sName", sName);
}

void GroupOfTools::unserializeAttributes(Serializer& s)
{
    std::vector<std::uint32_t> tools;
    s.readUInt32Array(1, "ListOfTools", tools);
    listOfTools.assign(tools.begin(), tools.end());
    s.readText(2, "sName", sName);
}
