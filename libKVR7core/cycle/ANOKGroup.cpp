/*
 * Keeps a list of plain pointers to groups of tools and answers tool queries by asking the linked
 * groups. Links are added and dropped without creating or deleting a group, so a group must be
 * unlinked here before it is destroyed. Saved links come back one by one through
 * unserializeSetLink.
 */
#include "ANOKGroup.h"

#include "CollectionEquality.h"
#include "Serializer.h"

#include <algorithm>

ANOKGroup& ANOKGroup::operator=(const ANOKGroup& other)
{
    if (this != &other)
        itsGroupOfTools.clear();
    return *this;
}

bool ANOKGroup::operator==(const ANOKGroup& other) const
{
    return this == &other || compareCollections(itsGroupOfTools, other.itsGroupOfTools, false);
}

void ANOKGroup::removeItsGroupOfTools(GroupOfTools* group)
{
    auto it = std::find(itsGroupOfTools.begin(), itsGroupOfTools.end(), group);
    if (it != itsGroupOfTools.end())
        itsGroupOfTools.erase(it);
}

bool ANOKGroup::isToolInGroup(unsigned tool) const
{
    return std::any_of(itsGroupOfTools.begin(), itsGroupOfTools.end(),
                       [tool](const GroupOfTools* group) { return group && group->isToolInGroup(tool); });
}

std::vector<unsigned> ANOKGroup::getListOfTools() const
{
    // Groups with tools 1, 2 and 2, 3 give 1, 2, 3.
    std::vector<unsigned> tools;
    for (const GroupOfTools* group : itsGroupOfTools)
        if (group)
            for (unsigned tool : group->getListOfTools())
                if (std::find(tools.begin(), tools.end(), tool) == tools.end())
                    tools.push_back(tool);
    return tools;
}

void ANOKGroup::serializeLinks(Serializer& s)
{
    for (GroupOfTools* group : itsGroupOfTools)
        s.writeLink("itsGroupOfTools", group);
}

bool ANOKGroup::unserializeSetLink(const std::string& roleName, const std::string&, Serializable* object)
{
    if (roleName != "itsGroupOfTools")
        return false;
    // An object of another class becomes a null entry, which the tool queries skip.
    itsGroupOfTools.push_back(dynamic_cast<GroupOfTools*>(object));
    return true;
}
