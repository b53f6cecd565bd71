/*
 * Owns ANOK groups and answers tool questions across all of them. Groups are made through
 * newItsANOKGroup, both when copying and when reading, while their links point to groups of tools
 * outside the list. Before a group of tools goes away, removeGroupOfTools unlinks it from the
 * groups here.
 */
#include "ANOKGroupList.h"

#include "CollectionEquality.h"
#include "Serializer.h"

#include <algorithm>

ANOKGroupList& ANOKGroupList::operator=(const ANOKGroupList& other)
{
    if (this == &other)
        return *this;
    deleteAllItsANOKGroup();
    // Assigning a group copies no links, so three linked groups become three empty ones, to be
    // linked afterwards.
    for (const auto& group : other.itsANOKGroup)
        *newItsANOKGroup() = *group;
    return *this;
}

bool ANOKGroupList::operator==(const ANOKGroupList& other) const
{
    return this == &other || compareCollections(itsANOKGroup, other.itsANOKGroup, false);
}

ANOKGroup* ANOKGroupList::newItsANOKGroup()
{
    itsANOKGroup.push_back(std::make_unique<ANOKGroup>());
    return itsANOKGroup.back().get();
}

void ANOKGroupList::deleteItsANOKGroup(ANOKGroup* group)
{
    // Matched by address, not by content; erasing the entry destroys the group, so the caller's
    // pointer must not be used afterwards.
    auto it = std::find_if(itsANOKGroup.begin(), itsANOKGroup.end(),
                           [group](const auto& entry) { return entry.get() == group; });
    if (it != itsANOKGroup.end())
        itsANOKGroup.erase(it);
}

void ANOKGroupList::removeGroupOfTools(GroupOfTools* group)
{
    for (const auto& anokGroup : itsANOKGroup)
        anokGroup->removeItsGroupOfTools(group);
}

bool ANOKGroupList::isToolInANOKGroup(unsigned tool) const
{
    return std::any_of(itsANOKGroup.begin(), itsANOKGroup.end(),
                       [tool](const auto& group) { return group->isToolInGroup(tool); });
}

std::vector<unsigned> ANOKGroupList::getToolsOfANOKGroups(unsigned tool) const
{
    // Union over the groups that contain the tool: for tool 2, groups (1, 2), (2, 3) and (4, 5)
    // give 1, 2, 3. A tool in no group gives an empty list.
    std::vector<unsigned> tools;
    for (const auto& group : itsANOKGroup)
        if (group->isToolInGroup(tool))
            for (unsigned t : group->getListOfTools())
                if (std::find(tools.begin(), tools.end(), t) == tools.end())
                    tools.push_back(t);
    return tools;
}

void ANOKGroupList::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> groups;
    for (const auto& group : itsANOKGroup)
        groups.push_back(group.get());
    s.writeRelationArray("itsANOKGroup", groups);
}

Serializable* ANOKGroupList::unserializeGetCompositionPointer(const std::string& roleName,
                                                              const std::string& className, int,
                                                              bool& created)
{
    created = false;
    if (roleName == "itsANOKGroup" && className == "ANOKGroup")
        return newItsANOKGroup();
    return nullptr;
}
