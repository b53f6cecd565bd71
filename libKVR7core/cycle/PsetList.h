#pragma once

#include "PersistentItem.h"
#include "PsetInfo.h"
#include "Serializable.h"

#include <memory>
#include <string>
#include <vector>

// The table of contents of a set of PSets: one owned PsetInfo per PSet, in order.
class PsetList : public PersistentItem, public Serializable
{
public:
    using PsetInfoList = std::vector<std::unique_ptr<PsetInfo>>;

    PsetList() = default;
    PsetList(const PsetList& other);
    PsetList& operator=(const PsetList& other);
    ~PsetList() override = default;

    // Same count, and every entry of each list has an equal entry in the other, in any order.
    bool operator==(const PsetList& other) const;
    bool operator!=(const PsetList& other) const { return !(*this == other); }

    // The entries in list order.
    const PsetInfoList& getItsPsetInfo() const { return itsPsetInfo; }
    // The list owns the entry from then on; null is ignored.
    void addItsPsetInfo(PsetInfo* info);
    PsetInfo* newItsPsetInfo();
    void deleteItsPsetInfo(PsetInfo* info);
    void deleteAllItsPsetInfo() { itsPsetInfo.clear(); }

    int Load(PersistenceSupport& support, int mode) override;
    // Whether the last Load read every entry its document holds; false after
    // a failed load, or when entries kept their defaults.
    bool wasLastLoadComplete() const { return lastLoadComplete; }
    int Store(PersistenceSupport& support) override;
    void cleanUpRelations() override { deleteAllItsPsetInfo(); }
    std::string getPersistentClassName() const override { return "PsetList"; }
    // Every element line of the role becomes a new default entry.
    void newLink(const std::string& className, const std::string& roleName) override;

    std::string getClassName() const override { return "PsetList"; }
    void resetAttributes() override { deleteAllItsPsetInfo(); }
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

private:
    PsetInfoList itsPsetInfo;
    bool lastLoadComplete = true;
};
