#pragma once

#include "DriveError.h"
#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"
#include "SpindleActionTrend.h"
#include "ToolError.h"

#include <cstdint>
#include <memory>
#include <string>

class TPMStatus;
class ToolParameters;

// The tool's raw step result: 32-bit words read by position, the trend
// record at words 41 to 58.
struct st_TighteningResult
{
    std::int32_t aiWord[41];
    st_TighteningTrend stTrend;
};

// The six event flags: (index, key, accessor name, raw word).
#define OVIK_SPINDLE_ACTION_FLAGS(X)                                                                         \
    X(1, bCycleLastStep, BCycleLastStep, 6)                                                                  \
    X(2, bCycleStartTorque, BCycleStartTorque, 7)                                                            \
    X(3, bRehit, BRehit, 8)                                                                                  \
    X(4, bRemoveFastenerTorqueLimit, BRemoveFastenerTorqueLimit, 9)                                          \
    X(5, bSlipOff, BSlipOff, 10)                                                                             \
    X(6, bStickSlip, BStickSlip, 11)

// The measured values compared with a tolerance, in write order:
// (index, key, accessor name).
#define OVIK_SPINDLE_ACTION_VALUES(X)                                                                        \
    X(7, rAngleAdditionalSensor, RAngleAdditionalSensor)                                                     \
    X(8, r2ndPartAngle1, R2ndPartAngle1)                                                                     \
    X(9, r2ndPartAngle2, R2ndPartAngle2)                                                                     \
    X(10, rTorqueAdditionalSensor, RTorqueAdditionalSensor)                                                  \
    X(11, rAngle, RAngle)                                                                                    \
    X(12, rCurrent, RCurrent)                                                                                \
    X(13, rMaxTorque, RMaxTorque)                                                                            \
    X(14, rMaxTorqueRate, RMaxTorqueRate)                                                                    \
    X(15, rMeanTorque, RMeanTorque)                                                                          \
    X(16, rMinTorque, RMinTorque)                                                                            \
    X(17, rMinTorqueRate, RMinTorqueRate)                                                                    \
    X(18, rOverallAngle, ROverallAngle)                                                                      \
    X(19, rOverallTime, ROverallTime)                                                                        \
    X(20, rPlasticAngle, RPlasticAngle)                                                                      \
    X(21, rRundownAngle, RRundownAngle)                                                                      \
    X(22, rTime, RTime)                                                                                      \
    X(23, rTorque, RTorque)                                                                                  \
    X(24, rTorqueOffset, RTorqueOffset)                                                                      \
    X(25, rTorqueRate, RTorqueRate)                                                                          \
    X(37, rGyroAngle, RGyroAngle)

// The values written after the enumerations: (index, key, accessor name).
#define OVIK_SPINDLE_ACTION_ZTA_VALUES(X)                                                                    \
    X(32, rSeatingTorque, RSeatingTorque)                                                                    \
    X(33, rZeroTorqueAngle, RZeroTorqueAngle)                                                                \
    X(34, rAngleFromZeroTorqueAngle, RAngleFromZeroTorqueAngle)                                              \
    X(36, rTorqueRateZTA, RTorqueRateZTA)

// The enumerations: (index, key, accessor name, default, strict bounds, default name).
#define OVIK_SPINDLE_ACTION_ENUMS(X)                                                                         \
    X(26, tEnumStepControl, TEnumStepControl, -1, -2, 15, "Enum_CONTROL_UNKNOW")                             \
    X(27, tEnumStepStrategy, TEnumStepStrategy, -1, -2, 12, "Enum_STRATEGY_UNKNOW")                          \
    X(28, tEnumResultType, TEnumResultType, -1, -2, 5, "Enum_RESULTTYPE_UNDEFINED")                          \
    X(29, tEnumStopSource, TEnumStopSource, -1, -2, 37, "Enum_STOP_SOURCE_UNKNOW")                           \
    X(30, tEnumSecondSensorMode, TEnumSecondSensorMode, 0, -1, 3, "SECOND_SENSOR_MODE_NONE")                 \
    X(31, tEnumControlSensor, TEnumControlSensor, 1, -1, 4, "Enum_EMBEDDED_SENSOR")

// What one spindle measured in one step: flags, values, step kinds, trends
// and, when a fault was reported, copies of the tool and drive fault records,
// which it owns. Held by value by its TighteningStepResultBySpindle.
class SpindleActionResult : public SerializableCompatiblePersistentItem
{
public:
    SpindleActionResult() { initAttributes(); }
    SpindleActionResult(const SpindleActionResult& other) : SpindleActionResult() { *this = other; }
    SpindleActionResult& operator=(const SpindleActionResult& other);
    ~SpindleActionResult() override;

    std::string getClassName() const override { return "SpindleActionResult"; }
    void resetAttributes() override { reset(); }
    virtual void reset() { initAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // Every attribute and the trends to their defaults; the fault records deleted.
    void initAttributes();
    bool operator==(const SpindleActionResult& other) const;
    bool operator!=(const SpindleActionResult& other) const { return !(*this == other); }

    // Fills the result from the tool's raw step result: 0, or 32 when an
    // argument is missing (nothing changed) or the step type is undefined.
    int convert(const ToolParameters* toolParameters, const TPMStatus& status,
                const st_TighteningResult* raw);
    static bool isStepWithResult(std::int32_t stepType, std::int32_t stopSource);

    float getAngleOfControlSensor() const;
    float getAngleOfSecondSensor() const;
    // Second sensor minus control sensor in mode 2, else 0.
    float getAngleSensorsDelta() const;
    float getTorqueOfControlSensor() const;
    float getTorqueOfSecondSensor() const;
    float getTorqueSensorsDelta() const;

    bool isAngleMaxOk() const;
    bool isAngleMinOk() const;
    bool isTorqueMaxOk() const;
    bool isTorqueMinOk() const;
    bool isTorqueRateMaxOk() const;
    bool isTorqueRateMinOk() const;
    bool isYieldPointOk() const { return true; }
    bool isNokBySecondSensorOnly() const;

    SpindleActionTrend* getItsSpindleActionTrend() { return &itsSpindleActionTrend; }
    const SpindleActionTrend* getItsSpindleActionTrend() const { return &itsSpindleActionTrend; }
    ToolError* getItsToolDefault() const { return itsToolDefault.get(); }
    DriveError* getItsDriveDefault() const { return itsDriveDefault.get(); }
    // The result owns the record given; the one it replaces is deleted.
    void setItsToolDefault(ToolError* record);
    void setItsDriveDefault(DriveError* record);

#define OVIK_SAR_FLAG_ACCESSORS(index, key, cap, word) OVIK_VALUE_ACCESSORS(bool, key, cap)
    OVIK_SPINDLE_ACTION_FLAGS(OVIK_SAR_FLAG_ACCESSORS)
#undef OVIK_SAR_FLAG_ACCESSORS
#define OVIK_SAR_VALUE_ACCESSORS(index, key, cap) OVIK_VALUE_ACCESSORS(float, key, cap)
    OVIK_SPINDLE_ACTION_VALUES(OVIK_SAR_VALUE_ACCESSORS)
    OVIK_SPINDLE_ACTION_ZTA_VALUES(OVIK_SAR_VALUE_ACCESSORS)
#undef OVIK_SAR_VALUE_ACCESSORS
#define OVIK_SAR_ENUM_ACCESSORS(index, key, cap, def, lo, hi, name)                                          \
    OVIK_VALUE_ACCESSORS(std::int32_t, key, cap)
    OVIK_SPINDLE_ACTION_ENUMS(OVIK_SAR_ENUM_ACCESSORS)
#undef OVIK_SAR_ENUM_ACCESSORS
    OVIK_VALUE_ACCESSORS(std::int32_t, iPulseCount, IPulseCount)
    OVIK_VALUE_ACCESSORS(float, rRefTorqueRate, RRefTorqueRate)
    OVIK_VALUE_ACCESSORS(float, rYieldRatioPercentage, RYieldRatioPercentage)

private:
#define OVIK_SAR_FLAG_FIELD(index, key, cap, word) bool key = false;
    OVIK_SPINDLE_ACTION_FLAGS(OVIK_SAR_FLAG_FIELD)
#undef OVIK_SAR_FLAG_FIELD
#define OVIK_SAR_VALUE_FIELD(index, key, cap) float key = 0.0f;
    OVIK_SPINDLE_ACTION_VALUES(OVIK_SAR_VALUE_FIELD)
    OVIK_SPINDLE_ACTION_ZTA_VALUES(OVIK_SAR_VALUE_FIELD)
#undef OVIK_SAR_VALUE_FIELD
#define OVIK_SAR_ENUM_FIELD(index, key, cap, def, lo, hi, name) std::int32_t key = def;
    OVIK_SPINDLE_ACTION_ENUMS(OVIK_SAR_ENUM_FIELD)
#undef OVIK_SAR_ENUM_FIELD
    std::int32_t iPulseCount = 0;
    float rRefTorqueRate = 0.0f;
    float rYieldRatioPercentage = 0.0f;
    SpindleActionTrend itsSpindleActionTrend;
    std::unique_ptr<ToolError> itsToolDefault;
    std::unique_ptr<DriveError> itsDriveDefault;
};
