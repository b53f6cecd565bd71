/*
 * Converts the tool's raw result of one tightening step into scaled measurements, step kinds and
 * trends, and answers questions about them. Most attributes come from field lists expanded with
 * small local macros, so assigning, resetting, comparing, storing and loading all walk the same
 * lists, while a few fields are handled by hand in each method. convert fills the object from raw
 * words, and the getters then pick between the embedded and the additional sensor according to the
 * control sensor. The limit checks rely on the embedded trend object, which convert fills last.
 * Fault records are optional, owned and cloned on copy.
 */
#include "SpindleActionResult.h"

#include "Monitoring2ndSensor.h"
#include "ResultEnumerations.h"
#include "Serializer.h"
#include "TPMStatus.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <cmath>

namespace
{
const char* const kFile = "SpindleActionResult";
const char* const kConvert = "SpindleActionResult::convert";

constexpr float kTolerance = 0.0001f;

// Step-type code of the tool to (control, strategy); false for an undefined code.
bool stepKinds(std::int32_t code, std::int32_t& control, std::int32_t& strategy)
{
    // Row number is the step-type code, the pair is control then strategy: code 3 gives control 6
    // and strategy 3, code 19 gives 11 and 9. Codes 0 and 14 to 16 are accepted and give -1 for
    // both.
    static const std::int32_t table[20][2] = {
        {-1, -1}, {7, 7}, {7, 6}, {6, 3},   {6, 4},   {0, 0},   {1, 0},   {2, 0},  {3, 0}, {4, 0},
        {5, 0},   {0, 1}, {1, 1}, {99, 99}, {-1, -1}, {-1, -1}, {-1, -1}, {10, 0}, {9, 0}, {11, 9},
    };
    // Code 13 has a row only to keep later codes at their positions. On false neither output is
    // touched, so the caller keeps its previous kinds.
    if (code < 0 || code > 19 || code == 13)
        return false;
    control = table[code][0];
    strategy = table[code][1];
    return true;
}

// Clears target for a null source; otherwise target ends up with its own copy, reusing the record
// it already has.
template <class Record> void copyOwned(std::unique_ptr<Record>& target, const Record* source)
{
    if (!source)
    {
        target.reset();
        return;
    }
    if (!target)
        target = std::make_unique<Record>();
    *target = *source;
}

template <class Record> bool sameOwned(const Record* a, const Record* b)
{
    if (a == b)
        return true;
    // Reached only when the pointers differ, so a single null means that one side has a record and
    // the other has none.
    if (!a || !b)
        return false;
    return *a == *b;
}
} // namespace

SpindleActionResult::~SpindleActionResult()
{
    itsDriveDefault.reset();
    itsToolDefault.reset();
}

SpindleActionResult& SpindleActionResult::operator=(const SpindleActionResult& other)
{
    if (this == &other)
        return *this;
// The variadic tail swallows the extra columns, whose number differs between the lists, so one
// macro serves all four. Fields outside the lists need their own line below, as well as in
// initAttributes, the comparison and the serialization.
#define OVIK_SAR_COPY(index, key, ...) key = other.key;
    OVIK_SPINDLE_ACTION_FLAGS(OVIK_SAR_COPY)
    OVIK_SPINDLE_ACTION_VALUES(OVIK_SAR_COPY)
    OVIK_SPINDLE_ACTION_ZTA_VALUES(OVIK_SAR_COPY)
    OVIK_SPINDLE_ACTION_ENUMS(OVIK_SAR_COPY)
#undef OVIK_SAR_COPY
    iPulseCount = other.iPulseCount;
    rRefTorqueRate = other.rRefTorqueRate;
    rYieldRatioPercentage = other.rYieldRatioPercentage;
    itsSpindleActionTrend = other.itsSpindleActionTrend;
    copyOwned(itsToolDefault, other.itsToolDefault.get());
    copyOwned(itsDriveDefault, other.itsDriveDefault.get());
    return *this;
}

void SpindleActionResult::initAttributes()
{
// Each list gets its own macro because the reset value differs: false for flags, zero for
// measurements, and for enumerations the default given in the list.
#define OVIK_SAR_INIT_FLAG(index, key, cap, word) key = false;
    OVIK_SPINDLE_ACTION_FLAGS(OVIK_SAR_INIT_FLAG)
#undef OVIK_SAR_INIT_FLAG
#define OVIK_SAR_INIT_VALUE(index, key, cap) key = 0.0f;
    OVIK_SPINDLE_ACTION_VALUES(OVIK_SAR_INIT_VALUE)
    OVIK_SPINDLE_ACTION_ZTA_VALUES(OVIK_SAR_INIT_VALUE)
#undef OVIK_SAR_INIT_VALUE
#define OVIK_SAR_INIT_ENUM(index, key, cap, def, lo, hi, name) key = def;
    OVIK_SPINDLE_ACTION_ENUMS(OVIK_SAR_INIT_ENUM)
#undef OVIK_SAR_INIT_ENUM
    iPulseCount = 0;
    rRefTorqueRate = 0.0f;
    rYieldRatioPercentage = 0.0f;
    // The trend is a direct member and can only be reset, whereas the fault records are deleted.
    itsSpindleActionTrend.initAttributes();
    itsDriveDefault.reset();
    itsToolDefault.reset();
}

bool SpindleActionResult::operator==(const SpindleActionResult& other) const
{
// Returns from operator== itself at the first difference. Used for flags, enumerations and the
// pulse count, and also for the reference torque rate and yield ratio, which therefore must match
// exactly.
#define OVIK_SAR_EQUAL(index, key, ...)                                                                      \
    if (key != other.key)                                                                                    \
        return false;
// The negated test makes a NaN on either side count as a difference, so a result holding a NaN in
// such a field is not even equal to itself.
#define OVIK_SAR_CLOSE(index, key, cap)                                                                      \
    if (!(std::fabs(key - other.key) < kTolerance))                                                          \
        return false;
    OVIK_SPINDLE_ACTION_FLAGS(OVIK_SAR_EQUAL)
    // Values in the order of comparison: the ZTA values come before the gyroscope angle.
    OVIK_SAR_CLOSE(7, rAngleAdditionalSensor, _)
    OVIK_SAR_CLOSE(8, r2ndPartAngle1, _)
    OVIK_SAR_CLOSE(9, r2ndPartAngle2, _)
    OVIK_SAR_CLOSE(10, rTorqueAdditionalSensor, _)
    OVIK_SAR_CLOSE(11, rAngle, _)
    OVIK_SAR_CLOSE(12, rCurrent, _)
    OVIK_SAR_CLOSE(13, rMaxTorque, _)
    OVIK_SAR_CLOSE(14, rMaxTorqueRate, _)
    OVIK_SAR_CLOSE(15, rMeanTorque, _)
    OVIK_SAR_CLOSE(16, rMinTorque, _)
    OVIK_SAR_CLOSE(17, rMinTorqueRate, _)
    OVIK_SAR_CLOSE(18, rOverallAngle, _)
    OVIK_SAR_CLOSE(19, rOverallTime, _)
    OVIK_SAR_CLOSE(20, rPlasticAngle, _)
    OVIK_SAR_CLOSE(21, rRundownAngle, _)
    OVIK_SAR_CLOSE(22, rTime, _)
    OVIK_SAR_CLOSE(23, rTorque, _)
    OVIK_SAR_CLOSE(24, rTorqueOffset, _)
    OVIK_SAR_CLOSE(25, rTorqueRate, _)
    OVIK_SPINDLE_ACTION_ZTA_VALUES(OVIK_SAR_CLOSE)
    OVIK_SAR_CLOSE(37, rGyroAngle, _)
    OVIK_SPINDLE_ACTION_ENUMS(OVIK_SAR_EQUAL)
    OVIK_SAR_EQUAL(35, iPulseCount, _)
    OVIK_SAR_EQUAL(38, rRefTorqueRate, _)
    OVIK_SAR_EQUAL(39, rYieldRatioPercentage, _)
#undef OVIK_SAR_CLOSE
#undef OVIK_SAR_EQUAL
    if (itsSpindleActionTrend != other.itsSpindleActionTrend)
        return false;
    // Records are compared by content, so a copy made by assignment does not differ merely because
    // its records live at other addresses.
    if (!sameOwned(itsToolDefault.get(), other.itsToolDefault.get()))
        return false;
    return sameOwned(itsDriveDefault.get(), other.itsDriveDefault.get());
}

void SpindleActionResult::setItsToolDefault(ToolError* record)
{
    // Takes ownership, so the record must come from new and have no other owner. Passing the one
    // already held is ignored, since resetting to it would delete it.
    if (record != itsToolDefault.get())
        itsToolDefault.reset(record);
}

void SpindleActionResult::setItsDriveDefault(DriveError* record)
{
    if (record != itsDriveDefault.get())
        itsDriveDefault.reset(record);
}

void SpindleActionResult::serializeAttributes(Serializer& s)
{
// The stored key is the member's own name, produced by the # operator. Renaming a member in the
// lists therefore changes the stored format, and data written earlier would no longer match by
// key.
#define OVIK_SAR_WRITE_FLAG(index, key, cap, word) s.writeBool(index, #key, key);
    OVIK_SPINDLE_ACTION_FLAGS(OVIK_SAR_WRITE_FLAG)
#undef OVIK_SAR_WRITE_FLAG
#define OVIK_SAR_WRITE_VALUE(index, key, cap) s.writeFloat(index, #key, key, -1);
    OVIK_SPINDLE_ACTION_VALUES(OVIK_SAR_WRITE_VALUE)
#define OVIK_SAR_WRITE_ENUM(index, key, cap, def, lo, hi, name) writeEnumeration16(s, index, #key, key);
    OVIK_SPINDLE_ACTION_ENUMS(OVIK_SAR_WRITE_ENUM)
#undef OVIK_SAR_WRITE_ENUM
    OVIK_SPINDLE_ACTION_ZTA_VALUES(OVIK_SAR_WRITE_VALUE)
    s.writeInt32(35, "iPulseCount", iPulseCount);
    OVIK_SAR_WRITE_VALUE(38, rRefTorqueRate, _)
    OVIK_SAR_WRITE_VALUE(39, rYieldRatioPercentage, _)
#undef OVIK_SAR_WRITE_VALUE
}

void SpindleActionResult::unserializeAttributes(Serializer& s)
{
// Uses the same lists as the writing, which keeps index and key in step. The pulse count is read
// before the enumerations here but written after the ZTA values.
#define OVIK_SAR_READ_FLAG(index, key, cap, word) s.readBool(index, #key, key);
    OVIK_SPINDLE_ACTION_FLAGS(OVIK_SAR_READ_FLAG)
#undef OVIK_SAR_READ_FLAG
#define OVIK_SAR_READ_VALUE(index, key, cap) s.readFloat(index, #key, key);
    OVIK_SPINDLE_ACTION_VALUES(OVIK_SAR_READ_VALUE)
    s.readInt32(35, "iPulseCount", iPulseCount);
// The list supplies the exclusive bounds, the default and the default's name for each enumeration,
// so a value out of range is replaced and logged without stopping the load.
#define OVIK_SAR_READ_ENUM(index, key, cap, def, lo, hi, name)                                               \
    readEnumeration16(*this, kFile, "SpindleActionResult::unserializeAttributes", s, index, #key, lo, hi,    \
                      def, name, key);
    OVIK_SPINDLE_ACTION_ENUMS(OVIK_SAR_READ_ENUM)
#undef OVIK_SAR_READ_ENUM
    OVIK_SPINDLE_ACTION_ZTA_VALUES(OVIK_SAR_READ_VALUE)
    OVIK_SAR_READ_VALUE(38, rRefTorqueRate, _)
    OVIK_SAR_READ_VALUE(39, rYieldRatioPercentage, _)
#undef OVIK_SAR_READ_VALUE
}

void SpindleActionResult::serializeRelations(Serializer& s)
{
    s.writeRelation("itsSpindleActionTrend", &itsSpindleActionTrend);
    s.writeRelation("itsToolDefault", itsToolDefault.get());
    s.writeRelation("itsDriveDefault", itsDriveDefault.get());
}

Serializable* SpindleActionResult::unserializeGetCompositionPointer(const std::string& role,
                                                                    const std::string& className, int, bool&)
{
    // The trend always exists as a member, so its address is returned directly; the fault records
    // below are created when first asked for.
    if (role == "itsSpindleActionTrend" && className == "SpindleActionTrend")
        return &itsSpindleActionTrend;
    if (role == "itsToolDefault" && className == "ToolDefault")
    {
        if (!itsToolDefault)
            itsToolDefault = std::make_unique<ToolError>();
        return itsToolDefault.get();
    }
    if (role == "itsDriveDefault" && className == "DriveDefault")
    {
        if (!itsDriveDefault)
            itsDriveDefault = std::make_unique<DriveError>();
        return itsDriveDefault.get();
    }
    // Nothing is created for a role and class pair that is not recognised.
    return nullptr;
}

// Returns 32 for a missing argument or an undefined step type, otherwise the code of the trend
// conversion. With a missing argument nothing is changed; with an undefined step type most fields
// have been filled by then.
int SpindleActionResult::convert(const ToolParameters* tool, const TPMStatus& status,
                                 const st_TighteningResult* raw)
{
    if (!tool || !raw)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, kConvert,
                    " &aToolParameters = NULL or &aTighteningResult = NULL");
        return 32;
    }
    const std::int32_t* w = raw->aiWord;
// The word position of each flag comes from the list, and any non-zero word means true.
#define OVIK_SAR_CONVERT_FLAG(index, key, cap, word) key = w[word] != 0;
    OVIK_SPINDLE_ACTION_FLAGS(OVIK_SAR_CONVERT_FLAG)
#undef OVIK_SAR_CONVERT_FLAG
    iPulseCount = w[38];

    // Fault records are cloned, so they outlive the status passed in. When no reportable error is
    // set, a record from before stays in place.
    if (status.getItsToolDefault().isReportableErrorSet())
        copyOwned(itsToolDefault, &status.getItsToolDefault());
    if (status.getItsDriveDefault().isReportableErrorSet(false))
        copyOwned(itsDriveDefault, &status.getItsDriveDefault());

    // These helpers take a word position, not a raw value: angle(16) scales w[16]. The scaled
    // result is narrowed to float to fit the members.
    auto angle = [&](int word) { return static_cast<float>(tool->getITMAngle(w[word])); };
    auto torque = [&](int word) { return static_cast<float>(tool->getITMTorque(w[word], 0.0)); };
    auto rate = [&](int word) { return static_cast<float>(tool->getITMTorqueRate(w[word], 0.0)); };
    // Time words are read as unsigned, so a word with its top bit set is a large time rather than
    // a negative one: -1 is passed on as 4294967295.
    auto time = [&](int word)
    { return static_cast<float>(tool->getITMTime(static_cast<std::uint32_t>(w[word]))); };
    rAngleAdditionalSensor = angle(12);
    r2ndPartAngle1 = angle(13);
    r2ndPartAngle2 = angle(14);
    rTorqueAdditionalSensor = torque(15);
    rAngle = angle(16);
    rTorque = torque(17);
    rCurrent = static_cast<float>(tool->getITMCurrent(w[18]));
    rOverallAngle = angle(19);
    rOverallTime = time(20);
    rRundownAngle = angle(21);
    rPlasticAngle = angle(22);
    rTorqueOffset = torque(23);
    rTime = time(24);
    rSeatingTorque = torque(25);
    rZeroTorqueAngle = angle(26);
    rAngleFromZeroTorqueAngle = angle(27);
    rTorqueRateZTA = rate(28);
    rMeanTorque = torque(29);
    rMinTorque = torque(30);
    rMaxTorque = torque(31);
    rMinTorqueRate = rate(33);
    rMaxTorqueRate = rate(34);
    rTorqueRate = rate(35);
    // Needed only for the ratio below and not kept in the object.
    const float yieldTorqueRate = rate(36);
    rRefTorqueRate = rate(37);
    rGyroAngle = angle(40);
    // Guards the division against a zero reference. With a yield rate of 45 and a reference of 60
    // the ratio is 75 percent; when the division is skipped, the previous ratio stays, which is 0
    // after initAttributes.
    if (!isEqualWithTolerance(rRefTorqueRate, 0.0, 1e-7))
        rYieldRatioPercentage =
            static_cast<float>(roundToNbDigits(yieldTorqueRate / rRefTorqueRate * 100.0, 1));

    // The error is held back so that the result type and stop source are still filled in before
    // returning.
    int status32 = 0;
    // On failure control and strategy keep their earlier values, because stepKinds writes them
    // only for a defined code.
    if (!stepKinds(w[1], tEnumStepControl, tEnumStepStrategy))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, kConvert, " stepType = undefined");
        status32 = 32;
    }
    // An unknown result type is logged and replaced by -1, but unlike an undefined step type it
    // does not affect the return code: a word of 5 gives undefined and the conversion goes on.
    if (w[32] >= -1 && w[32] <= 4)
        tEnumResultType = w[32];
    else
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, kConvert, " resultType unknown -> forced to undefined");
        tEnumResultType = Enum_RESULTTYPE_UNDEFINED;
    }
    tEnumStopSource = w[2];
    // Leaves before the trend conversion, so after an undefined step type the trend still holds
    // what it had before the call.
    if (status32 != 0)
        return status32;
    return itsSpindleActionTrend.convert(&raw->stTrend);
}

// Takes the raw step-type code, not the control or strategy derived from it. Codes 0 and 13 to 16
// have no result; these are the codes whose table rows hold -1 or 99. Code 17 with stop source 0
// gives true, the same code with stop source 29 gives false.
bool SpindleActionResult::isStepWithResult(std::int32_t stepType, std::int32_t stopSource)
{
    if (stopSource == Enum_STOP_SOURCE_NO_RESULT)
        return false;
    return !(stepType == 0 || (stepType >= 13 && stepType <= 16));
}

// Any control sensor other than the embedded one selects the additional sensor.
// getAngleOfSecondSensor makes the opposite choice, so together they cover both measured angles.
float SpindleActionResult::getAngleOfControlSensor() const
{
    return tEnumControlSensor == Enum_EMBEDDED_SENSOR ? rAngle : rAngleAdditionalSensor;
}

float SpindleActionResult::getAngleOfSecondSensor() const
{
    return tEnumControlSensor == Enum_EMBEDDED_SENSOR ? rAngleAdditionalSensor : rAngle;
}

float SpindleActionResult::getAngleSensorsDelta() const
{
    // Outside delta mode the answer is 0, which a caller cannot tell from two sensors that agree.
    if (tEnumSecondSensorMode != SECOND_SENSOR_MODE_DELTA)
        return 0.0f;
    // The sign depends on which sensor controls: with rAngle 30 and rAngleAdditionalSensor 32 the
    // delta is +2 under embedded control and -2 otherwise.
    return getAngleOfSecondSensor() - getAngleOfControlSensor();
}

float SpindleActionResult::getTorqueOfControlSensor() const
{
    // Follows the same choice as the angle getters, so torque and angle always refer to the same
    // sensor.
    return tEnumControlSensor == Enum_EMBEDDED_SENSOR ? rTorque : rTorqueAdditionalSensor;
}

float SpindleActionResult::getTorqueOfSecondSensor() const
{
    return tEnumControlSensor == Enum_EMBEDDED_SENSOR ? rTorqueAdditionalSensor : rTorque;
}

float SpindleActionResult::getTorqueSensorsDelta() const
{
    if (tEnumSecondSensorMode != SECOND_SENSOR_MODE_DELTA)
        return 0.0f;
    // Second minus control, as for the angle: a positive value means the second sensor measured
    // more torque.
    return getTorqueOfSecondSensor() - getTorqueOfControlSensor();
}

bool SpindleActionResult::isAngleMaxOk() const
{
    // Only a high trend fails this check. An unknown trend passes both the maximum and the minimum
    // check, so passing both does not prove that the trend is OK.
    return itsSpindleActionTrend.getTEnumAngleTrend() != Enum_TREND_HIGH;
}

bool SpindleActionResult::isAngleMinOk() const
{
    // Fails on a low trend alone; a high one passes here and is caught by isAngleMaxOk.
    return itsSpindleActionTrend.getTEnumAngleTrend() != Enum_TREND_LOW;
}

bool SpindleActionResult::isTorqueMaxOk() const
{
    return itsSpindleActionTrend.getTEnumTorqueTrend() != Enum_TREND_HIGH;
}

bool SpindleActionResult::isTorqueMinOk() const
{
    return itsSpindleActionTrend.getTEnumTorqueTrend() != Enum_TREND_LOW;
}

bool SpindleActionResult::isTorqueRateMaxOk() const
{
    // Depends on the trend received from the tool, not on comparing rTorqueRate with a limit.
    return itsSpindleActionTrend.getTEnumTorqueRateTrend() != Enum_TREND_HIGH;
}

bool SpindleActionResult::isTorqueRateMinOk() const
{
    return itsSpindleActionTrend.getTEnumTorqueRateTrend() != Enum_TREND_LOW;
}

bool SpindleActionResult::isNokBySecondSensorOnly() const
{
    // In other modes, delta mode included, the second sensor is never named as the cause.
    if (tEnumSecondSensorMode != SECOND_SENSOR_MODE_SECOND_SENSOR_CHECKS)
        return false;
    const SpindleActionTrend& t = itsSpindleActionTrend;
    const std::int32_t sensor = tEnumControlSensor;
    // Each quantity is judged on its own, and one is enough: a torque trend OK on the control
    // sensor and high on the second gives true whatever the angle trends are. Any second-sensor
    // trend other than OK counts, the unknown one included.
    if (t.getTorqueTrendOfControlSensor(sensor) == Enum_TREND_OK &&
        t.getTorqueTrendOfSecondSensor(sensor) != Enum_TREND_OK)
        return true;
    return t.getAngleTrendOfControlSensor(sensor) == Enum_TREND_OK &&
           t.getAngleTrendOfSecondSensor(sensor) != Enum_TREND_OK;
}
