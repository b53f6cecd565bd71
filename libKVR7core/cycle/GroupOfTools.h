#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <string>
#include <vector>

// A named set of tool numbers driven by a cycle.
class GroupOfTools : public SerializableCompatiblePersistentItem
{
public:
    GroupOfTools() = default;
    GroupOfTools(const GroupOfTools& other) = default;
    GroupOfTools& operator=(const GroupOfTools& other) = default;
    ~GroupOfTools() override = default;

    std::string getClassName() const override { return "GroupOfTools"; }
    void resetAttributes() override { *this = GroupOfTools(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    // Same name, and the same numbers in any order (duplicates not counted).
    bool operator==(const GroupOfTools& other) const;
    bool operator!=(const GroupOfTools& other) const { return !(*this == other); }

    std::vector<unsigned> getListOfTools() const { return listOfTools; }
    void setListOfTools(const std::vector<unsigned>& tools) { listOfTools = tools; }
    std::vector<int> getListOfToolsAsInt() const { return {listOfTools.begin(), listOfTools.end()}; }
    bool isToolInGroup(unsigned tool) const;
    std::string getSName() const { return sName; }
    void setSName(const std::string& name) { sName = name; }

private:
    std::vector<unsigned> listOfTools;
    std::string sName;
};
