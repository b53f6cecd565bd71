#pragma once

#include "Loggable.h"
#include "PersistentItem.h"

#include <string>

// The limits of a tightening controller, in document order. -1 means unset.
#define OVIK_CHARACTERISTICS_LIMITS(X)                                                                       \
    X(ControllerType)                                                                                        \
    X(ZunoModel)                                                                                             \
    X(ZunoVersion)                                                                                           \
    X(NbMaxResults)                                                                                          \
    X(NbMaxResultsAP)                                                                                        \
    X(NbMaxCurve)                                                                                            \
    X(NbMaxPsetVersions)                                                                                     \
    X(NbMaxGeoLocBoxPosition)                                                                                \
    X(NbMaxGeoLocPosition)                                                                                   \
    X(NbMaxGeoLocPositionLoaded)                                                                             \
    X(NbMaxGeoLocPositionVersion)                                                                            \
    X(MaxNbOfEvents)                                                                                         \
    X(NbMaxSpindle)                                                                                          \
    X(NbMaxTU)                                                                                               \
    X(NbMaxBTTU)                                                                                             \
    X(NbMaxBTTUInternalAP)                                                                                   \
    X(NbMaxBTTUStationMixed)                                                                                 \
    X(NbMaxTotalTU)                                                                                          \
    X(NbMaxPset)                                                                                             \
    X(NbMaxPsetForOvikTU)                                                                                    \
    X(NbMaxPsetLoaded)                                                                                       \
    X(NbMaxStep)                                                                                             \
    X(NbMaxAAForBTTU)                                                                                        \
    X(NbMaxAAForCabledTU)                                                                                    \
    X(NbMaxAAForOvikTU)                                                                                      \
    X(NbMaxAP)                                                                                               \
    X(NbMaxAPForOvikTU)                                                                                      \
    X(NbMaxAPLoaded)                                                                                         \
    X(NbMaxBatchCount)                                                                                       \
    X(NbMaxSynchronousWorkgroupTools)                                                                        \
    X(NbMaxDrivesPerPowerbox)                                                                                \
    X(NbMaxDrives)                                                                                           \
    X(NbMaxPowerbox)                                                                                         \
    X(NbInternalInput)                                                                                       \
    X(NbInternalOutput)                                                                                      \
    X(NbMaxWirelessAccessories)                                                                              \
    X(MaxPavorConfig)                                                                                        \
    X(MaxSynchronousWorkgroupPavorConfig)                                                                    \
    X(OpenProtocolV2Level)

// The capability record of a tightening controller, read from a
// characteristics document ("ui" keys, one line each). Holds data only.
class Characteristics : public PersistentItem, public virtual Loggable
{
public:
    Characteristics();
    ~Characteristics() override = default;
    Characteristics(const Characteristics& other) = default;
    Characteristics& operator=(const Characteristics& other) = default;

    bool operator==(const Characteristics& other) const;
    bool operator!=(const Characteristics& other) const { return !(*this == other); }

    // Mode 1 reads the attributes, 0 the attributes then the (empty) relation
    // pass, 2 the relation pass only. 0, or -1, -2, -5 from the support.
    int Load(PersistenceSupport& support, int mode) override;
    // Every attribute by its key; absent keys keep their defaults; upper bounds applied.
    void LoadAttributes(PersistenceSupport& support);
    // 0, or -1, -3, -4 from the support.
    int Store(PersistenceSupport& support) override;
    void StoreAttributes(PersistenceSupport& support);
    void resetToDefaults();

    void cleanUpRelations() override {}
    std::string getPersistentClassName() const override { return "Characteristics"; }
    void newLink(const std::string&, const std::string&) override {}

#define OVIK_CHARACTERISTICS_ACCESSORS(name)                                                                 \
    int getUi##name() const                                                                                  \
    {                                                                                                        \
        return ui##name;                                                                                     \
    }                                                                                                        \
    void setUi##name(int value)                                                                              \
    {                                                                                                        \
        ui##name = value;                                                                                    \
    }
    OVIK_CHARACTERISTICS_LIMITS(OVIK_CHARACTERISTICS_ACCESSORS)
#undef OVIK_CHARACTERISTICS_ACCESSORS

private:
#define OVIK_CHARACTERISTICS_MEMBER(name) int ui##name = -1;
    OVIK_CHARACTERISTICS_LIMITS(OVIK_CHARACTERISTICS_MEMBER)
#undef OVIK_CHARACTERISTICS_MEMBER

    struct Limit
    {
        const char* key;
        int Characteristics::*member;
    };
    static const Limit kLimits[];
};
