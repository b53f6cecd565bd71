#pragma once

#include "GeneralEthParam.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SpecificEthParam;
class SpecificEthParamWifi;

// The controller's network configuration: the general parameters and the
// interface records (owned, in insertion order). Lookups give the first
// record of a network.
class KVR7EthernetConfig : public SerializableCompatiblePersistentItem
{
public:
    KVR7EthernetConfig();
    KVR7EthernetConfig(const KVR7EthernetConfig& other);
    KVR7EthernetConfig& operator=(const KVR7EthernetConfig& other);
    ~KVR7EthernetConfig() override;

    std::string getClassName() const override { return "KVR7EthernetConfig"; }
    // Deletes every record; the general parameters stay.
    void resetAttributes() override { clearItsSpecificEthParam(); }
    void reset() { resetAttributes(); }
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    bool operator==(const KVR7EthernetConfig& other) const;
    bool operator!=(const KVR7EthernetConfig& other) const { return !(*this == other); }

    GeneralEthParam* getItsGeneralEthParam() { return &itsGeneralEthParam; }
    const GeneralEthParam& getGeneralEthParam() const { return itsGeneralEthParam; }
    void setItsGeneralEthParam(const GeneralEthParam& general) { itsGeneralEthParam = general; }
    std::string getDefaultGateway() const { return itsGeneralEthParam.getSDefaultGateway(); }

    std::vector<SpecificEthParam*> getItsSpecificEthParam() const;
    // The first record of networks 0, 1 and 5; null, with a log, for the others.
    SpecificEthParam* getItsSpecificEthParam(std::int32_t networkId) const;
    // That record when it is a Wi-Fi record; else null.
    SpecificEthParamWifi* getItsSpecificEthParamWifi(std::int32_t networkId) const;

    // Without a network: appended with the defaults of no network (4).
    SpecificEthParam* newItsSpecificEthParam();
    SpecificEthParamWifi* newItsSpecificEthParamWifi();
    // For a network: its records are deleted, a record for it appended, so that
    // the lookup finds the new one.
    SpecificEthParam* newItsSpecificEthParam(std::int32_t networkId);
    SpecificEthParamWifi* newItsSpecificEthParamWifi(std::int32_t networkId);
    // Appends a clone of the record in place of every record of its network; the caller keeps its own.
    SpecificEthParam* addItsSpecificEthParam(const SpecificEthParam& record);
    void addItsSpecificEthParamWifi(const SpecificEthParamWifi& record);
    // Deletes the record when it is one of the configuration's; any other is left alone.
    void deleteItsSpecificEthParam(SpecificEthParam* record);
    void deleteItsSpecificEthParam(std::int32_t networkId);
    void clearItsSpecificEthParam() { itsSpecificEthParam.clear(); }

private:
    SpecificEthParam* firstOfNetwork(std::int32_t networkId) const;
    SpecificEthParam* append(SpecificEthParam* record);
    void deleteEveryRecordOf(std::int32_t networkId);

    GeneralEthParam itsGeneralEthParam;
    std::vector<std::unique_ptr<SpecificEthParam>> itsSpecificEthParam;
};
