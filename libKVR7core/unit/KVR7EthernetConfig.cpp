/*
 * Copies, compares, finds, replaces and serializes the network records of the controller. The list
 * owns its records; pointers handed out are borrowed and end with the record. Calls that create or
 * add a record for a network first remove its older ones, while those used for unserializing only
 * append, since the network is not known yet. Lookups take the first match, so order matters when
 * a network has several records.
 */
#include "KVR7EthernetConfig.h"

#include "Serializer.h"
#include "SpecificEthParamWifi.h"

#include <algorithm>

namespace
{
const char* const kFile = "KVR7EthernetConfig";

// Wired networks: an inactive record counts as a missing one.
bool sameWiredNetwork(const SpecificEthParam* a, const SpecificEthParam* b)
{
    if (a && b)
        return *a == *b;
    // Here b is missing: an inactive a equals it, an active one does not.
    if (a)
        return !a->getBActive();
    if (b)
        return !b->getBActive();
    return true;
}
} // namespace

KVR7EthernetConfig::KVR7EthernetConfig() = default;

// Loggable is a virtual base, so this class has to initialize it itself. The body then assigns
// onto an empty list.
KVR7EthernetConfig::KVR7EthernetConfig(const KVR7EthernetConfig& other)
    : Loggable(other), SerializableCompatiblePersistentItem(other)
{
    *this = other;
}

KVR7EthernetConfig::~KVR7EthernetConfig() = default;

KVR7EthernetConfig& KVR7EthernetConfig::operator=(const KVR7EthernetConfig& other)
{
    // Without this test the clear below would empty the source as well.
    if (this == &other)
        return *this;
    clearItsSpecificEthParam();
    itsGeneralEthParam = other.itsGeneralEthParam;
    // Cloning in list order lets both configurations find the same first record of a network,
    // while each owns its own objects.
    for (const auto& record : other.itsSpecificEthParam)
        itsSpecificEthParam.emplace_back(record->clone());
    return *this;
}

// Compares the general parameters and the first record of networks ETH0, ETH1 and Wi-Fi; the order
// of the list and further records do not count.
bool KVR7EthernetConfig::operator==(const KVR7EthernetConfig& other) const
{
    if (itsGeneralEthParam != other.itsGeneralEthParam)
        return false;
    for (std::int32_t network : {SpecificEthParam::NTWK_ETH0, SpecificEthParam::NTWK_ETH1})
        if (!sameWiredNetwork(firstOfNetwork(network), other.firstOfNetwork(network)))
            return false;
    // Wi-Fi is stricter than the wired networks: a record on one side only makes the
    // configurations differ, even if it is inactive.
    const SpecificEthParamWifi* mine = getItsSpecificEthParamWifi(SpecificEthParam::NTWK_WIFI);
    const SpecificEthParamWifi* theirs = other.getItsSpecificEthParamWifi(SpecificEthParam::NTWK_WIFI);
    if (mine && theirs)
        return *mine == *theirs;
    return !mine && !theirs;
}

std::vector<SpecificEthParam*> KVR7EthernetConfig::getItsSpecificEthParam() const
{
    std::vector<SpecificEthParam*> records;
    for (const auto& record : itsSpecificEthParam)
        records.push_back(record.get());
    return records;
}

SpecificEthParam* KVR7EthernetConfig::firstOfNetwork(std::int32_t networkId) const
{
    for (const auto& record : itsSpecificEthParam)
        if (record->getTNetworkId() == networkId)
            return record.get();
    return nullptr;
}

// A supported network without a record gives null silently. A warning marks a network that is
// known but not offered here, an error an unknown number.
SpecificEthParam* KVR7EthernetConfig::getItsSpecificEthParam(std::int32_t networkId) const
{
    switch (networkId)
    {
    case SpecificEthParam::NTWK_ETH0:
    case SpecificEthParam::NTWK_ETH1:
    case SpecificEthParam::NTWK_WIFI:
        return firstOfNetwork(networkId);
    case SpecificEthParam::NTWK_TSEC0_FRONT_PANEL:
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "getItsSpecificEthParam",
                    "Network NTWK_TSEC0_FRONT_PANEL is not available in KVR7EthernetConfig");
        return nullptr;
    case SpecificEthParam::NTWK_TSEC1:
        KVR7_LOG_AT(*this, Loggable::WARNING, kFile, "getItsSpecificEthParam",
                    "Network NTWK_TSEC1 is not available in KVR7EthernetConfig");
        return nullptr;
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "getItsSpecificEthParam",
                    "Network " << networkId << " is unknown");
        return nullptr;
    }
}

SpecificEthParamWifi* KVR7EthernetConfig::getItsSpecificEthParamWifi(std::int32_t networkId) const
{
    SpecificEthParam* record = getItsSpecificEthParam(networkId);
    if (!record)
        return nullptr;
    // The cast goes by the real type of the object, not by its network: a plain record stored
    // under NTWK_WIFI gives null and an error.
    auto* wifi = dynamic_cast<SpecificEthParamWifi*>(record);
    if (!wifi)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "getItsSpecificEthParamWifi",
                    "Network " << networkId << " is not a Wifi configuration");
    return wifi;
}

// Takes ownership of the record and returns the same pointer for use. Growth of the list moves
// only the owning pointers, so records handed out before stay where they are.
SpecificEthParam* KVR7EthernetConfig::append(SpecificEthParam* record)
{
    itsSpecificEthParam.emplace_back(record);
    return record;
}

SpecificEthParam* KVR7EthernetConfig::newItsSpecificEthParam()
{
    return append(new SpecificEthParam());
}

SpecificEthParamWifi* KVR7EthernetConfig::newItsSpecificEthParamWifi()
{
    auto* record = new SpecificEthParamWifi();
    append(record);
    return record;
}

void KVR7EthernetConfig::deleteEveryRecordOf(std::int32_t networkId)
{
    // A list read from a document may hold several records of a network; an
    // older one left in front would hide the new record from every lookup.
    itsSpecificEthParam.erase(std::remove_if(itsSpecificEthParam.begin(), itsSpecificEthParam.end(),
                                             [networkId](const std::unique_ptr<SpecificEthParam>& held)
                                             { return held->getTNetworkId() == networkId; }),
                              itsSpecificEthParam.end());
}

SpecificEthParam* KVR7EthernetConfig::newItsSpecificEthParam(std::int32_t networkId)
{
    deleteEveryRecordOf(networkId);
    return append(new SpecificEthParam(networkId));
}

SpecificEthParamWifi* KVR7EthernetConfig::newItsSpecificEthParamWifi(std::int32_t networkId)
{
    deleteEveryRecordOf(networkId);
    auto* record = new SpecificEthParamWifi(networkId);
    append(record);
    return record;
}

SpecificEthParam* KVR7EthernetConfig::addItsSpecificEthParam(const SpecificEthParam& record)
{
    // Cloned before the former record of the network goes: the source may be that record.
    SpecificEthParam* copy = record.clone();
    deleteEveryRecordOf(copy->getTNetworkId());
    return append(copy);
}

void KVR7EthernetConfig::addItsSpecificEthParamWifi(const SpecificEthParamWifi& record)
{
    addItsSpecificEthParam(record);
}

// Matches by address, not by content; after a deletion the caller's pointer dangles.
void KVR7EthernetConfig::deleteItsSpecificEthParam(SpecificEthParam* record)
{
    auto it = std::find_if(itsSpecificEthParam.begin(), itsSpecificEthParam.end(),
                           [record](const std::unique_ptr<SpecificEthParam>& held)
                           { return held.get() == record; });
    if (it != itsSpecificEthParam.end())
        itsSpecificEthParam.erase(it);
}

// Removes only the first record of the network and does nothing when there is none. It searches
// directly, so numbers the public lookup refuses are accepted without a log.
void KVR7EthernetConfig::deleteItsSpecificEthParam(std::int32_t networkId)
{
    if (SpecificEthParam* record = firstOfNetwork(networkId))
        deleteItsSpecificEthParam(record);
}

void KVR7EthernetConfig::serializeRelations(Serializer& s)
{
    s.writeRelation("itsGeneralEthParam", &itsGeneralEthParam);
    std::vector<Serializable*> records;
    for (const auto& record : itsSpecificEthParam)
        records.push_back(record.get());
    s.writeRelationArray("itsSpecificEthParam", records);
}

// Supplies the object to read into, chosen by role and class name; the role names must match those
// written by serializeRelations. The general parameters are filled in place, while a network
// record is first appended with its defaults. An unknown pair gives null.
Serializable* KVR7EthernetConfig::unserializeGetCompositionPointer(const std::string& roleName,
                                                                   const std::string& className, int,
                                                                   bool& created)
{
    // Stays false for new records too: the configuration owns whatever it returns.
    created = false;
    if (roleName == "itsGeneralEthParam" && className == "GeneralEthParam")
        return &itsGeneralEthParam;
    if (roleName == "itsSpecificEthParam" && className == "SpecificEthParam")
        return newItsSpecificEthParam();
    if (roleName == "itsSpecificEthParam" && className == "SpecificEthParamWifi")
        return newItsSpecificEthParamWifi();
    return nullptr;
}
