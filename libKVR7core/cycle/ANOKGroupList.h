/*
 * Holds ANOK groups by unique_ptr, so a group lives until it is deleted or the list is reset,
 * assigned to or destroyed. Callers get plain pointers to work with, not to delete.
 */
#pragma once

#include "ANOKGroup.h"
#include "Serializable.h"

#include <memory>
#include <vector>

// The owned ANOK groups of an action-on-NOK step.
class ANOKGroupList : public Serializable
{
public:
    using GroupList = std::vector<std::unique_ptr<ANOKGroup>>;

    ANOKGroupList() = default;
    // Starts empty, then shares the assignment's code, so both ways of copying drop the links
    // alike.
    ANOKGroupList(const ANOKGroupList& other) : ANOKGroupList() { *this = other; }
    // The copied groups hold no links.
    ANOKGroupList& operator=(const ANOKGroupList& other);
    ~ANOKGroupList() override = default;

    std::string getClassName() const override { return "ANOKGroupList"; }
    void resetAttributes() override { deleteAllItsANOKGroup(); }
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    bool operator==(const ANOKGroupList& other) const;
    bool operator!=(const ANOKGroupList& other) const { return !(*this == other); }

    const GroupList& getItsANOKGroup() const { return itsANOKGroup; }
    // The pointer stays valid while more groups are added, since growth moves the unique_ptrs and
    // not the groups.
    ANOKGroup* newItsANOKGroup();
    void deleteItsANOKGroup(ANOKGroup* group);
    void deleteAllItsANOKGroup() { itsANOKGroup.clear(); }
    // No group keeps a link to that group of tools.
    void removeGroupOfTools(GroupOfTools* group);
    bool isToolInANOKGroup(unsigned tool) const;
    // The result includes the tool itself when it is in a group.
    std::vector<unsigned> getToolsOfANOKGroups(unsigned tool) const;

private:
    GroupList itsANOKGroup;
};
