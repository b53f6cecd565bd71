/*
 * Holds what a cycle sets for one spindle as a single value that can be copied, compared,
 * serialized and checked against the spindle's tool. Cycle owns such bundles in a list and looks
 * them up by spindle number, but nothing here keeps that number unique. The fixed parts live
 * inside the object and are reached through getters that return their addresses, so callers change
 * them in place. The one optional part sits behind an owning pointer and is replaced through its
 * setter, which takes a copy.
 */
#pragma once

#include "CalibrationFactorsParameters.h"
#include "CrossThreadPreventionParameters.h"
#include "CurveParameters.h"
#include "EndPSetTime.h"
#include "GyroMonitoringParameters.h"
#include "JogParametersPerSpindle.h"
#include "MeasurementControl.h"
#include "OverallAngleControl.h"
#include "OverallTimeMonitoring.h"
#include "QuenvardParameters.h"
#include "RehitMonitoringParameters.h"
#include "SerializableCompatiblePersistentItem.h"
#include "SocketRelaxationParameters.h"
#include "UniqueIdentifier.h"
#include "Vibration.h"

#include <cstdint>
#include <memory>

class CheckReport;
// A forward declaration is enough for the pointer member, but code that creates, copies or deletes
// the object needs the full class and therefore stands in the source file.
class ReindexTubenutParam;
class ToolParameters;

// Everything a program sets for one of its spindles: the per-spindle records
// held by value, the end-fitting and removable-accessory identifiers, and
// optionally the tube-nut re-indexing parameters, which the bundle alone owns.
class CycleParameterPerSpindle : public SerializableCompatiblePersistentItem
{
public:
    // Defined in the source file, like the destructor, because both may have to destroy the
    // unique_ptr, and that needs the complete ReindexTubenutParam.
    CycleParameterPerSpindle();
    // Written by hand because a unique_ptr cannot be copied. The copy is deep: each bundle ends up
    // with its own re-indexing object.
    CycleParameterPerSpindle(const CycleParameterPerSpindle& other);
    CycleParameterPerSpindle& operator=(const CycleParameterPerSpindle& other);
    ~CycleParameterPerSpindle() override;

    std::string getClassName() const override { return "CycleParameterPerSpindle"; }
    // Assigns a newly built bundle, so the two identifiers are reset as well, which
    // initDefaultValue does not do.
    void resetAttributes() override { resetToDefaults(); }
    // The constructor defaults; the re-indexing parameters go.
    void resetToDefaults() { *this = CycleParameterPerSpindle(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void serializeLinks(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    // The bundle keeps ownership of the object returned, even when created comes back true.
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    // The functional defaults of every record; the identifiers stay.
    void initDefaultValue();
    // The spindle number counts too: two bundles with the same settings, one for spindle 1 and one
    // for spindle 2, are not equal.
    bool operator==(const CycleParameterPerSpindle& other) const;
    bool operator!=(const CycleParameterPerSpindle& other) const { return !(*this == other); }
    // The records' checks in a fixed order, and rehit excluding cross-thread
    // prevention; 0x2000 without a tool.
    int check(const ToolParameters* tool, CheckReport* report, bool reportAll) const;

    std::uint32_t getUiSpindleNumber() const { return uiSpindleNumber; }
    void setUiSpindleNumber(std::uint32_t v) { uiSpindleNumber = v; }
    std::int32_t getTExternalStopPset() const { return tExternalStopPset; }
    void setTExternalStopPset(std::int32_t v) { tExternalStopPset = v; }
    bool getBEnableEndFitting() const { return bEnableEndFitting; }
    void setBEnableEndFitting(bool v) { bEnableEndFitting = v; }
    // Reads the flag alone; whether itsEndFittingGuid holds an identifier plays no part.
    bool isEndFittingEnabled() const { return bEnableEndFitting; }
    // Forwarded from the gyro record, so there is no second copy of the flag to keep in step.
    bool isECompassEnabled() const { return itsGyroMonitoringParameters.getBECompassEnabled(); }
    bool isOverallAngleModeTwo() const { return itsOverallAngleControl.getOverallAngleMode() == 2; }

    // Never null.
#define OVIK_BUNDLE_PART(type, role, cap)                                                                    \
    type* get##cap()                                                                                         \
    {                                                                                                        \
        return &role;                                                                                        \
    }                                                                                                        \
    const type* get##cap() const                                                                             \
    {                                                                                                        \
        return &role;                                                                                        \
    }
    // Each use expands to a const and a non-const getter for one part held by value. The address
    // stays valid as long as the bundle lives, and an assignment to the bundle changes the content
    // behind it, not the address.
    OVIK_BUNDLE_PART(CalibrationFactorsParameters, itsCalibrationFactorsParameters,
                     ItsCalibrationFactorsParameters)
    OVIK_BUNDLE_PART(CrossThreadPreventionParameters, itsCrossThreadPreventionParameters,
                     ItsCrossThreadPreventionParameters)
    OVIK_BUNDLE_PART(CurveParameters, itsCurveParameters, ItsCurveParameters)
    OVIK_BUNDLE_PART(UniqueIdentifier, itsEndFittingGuid, ItsEndFittingGuid)
    OVIK_BUNDLE_PART(EndPSetTime, itsEndPSetTime, ItsEndPSetTime)
    OVIK_BUNDLE_PART(QuenvardParameters, itsQuenvardParameters, ItsQuenvardParameters)
    OVIK_BUNDLE_PART(GyroMonitoringParameters, itsGyroMonitoringParameters, ItsGyroMonitoringParameters)
    OVIK_BUNDLE_PART(JogParametersPerSpindle, itsJogParametersPerSpindle, ItsJogParametersPerSpindle)
    OVIK_BUNDLE_PART(MeasurementControl, itsMeasurementControl, ItsMeasurementControl)
    OVIK_BUNDLE_PART(OverallAngleControl, itsOverallAngleControl, ItsOverallAngleControl)
    OVIK_BUNDLE_PART(OverallTimeMonitoring, itsOverallTimeMonitoring, ItsOverallTimeMonitoring)
    OVIK_BUNDLE_PART(RehitMonitoringParameters, itsRehitMonitoringParameters, ItsRehitMonitoringParameters)
    OVIK_BUNDLE_PART(UniqueIdentifier, itsRemovableAccessoryGuid, ItsRemovableAccessoryGuid)
    OVIK_BUNDLE_PART(SocketRelaxationParameters, itsSocketRelaxationParameters, ItsSocketRelaxationParameters)
    OVIK_BUNDLE_PART(Vibration, itsVibration, ItsVibration)
#undef OVIK_BUNDLE_PART

    // Null when absent.
    ReindexTubenutParam* getItsReindexTubenutParam()
    {
        // The pointer ends with the part: the setter, initDefaultValue and an assignment from a
        // bundle without the part all delete the object.
        return itsReindexTubenutParam.get();
    }
    // A unique_ptr does not pass its own constness on to its object, so this overload adds the
    // const that keeps a const bundle read-only.
    const ReindexTubenutParam* getItsReindexTubenutParam() const
    {
        return itsReindexTubenutParam.get();
    }
    // Holds a copy of p (the caller keeps p); null removes the part.
    void setItsReindexTubenutParam(const ReindexTubenutParam* p);

private:
    // Signed, unlike the spindle number, because initDefaultValue stores -1 here.
    std::int32_t tExternalStopPset = 0;
    std::uint32_t uiSpindleNumber = 0;
    bool bEnableEndFitting = false;

    // A part added to this group also needs its line in the assignment, the comparison, the
    // relations written and the role table; the compiler reports none of these when missing.
    CalibrationFactorsParameters itsCalibrationFactorsParameters;
    CrossThreadPreventionParameters itsCrossThreadPreventionParameters;
    CurveParameters itsCurveParameters;
    UniqueIdentifier itsEndFittingGuid;
    EndPSetTime itsEndPSetTime;
    QuenvardParameters itsQuenvardParameters;
    GyroMonitoringParameters itsGyroMonitoringParameters;
    JogParametersPerSpindle itsJogParametersPerSpindle;
    MeasurementControl itsMeasurementControl;
    OverallAngleControl itsOverallAngleControl;
    OverallTimeMonitoring itsOverallTimeMonitoring;
    RehitMonitoringParameters itsRehitMonitoringParameters;
    UniqueIdentifier itsRemovableAccessoryGuid;
    SocketRelaxationParameters itsSocketRelaxationParameters;
    Vibration itsVibration;
    // Null says that the bundle has no re-indexing parameters, which the comparison keeps apart
    // from a part that holds default values.
    std::unique_ptr<ReindexTubenutParam> itsReindexTubenutParam;
};
