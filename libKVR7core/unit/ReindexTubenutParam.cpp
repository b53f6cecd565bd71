/*
 * Reads, stores, checks and converts the reindexing settings of a tube-nut tool. Load and Store
 * work by key through a persistence support, while the serializer pair uses numbered items.
 * check() measures the settings against limits taken from the tool and collects the violations in
 * a report. convert() scales them with the tool's own figures into a block of 33 words. It does no
 * range check of its own, so a caller who needs the limits kept has to call check() first.
 */
#include "ReindexTubenutParam.h"

#include "CheckMsg.h"
#include "CheckReport.h"
#include "LoadFailure.h"
#include "PersistenceSupport.h"
#include "RemovableAccessory.h"
#include "RhpBinary.h"
#include "Serializer.h"
#include "ToolAccessoryConfiguration.h"
#include "ToolCharacteristics.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <cmath>
#include <cstdio>

namespace
{
const char* const kFile = "ReindexTubenutParam";
const double kEpsilon = 1e-7;

std::string number(double value)
{
    // Ten significant digits without trailing zeros: 12.5 gives "12.5" and 360 gives "360".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

// The tool's reindexing limits: from its tube nut, else from a tube-nut accessory, else 0.
double reindexMaxTorque(const ToolParameters& tool)
{
    // The tool's own tube nut has priority, even with a torque of 0; the accessory is asked only
    // when the tool has none, and may be null.
    if (tool.getItsToolAccessoryConfiguration()->getIsToolEquippedOfATubeNut())
        return static_cast<double>(tool.getItsToolAccessoryConfiguration()->getUiIndexTorque());
    const RemovableAccessory* accessory = tool.getRemovableAccessory();
    if (accessory && accessory->getBIsTubeNutAccessory())
        return static_cast<double>(accessory->getUiReindexMaxTorque());
    return 0.0;
}

// Same order as for the torque, so both limits come from the same source.
double reindexMaxSpeed(const ToolParameters& tool)
{
    if (tool.getItsToolAccessoryConfiguration()->getIsToolEquippedOfATubeNut())
        return tool.getItsToolAccessoryConfiguration()->getRIndexSpeed();
    const RemovableAccessory* accessory = tool.getRemovableAccessory();
    if (accessory && accessory->getBIsTubeNutAccessory())
        return accessory->getRReindexMaxSpeed();
    return 0.0;
}
} // namespace

bool ReindexTubenutParam::operator==(const ReindexTubenutParam& o) const
{
    // The doubles are compared exactly, so a NaN makes a record differ even from its own copy.
    return rIndexSpeed == o.rIndexSpeed && tEnumIndexDirection == o.tEnumIndexDirection &&
           uiIndexTorque == o.uiIndexTorque && tReindexationDir == o.tReindexationDir &&
           uiPercentageTorqueLimitationInFwdDir == o.uiPercentageTorqueLimitationInFwdDir &&
           rBackwardMovementLimitation == o.rBackwardMovementLimitation &&
           rForwardMovementLimitation == o.rForwardMovementLimitation;
}

void ReindexTubenutParam::serializeAttributes(Serializer& s)
{
    s.writeDouble(1, "rIndexSpeed", rIndexSpeed, -1);
    s.writeInt32(2, "tEnumIndexDirection", tEnumIndexDirection);
    s.writeUInt32(3, "uiIndexTorque", uiIndexTorque);
    s.writeInt32(4, "tReindexationDir", tReindexationDir);
    s.writeUInt32(5, "uiPercentageTorqueLimitationInFwdDir", uiPercentageTorqueLimitationInFwdDir);
    s.writeDouble(6, "rBackwardMovementLimitation", rBackwardMovementLimitation, -1);
    s.writeDouble(7, "rForwardMovementLimitation", rForwardMovementLimitation, -1);
}

void ReindexTubenutParam::unserializeAttributes(Serializer& s)
{
    // Unlike Load, this path takes directions and limitations as read.
    s.readDouble(1, "rIndexSpeed", rIndexSpeed);
    s.readInt32(2, "tEnumIndexDirection", tEnumIndexDirection);
    s.readUInt32(3, "uiIndexTorque", uiIndexTorque);
    s.readInt32(4, "tReindexationDir", tReindexationDir);
    s.readUInt32(5, "uiPercentageTorqueLimitationInFwdDir", uiPercentageTorqueLimitationInFwdDir);
    s.readDouble(6, "rBackwardMovementLimitation", rBackwardMovementLimitation);
    s.readDouble(7, "rForwardMovementLimitation", rForwardMovementLimitation);
}

int ReindexTubenutParam::Load(PersistenceSupport& support, int mode)
{
    // From mode 2 up nothing is read and the settings stay as they are, which still counts as
    // success.
    if (mode >= 2)
        return 0;
    const int rc = support.loadRootObject(this, 0);
    if (isLoadFailure(*this, rc, kFile, "ReindexTubenutParam::Load"))
        return rc;
    unsigned torque = uiIndexTorque;
    support.getUnsigned("uiIndexTorque", torque);
    uiIndexTorque = torque;
    // The older key of the speed; a positive rIndexSpeed wins.
    support.getDouble("uiIndexSpeed", rIndexSpeed);
    // Read apart from the field, so that a 0 cannot replace the speed taken from the older key: 12
    // there and 0 here leave 12.
    double value = 0.0;
    support.getDouble("rIndexSpeed", value);
    if (value > 0)
        rIndexSpeed = value;
    // Starts from the default, not from the current field. Accepted are -1 to 4; a 5 is logged and
    // replaced.
    int direction = Enum_ROTATION_DIR_COUNTER_CLOCKWISE;
    support.getInt("tEnumIndexDirection", direction);
    if (direction < -1 || direction > 4)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ReindexTubenutParam::Load",
                    " Reading Error param : tEnumIndexDirection set to default value : "
                    "Enum_ROTATION_DIR_COUNTER_CLOCKWISE");
        direction = Enum_ROTATION_DIR_COUNTER_CLOCKWISE;
    }
    tEnumIndexDirection = direction;
    // Cleared again so that the speed just read cannot pass for a movement limitation if the call
    // leaves the variable untouched. Only a positive number replaces the field.
    value = 0.0;
    support.getDouble("rBackwardMovementLimitation", value);
    if (value > 0)
        rBackwardMovementLimitation = value;
    value = 0.0;
    support.getDouble("rForwardMovementLimitation", value);
    if (value > 0)
        rForwardMovementLimitation = value;
    unsigned limitation = uiPercentageTorqueLimitationInFwdDir;
    support.getUnsigned("uiPercentageTorqueLimitationInFwdDir", limitation);
    uiPercentageTorqueLimitationInFwdDir = limitation;
    int reindexation = Enum_REINDEXATION_DIR_BWD;
    support.getInt("tReindexationDir", reindexation);
    if (reindexation != Enum_REINDEXATION_DIR_BWD && reindexation != Enum_REINDEXATION_DIR_FWD)
    {
        KVR7_LOG_AT(
            *this, Loggable::ERROR, kFile, "ReindexTubenutParam::Load",
            " Reading Error param : tReindexationDir set to default value : Enum_REINDEXATION_DIR_BWD");
        reindexation = Enum_REINDEXATION_DIR_BWD;
    }
    tReindexationDir = reindexation;
    support.endLoad(this, 0);
    return 0;
}

int ReindexTubenutParam::Store(PersistenceSupport& support)
{
    // Nothing is put unless the start gives 0. Of the failures only -1 is logged, but each code
    // goes back to the caller.
    const int begin = support.beginStore(this);
    if (begin == -1)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ReindexTubenutParam::Store", "can not open the file");
    if (begin != 0)
        return begin;
    // The keys are those Load reads; the speed goes out under rIndexSpeed alone, not under the
    // older key.
    support.putUnsigned("uiIndexTorque", uiIndexTorque);
    support.putDouble("rIndexSpeed", rIndexSpeed);
    // Both directions are stored as decimal text, which Load reads back as integers.
    support.putString("tEnumIndexDirection", std::to_string(tEnumIndexDirection));
    support.putString("tReindexationDir", std::to_string(tReindexationDir));
    support.putUnsigned("uiPercentageTorqueLimitationInFwdDir", uiPercentageTorqueLimitationInFwdDir);
    support.putDouble("rBackwardMovementLimitation", rBackwardMovementLimitation);
    support.putDouble("rForwardMovementLimitation", rForwardMovementLimitation);
    const int end = support.endStore(this);
    if (end == -4)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ReindexTubenutParam::Store", "can not write in the file");
    else if (end == -3)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ReindexTubenutParam::Store", "store operation failed");
    return end;
}

int ReindexTubenutParam::convert(const ToolParameters& tool, int byteOrder, bool withoutReindexationDir,
                                 RhpBinary* out) const
{
    // 1 puts the most significant byte first, 2 the least significant; anything else stops before
    // out is touched.
    if (byteOrder != 1 && byteOrder != 2)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ReindexTubenutParam::convert()",
                    "Endianness Undefined : cannot convert ");
        return 0x8000;
    }
    const double maxTorque = tool.getToolMaximumTorque();
    // A value is identified by its position in the block. Words 4, 6 to 8, 10 to 12 and 17 to 28
    // are not assigned below and stay 0.
    std::int32_t w[33] = {};
    w[0] = tool.getTPMTime(60);
    w[1] = static_cast<std::int32_t>(tool.getTPMAngle(370));
    // The setting is a percentage of the tool's maximum torque: 25 with a maximum of 40 passes 10
    // on to the conversion.
    w[2] = static_cast<std::int32_t>(
        tool.getTPMTorqueAsInteger(maxTorque * static_cast<double>(uiIndexTorque) / 100));
    w[3] = tool.getTPMSpeed(rIndexSpeed);
    w[5] = static_cast<std::int32_t>(tool.getTPMAngle(370));
    const int same = tool.getItsToolCharacteristics()->getIsMotorAndOutputInSameDirection() ? 1 : 0;
    // A motor direction of 0 is written as 1, any other as 0.
    w[9] = tool.getMotorRotationDirection(same) == 0 ? 1 : 0;
    w[13] = tool.getTPMSpeed(tool.getToolMaximumSpeed());
    w[14] = tool.getTPMMaxAcceleration();
    w[15] = static_cast<std::int32_t>(tool.getTPMTorqueAsInteger(maxTorque));
    w[16] = static_cast<std::int32_t>(tool.getTPMAngle(1));
    // Without the direction the word is 0 rather than left out, which keeps the later words in
    // place.
    w[29] = withoutReindexationDir ? 0 : tReindexationDir;
    w[30] = static_cast<std::int32_t>(tool.getTPMTorqueAsInteger(
        maxTorque * static_cast<double>(uiPercentageTorqueLimitationInFwdDir) / 100));
    w[31] = static_cast<std::int32_t>(tool.getTPMAngle(rBackwardMovementLimitation));
    w[32] = static_cast<std::int32_t>(tool.getTPMAngle(rForwardMovementLimitation));
    // With no output the conversion still runs and succeeds, but nothing is written.
    if (!out)
        return 0;
    unsigned char block[33 * 4];
    for (int i = 0; i < 33; ++i)
    {
        // Unsigned, so that negative values shift as plain bits. For 0x01020304, order 1 gives the
        // bytes 1, 2, 3, 4 and order 2 gives 4, 3, 2, 1.
        const auto word = static_cast<std::uint32_t>(w[i]);
        for (int b = 0; b < 4; ++b)
            block[i * 4 + b] = static_cast<unsigned char>(word >> (byteOrder == 1 ? 24 - 8 * b : 8 * b));
    }
    out->append(block, sizeof block);
    return 0;
}

unsigned short ReindexTubenutParam::check(const ToolParameters* tool, CheckReport* report) const
{
    // Both pointers are required; 0x2000 is distinct from the status bits set by the tests below.
    if (!tool || !report)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ReindexTubenutParam::check", "Bad tool parameter");
        return 0x2000;
    }
    int result = 0;
    // Logs a violation, adds it to the report with its permitted range and sets its status bit.
    // Testing goes on afterwards, so one call can report several: a wrong torque and a wrong speed
    // give 256 | 2048 = 2304.
    auto fail = [&](const std::string& text, int status, int parameter, double min, double max)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "ReindexTubenutParam::check()", text);
        report->addMsg(CheckMsg(static_cast<std::uint32_t>(-1), -1, status, parameter, 18, min, max));
        result |= status;
    };
    auto above = [](double v, double b) { return isGreaterWithTolerance(v, b, kEpsilon); };
    auto below = [](double v, double b) { return isLowerWithTolerance(v, b, kEpsilon); };

    // Without a tube nut P is 0 and no torque passes: 0 is below 1, and 1 is above 0.
    const double P = roundToNbDigits(reindexMaxTorque(*tool), 3);
    double S = roundToNbDigits(reindexMaxSpeed(*tool), 2);
    if (S == 0)
        S = P; // no speed maximum of its own: the torque maximum stands in
    const std::string u = std::to_string(uiIndexTorque);
    double v = roundToNbDigits(static_cast<double>(uiIndexTorque), 3);
    if (above(v, P))
        fail("IndexTorque : " + u + " % should be <= " + number(P), 256, 700, 1, P);
    if (below(v, 1))
        fail("IndexTorque: " + u + " % should be >= " + number(1), 256, 700, 1, P);

    v = roundToNbDigits(rIndexSpeed, 2);
    // Ordered comparisons with a NaN are false, so it is tested explicitly and reported under the
    // upper limit.
    if (above(v, S) || std::isnan(v))
        fail("IndexSpeed : " + number(v) + " Rpm should be <= " + number(S), 2048, 701, 1, S);
    if (below(v, 1))
        fail("IndexSpeed : " + number(v) + " should be >= " + number(1), 2048, 701, 1, S);

    const std::string l = std::to_string(uiPercentageTorqueLimitationInFwdDir);
    v = roundToNbDigits(static_cast<double>(uiPercentageTorqueLimitationInFwdDir), 3);
    if (above(v, 100))
        fail("PercentageTorqueLimitationInFwdDir : " + l + " % should be <= " + number(100), 256, 706, 0,
             100);
    if (below(v, 0))
        fail("PercentageTorqueLimitationInFwdDir: " + l + " % should be >= " + number(0), 256, 706, 0, 100);

    // The backward limitation must lie between the forward one and 360: with forward 30, a
    // backward 20 is reported and 30 passes. A negative forward value counts as 0 here and is left
    // to its own test below.
    const double F = roundToNbDigits(rForwardMovementLimitation < 0 ? 0.0 : rForwardMovementLimitation, 1);
    v = roundToNbDigits(rBackwardMovementLimitation, 1);
    if (above(v, 360) || std::isnan(v))
        fail("BackwardMovementLimitation : " + number(rBackwardMovementLimitation) +
                 " % should be <= " + number(360),
             512, 703, F, 360);
    if (below(v, F))
        fail("BackwardMovementLimitation: " + number(rBackwardMovementLimitation) +
                 " % should be >= " + number(F),
             512, 703, F, 360);

    v = roundToNbDigits(rForwardMovementLimitation, 1);
    if (above(v, 360) || std::isnan(v))
        fail("ForwardMovementLimitationOverRef : " + number(rForwardMovementLimitation) +
                 " % should be <= " + number(360),
             512, 704, 0, 360);
    if (below(v, 0))
        fail("ForwardMovementLimitationOverRef: " + number(rForwardMovementLimitation) +
                 " % should be >= " + number(0),
             512, 704, 0, 360);
    // The bits in use are 256, 512 and 2048, at most 2816 together, so the cast loses nothing; 0
    // means no violation.
    return static_cast<unsigned short>(result);
}
