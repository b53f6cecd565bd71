#pragma once

#include "Characteristics.h"
#include "GenericSingleton.h"
#include "IControllerCharacteristicsListeners.h"

#include <string>

// The limits that the interface answers from the merged characteristics
// (uiNbMaxStep aside, which has its own getter below).
#define OVIK_CONTROLLER_CHARACTERISTICS_LIMITS(X)                                                            \
    X(ControllerType)                                                                                        \
    X(ZunoModel)                                                                                             \
    X(ZunoVersion)                                                                                           \
    X(MaxNbOfEvents)                                                                                         \
    X(MaxPavorConfig)                                                                                        \
    X(MaxSynchronousWorkgroupPavorConfig)                                                                    \
    X(NbInternalInput)                                                                                       \
    X(NbInternalOutput)                                                                                      \
    X(NbMaxAP)                                                                                               \
    X(NbMaxAPLoaded)                                                                                         \
    X(NbMaxBatchCount)                                                                                       \
    X(NbMaxCurve)                                                                                            \
    X(NbMaxDrives)                                                                                           \
    X(NbMaxDrivesPerPowerbox)                                                                                \
    X(NbMaxGeoLocPosition)                                                                                   \
    X(NbMaxGeoLocPositionLoaded)                                                                             \
    X(NbMaxGeoLocPositionVersion)                                                                            \
    X(NbMaxPowerbox)                                                                                         \
    X(NbMaxPset)                                                                                             \
    X(NbMaxPsetLoaded)                                                                                       \
    X(NbMaxPsetVersions)                                                                                     \
    X(NbMaxResults)                                                                                          \
    X(NbMaxResultsAP)                                                                                        \
    X(NbMaxSpindle)                                                                                          \
    X(NbMaxSynchronousWorkgroupTools)                                                                        \
    X(OpenProtocolV2Level)

// The process-wide controller characteristics service, as the model asks it:
// what the controller can do, from the merge of its own characteristics and
// those of a removable module. Its instance is the first
// ControllerCharacteristics constructed, or null. The three publishers keep
// their listener lists under their own locks.
class IControllerCharacteristics : public ISubscriptionForControllerCharacteristics,
                                   public ISubscriptionForSynchronousWorkgroupPrimaryAuthorizationChange,
                                   public GenericSingleton<IControllerCharacteristics>,
                                   public ISubscriptionForCurvesCountChange
{
public:
    ~IControllerCharacteristics() override = default;

    using GenericPublisher<ListenerOnControllerCharacteristics>::subscribe;
    using GenericPublisher<ListenerOnControllerCharacteristics>::unsubscribe;
    using GenericPublisher<ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange>::subscribe;
    using GenericPublisher<ListenerOnSynchronousWorkgroupPrimaryAuthorizationChange>::unsubscribe;
    using GenericPublisher<ListenerOnCurvesCountChange>::subscribe;
    using GenericPublisher<ListenerOnCurvesCountChange>::unsubscribe;

    // One name for the three publishers.
    std::string getName() const override = 0;
    virtual std::string getClassName() const = 0;

    // Does nothing.
    virtual void reservedOperation() {}
    // The module's record and the merged one back to their defaults, merged again.
    virtual void resetZunoCharacteristics() = 0;

#define OVIK_CONTROLLER_CHARACTERISTICS_FLAG_GETTER(name) virtual bool getB##name() const = 0;
#define OVIK_CONTROLLER_CHARACTERISTICS_TEXT_GETTER(name) virtual std::string getS##name() const = 0;
#define OVIK_CONTROLLER_CHARACTERISTICS_NO_GETTER(name)
    OVIK_CHARACTERISTICS_ATTRIBUTES(OVIK_CONTROLLER_CHARACTERISTICS_NO_GETTER,
                                    OVIK_CONTROLLER_CHARACTERISTICS_TEXT_GETTER,
                                    OVIK_CONTROLLER_CHARACTERISTICS_FLAG_GETTER,
                                    OVIK_CONTROLLER_CHARACTERISTICS_NO_GETTER)
#undef OVIK_CONTROLLER_CHARACTERISTICS_FLAG_GETTER
#undef OVIK_CONTROLLER_CHARACTERISTICS_TEXT_GETTER
#undef OVIK_CONTROLLER_CHARACTERISTICS_NO_GETTER

#define OVIK_CONTROLLER_CHARACTERISTICS_LIMIT_GETTER(name) virtual int getUi##name() const = 0;
    OVIK_CONTROLLER_CHARACTERISTICS_LIMITS(OVIK_CONTROLLER_CHARACTERISTICS_LIMIT_GETTER)
#undef OVIK_CONTROLLER_CHARACTERISTICS_LIMIT_GETTER

    // Maximum number of steps of a spindle program; an unset maximum answers
    // the step count of a controller without a removable module.
    virtual unsigned int getUiNbMaxStep() const = 0;

    // Read from the controller's own record, not the merged one.
    virtual bool getBIsPowerOverEthernetAvailable() const = 0;
    // Writes the controller's record only; merges nothing.
    virtual void setBIsPowerOverEthernetAvailable(bool value) = 0;

    // Tightening-unit limits of the merged record, computed per kind of station
    // for the connect types 4 and 6.
    virtual int getUiNbMaxBTTU(int iNbCabledTU, bool bInternalAP) const = 0;
    virtual int getUiNbMaxTU(int iNbBTTU) const = 0;
    virtual int getUiNbMaxTotalTU(int iNbCabledTU, int iNbBTTU) const = 0;

    // The merged record as mark-up text with the root block "ConfigFile".
    virtual std::string getSerialization() = 0;

    virtual int getCurrProt() const = 0;
    // Changes nothing; 0.
    virtual int setCurrProt(int iProt) = 0;
    virtual int getReservedFlag() const = 0;
};
