#include "PsetList.h"

#include "LinkIdent.h"
#include "PersistenceReport.h"
#include "PersistenceSupport.h"
#include "Serializer.h"

#include <algorithm>

PsetList::PsetList(const PsetList& other) : PsetList()
{
    *this = other;
}

PsetList& PsetList::operator=(const PsetList& other)
{
    if (this == &other)
        return *this;
    deleteAllItsPsetInfo();
    for (const auto& info : other.itsPsetInfo)
        *newItsPsetInfo() = *info;
    return *this;
}

bool PsetList::operator==(const PsetList& other) const
{
    if (itsPsetInfo.size() != other.itsPsetInfo.size())
        return false;
    auto holds = [](const PsetInfoList& list, const PsetInfo& wanted)
    { return std::any_of(list.begin(), list.end(), [&](const auto& info) { return *info == wanted; }); };
    for (const auto& info : itsPsetInfo)
        if (!holds(other.itsPsetInfo, *info))
            return false;
    for (const auto& info : other.itsPsetInfo)
        if (!holds(itsPsetInfo, *info))
            return false;
    return true;
}

void PsetList::addItsPsetInfo(PsetInfo* info)
{
    if (info)
        itsPsetInfo.emplace_back(info);
}

PsetInfo* PsetList::newItsPsetInfo()
{
    itsPsetInfo.push_back(std::make_unique<PsetInfo>());
    return itsPsetInfo.back().get();
}

void PsetList::deleteItsPsetInfo(PsetInfo* info)
{
    auto it = std::find_if(itsPsetInfo.begin(), itsPsetInfo.end(),
                           [info](const auto& entry) { return entry.get() == info; });
    if (it != itsPsetInfo.end())
        itsPsetInfo.erase(it);
}

void PsetList::newLink(const std::string&, const std::string& roleName)
{
    if (roleName == "itsPsetInfo")
        newItsPsetInfo();
}

int PsetList::Store(PersistenceSupport& support)
{
    if (support.beginStore(this) == -1)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "PsetList", "Store", " Cannot open the file");
        return -1;
    }
    if (!itsPsetInfo.empty())
    {
        support.newBlock("itsPsetInfo");
        // An entry already written under this root is not written again.
        for (const auto& info : itsPsetInfo)
            support.storeLinkedObject(info.get());
        support.closeNewBlock();
    }
    return reportStoreEnd(*this, support.endStore(this), "PsetList", "Store");
}

int PsetList::Load(PersistenceSupport& support, int mode)
{
    if (mode >= 2)
        return 0;
    lastLoadComplete = false;
    // First pass: the support empties the list and makes one entry per element block.
    int rc = support.loadRootObject(this, 0);
    if (reportLoadFailure(*this, rc, "PsetList", "Load"))
        return rc;
    support.endLoad(this, mode == 1 ? 0 : 1);

    rc = support.loadRootObject(this, 1);
    if (reportLoadFailure(*this, rc, "PsetList", "Load"))
        return rc;
    std::size_t read = 0;
    if (support.openBlock("itsPsetInfo"))
    {
        // Entries the walk does not reach keep their defaults.
        for (const auto& info : itsPsetInfo)
        {
            if (!support.nextChild())
                break;
            const int ident = support.getCurrentIdent();
            if (support.getLinkIdentByIdent(ident))
                break;
            if (info->Load(support, 1) == 0)
                ++read;
            support.newLinkIdentWithIdent(ident, info.get());
        }
        support.closeBlock();
    }
    support.endLoad(this, 0);
    lastLoadComplete = read == itsPsetInfo.size();
    return 0;
}

void PsetList::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> parts;
    for (const auto& info : itsPsetInfo)
        parts.push_back(info.get());
    s.writeRelationArray("itsPsetInfo", parts);
}

Serializable* PsetList::unserializeGetCompositionPointer(const std::string& roleName,
                                                         const std::string& className, int, bool& created)
{
    created = false;
    if (roleName == "itsPsetInfo" && className == "PsetInfo")
        return newItsPsetInfo();
    return nullptr;
}
