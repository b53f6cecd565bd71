#pragma once

#include "GroupOfTools.h"
#include "Serializable.h"

#include <vector>

// Links to groups of tools of the same cycle (not owned) that an action on
// NOK concerns.
class ANOKGroup : public Serializable
{
public:
    ANOKGroup() = default;
    // A copy holds no links: the cycle re-links it to its own groups.
    ANOKGroup(const ANOKGroup&) : ANOKGroup() {}
    ANOKGroup& operator=(const ANOKGroup& other);
    ~ANOKGroup() override = default;

    std::string getClassName() const override { return "ANOKGroup"; }
    void resetAttributes() override { itsGroupOfTools.clear(); }
    void serializeLinks(Serializer& serializer) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    // Same count, and every linked group has an equal one among the other's links.
    bool operator==(const ANOKGroup& other) const;
    bool operator!=(const ANOKGroup& other) const { return !(*this == other); }

    const std::vector<GroupOfTools*>& getItsGroupOfTools() const { return itsGroupOfTools; }
    void addItsGroupOfTools(GroupOfTools* group) { itsGroupOfTools.push_back(group); }
    void removeItsGroupOfTools(GroupOfTools* group);
    bool isToolInGroup(unsigned tool) const;
    // The tools of the linked groups, each once, in link order.
    std::vector<unsigned> getListOfTools() const;

private:
    std::vector<GroupOfTools*> itsGroupOfTools;
};
