#pragma once

#include "PersistentItem.h"
#include "Serializable.h"

#include <string>

// The table-of-contents entry of one PSet: its number and its description.
class PsetInfo : public PersistentItem, public Serializable
{
public:
    PsetInfo() = default;
    PsetInfo(const PsetInfo& other) = default;
    PsetInfo& operator=(const PsetInfo& other) = default;
    ~PsetInfo() override = default;

    bool operator==(const PsetInfo& other) const
    {
        return iId == other.iId && sDescription == other.sDescription;
    }
    bool operator!=(const PsetInfo& other) const { return !(*this == other); }

    int getIId() const { return iId; }
    void setIId(int id) { iId = id; }
    // The number of the PSet the entry describes.
    int getPsetNumber() const { return iId; }
    std::string getSDescription() const { return sDescription; }
    void setSDescription(const std::string& description) { sDescription = description; }

    // Mode 0 as the root of the support's document, 1 as a part of an object
    // being loaded, 2 and above nothing.
    int Load(PersistenceSupport& support, int mode) override;
    int Store(PersistenceSupport& support) override;
    void cleanUpRelations() override {}
    std::string getPersistentClassName() const override { return "PsetInfo"; }
    void newLink(const std::string&, const std::string&) override {}

    std::string getClassName() const override { return "PsetInfo"; }
    void resetAttributes() override { *this = PsetInfo(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

private:
    int iId = 0;
    std::string sDescription;
};
