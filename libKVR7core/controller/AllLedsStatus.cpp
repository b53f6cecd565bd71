#include "AllLedsStatus.h"

#include "OwnedEntries.h"
#include "Serializer.h"

#include <vector>

AllLedsStatus& AllLedsStatus::operator=(const AllLedsStatus& other)
{
    if (this == &other)
        return *this;
    cleanUpRelations();
    for (const auto& entry : other.itsLedStatus)
    {
        auto* copy = new LedStatus(*entry.second);
        addItsLedStatus(copy->getTLed(), copy);
    }
    return *this;
}

bool AllLedsStatus::operator==(const AllLedsStatus& other) const
{
    if (itsLedStatus.size() != other.itsLedStatus.size())
        return false;
    for (const auto& entry : itsLedStatus)
    {
        const LedStatus* there = other.getItsLedStatus(entry.second->getTLed());
        if (there == nullptr || *there != *entry.second)
            return false;
    }
    return true;
}

LedStatus* AllLedsStatus::getItsLedStatus(Enum_LedId id) const
{
    auto found = itsLedStatus.find(id);
    return found == itsLedStatus.end() ? nullptr : found->second.get();
}

void AllLedsStatus::addItsLedStatus(Enum_LedId id, LedStatus* status)
{
    if (status == nullptr)
        return;
    // Before the entries of the same id.
    itsLedStatus.emplace_hint(itsLedStatus.lower_bound(id), id, std::unique_ptr<LedStatus>(status));
}

void AllLedsStatus::removeItsLedStatus(LedStatus* status)
{
    removeEntryHolding(itsLedStatus, status, false);
}

void AllLedsStatus::removeItsLedStatus(Enum_LedId id)
{
    auto found = itsLedStatus.find(id);
    if (found != itsLedStatus.end())
        removeEntryHolding(itsLedStatus, found->second.get(), false);
}

void AllLedsStatus::clearItsLedStatus()
{
    releaseAllEntries(itsLedStatus);
}

void AllLedsStatus::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> statuses;
    statuses.reserve(itsLedStatus.size());
    for (const auto& entry : itsLedStatus)
        statuses.push_back(entry.second.get());
    s.writeRelationArray("itsLedStatus", statuses);
}

Serializable* AllLedsStatus::unserializeGetCompositionPointer(const std::string& roleName, const std::string&,
                                                              int, bool& created)
{
    if (roleName != "itsLedStatus")
        return nullptr;
    created = true;
    return new LedStatus();
}

bool AllLedsStatus::unserializeFillMap(const std::string& roleName, Serializable* object)
{
    if (roleName != "itsLedStatus")
        return false;
    // Handed over: filed, or destroyed when it is not a status.
    if (auto* status = dynamic_cast<LedStatus*>(object))
        addItsLedStatus(status->getTLed(), status);
    else
        delete object;
    return true;
}
