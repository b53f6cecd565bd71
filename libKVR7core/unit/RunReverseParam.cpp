/*
 * Holds the settings of a reverse run, moves them to and from a persistent store and a serializer,
 * encodes them as a block of 32-bit words for a cabled tool, and compares them with the limits of
 * a given tool. Load and Store work on named keys, while the serializer pair works on numbered,
 * named fields. For encoding, convert screens its arguments and hands over to convertCableTool,
 * which scales each value through the tool and appends the block in one piece. Encoding does not
 * call check, so a caller who wants the limits enforced has to run check first. Both report
 * problems as status bits joined by OR.
 */
#include "RunReverseParam.h"

#include "ByteOrder.h"
#include "CheckMsg.h"
#include "CheckReport.h"
#include "CycleParameterPerSpindle.h"
#include "LoadFailure.h"
#include "PersistenceSupport.h"
#include "RhpBinary.h"
#include "Serializer.h"
#include "ToolCharacteristics.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
const char* const kFile = "RunReverseParam";
// One tolerance serves every bound in check, through above and below, so that upper and lower
// limits are judged alike.
const double kEpsilon = 1e-7;
// Divides the speeds of a winch tool in convertCableTool. 100 / 6.888 is about 14.52, which is
// also the lower edge of the speed band that check refuses for such tools.
const double kWinchRatio = 6.888;

// Prints up to ten significant digits without trailing zeros, so 0.1 reads "0.1" in a message
// where std::to_string would give "0.100000".
std::string number(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

// A value the 32-bit word cannot hold, or no number at all, gives 0.
std::int32_t low32OfTruncated(double value)
{
    // Converting a NaN, an infinity or a value outside the 64-bit range to an integer is undefined
    // in C++, so these are turned away before the cast.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return 0;
    // The fraction is cut toward zero and only the low 32 bits are kept: -2.7 gives -2, and
    // 4294967301.0, which is 2^32 + 5, gives 5.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(value)));
}

bool above(double v, double bound)
{
    return isGreaterWithTolerance(v, bound, kEpsilon);
}

bool below(double v, double bound)
{
    return isLowerWithTolerance(v, bound, kEpsilon);
}

// Writes one row's message and log line.
class RowReport
{
public:
    // Keeps references only, so the parameter object, the report and the status variable must
    // outlive it. Each add changes the caller's status directly.
    RowReport(const RunReverseParam& owner, CheckReport& report, int& result)
        : owner(owner), report(report), result(result)
    {
    }
    void add(int level, const std::string& text, int status, int parameter, double min, double max) const
    {
        // An empty text marks a value within its bounds: the report still gets its row, but
        // nothing is logged.
        if (!text.empty())
            KVR7_LOG_AT(owner, level, kFile, "check", text);
        report.addMsg(CheckMsg(static_cast<std::uint32_t>(-1), -1, status, parameter, 18, min, max));
        // Rows can share a bit: minimum torque and pulse threshold both use 256, minimum angle and
        // number of turns 512, maximum time and curve duration 4096. The parameter number in the
        // message tells them apart.
        result |= status;
    }

private:
    const RunReverseParam& owner;
    CheckReport& report;
    int& result;
};
} // namespace

void RunReverseParam::initDefaultValue(const ToolParameters* tool, bool keepPulseThreshold)
{
    // setDefaultValues overwrites the whole object, so the threshold has to be saved before it and
    // put back after.
    const double threshold = rPulseThreshold;
    setDefaultValues();
    rPulseThreshold = threshold;
    // With a tool, keepPulseThreshold is not looked at: a tool that is neither of the two kinds
    // below keeps its old threshold even when the flag is false.
    if (tool)
    {
        if (tool->isLumaspanTool())
            rMinAngle = 3.0;
        else if (tool->isPulseTool())
            rPulseThreshold = tool->getToolContinuousTorque();
    }
    else if (!keepPulseThreshold)
        rPulseThreshold = 0.0;
}

void RunReverseParam::setPresetMinAngleAndTorque()
{
    rMinAngle = 3.0;
    rMinTorque = 1.0;
}

// Compares the eight settings and no base class state. A NaN in any of them makes an object
// unequal even to itself.
bool RunReverseParam::operator==(const RunReverseParam& o) const
{
    return rRunReverseSpeed == o.rRunReverseSpeed && rMinTorque == o.rMinTorque && rMinAngle == o.rMinAngle &&
           rMaxTime == o.rMaxTime && iMaxNumberOfTurns == o.iMaxNumberOfTurns &&
           rPulseThreshold == o.rPulseThreshold && uiPulseAmplitude == o.uiPulseAmplitude &&
           rCurveDuration == o.rCurveDuration;
}

int RunReverseParam::Load(PersistenceSupport& support, int mode)
{
    // From mode 2 upward nothing is read and the call still counts as a success.
    if (mode >= 2)
        return 0;
    const int rc = support.loadRootObject(this, 0);
    // On a failure the code is handed back before any setting is read and without reaching
    // endLoad.
    if (isLoadFailure(*this, rc, kFile, "RunReverseParam::Load"))
        return rc;
    support.getDouble("rRunReverseSpeed", rRunReverseSpeed);
    support.getDouble("rMinTorque", rMinTorque);
    support.getDouble("rMinAngle", rMinAngle);
    support.getDouble("rMaxTime", rMaxTime);
    support.getDouble("rPulseThreshold", rPulseThreshold);
    // The local starts from the current value, so the member stays as it is if the call leaves its
    // argument untouched. The number of turns below is read the same way.
    unsigned amplitude = uiPulseAmplitude;
    support.getUnsigned("uiPulseAmplitude", amplitude);
    uiPulseAmplitude = amplitude;
    support.getDouble("rCurveDuration", rCurveDuration);
    int turns = iMaxNumberOfTurns;
    support.getInt("iMaxNumberOfTurns", turns);
    iMaxNumberOfTurns = turns;
    support.endLoad(this, 0);
    return 0;
}

// Returns 0 only if both beginStore and endStore do. Any other code goes back to the caller
// unchanged, though only -1, -4 and -3 are logged. The key names must stay the same as in Load, or
// stored values will no longer be found.
int RunReverseParam::Store(PersistenceSupport& support)
{
    const int begin = support.beginStore(this);
    if (begin == -1)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "RunReverseParam::Store", "can not open the file");
    if (begin != 0)
        return begin;
    support.putDouble("rRunReverseSpeed", rRunReverseSpeed);
    support.putDouble("rMinTorque", rMinTorque);
    support.putDouble("rMinAngle", rMinAngle);
    support.putDouble("rMaxTime", rMaxTime);
    support.putDouble("rPulseThreshold", rPulseThreshold);
    support.putUnsigned("uiPulseAmplitude", uiPulseAmplitude);
    support.putDouble("rCurveDuration", rCurveDuration);
    support.putInt("iMaxNumberOfTurns", iMaxNumberOfTurns);
    const int end = support.endStore(this);
    if (end == -4)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "RunReverseParam::Store", "can not write in the file");
    else if (end == -3)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "RunReverseParam::Store", "store operation failed");
    return end;
}

// The numbers 1 to 8, the names and the value types form a pair with unserializeAttributes; a
// change here needs the same change there.
void RunReverseParam::serializeAttributes(Serializer& s)
{
    s.writeDouble(1, "rRunReverseSpeed", rRunReverseSpeed, -1);
    s.writeDouble(2, "rMinTorque", rMinTorque, -1);
    s.writeDouble(3, "rMinAngle", rMinAngle, -1);
    s.writeDouble(4, "rMaxTime", rMaxTime, -1);
    s.writeInt32(5, "iMaxNumberOfTurns", iMaxNumberOfTurns);
    s.writeDouble(6, "rPulseThreshold", rPulseThreshold, -1);
    s.writeUInt32(7, "uiPulseAmplitude", uiPulseAmplitude);
    s.writeDouble(8, "rCurveDuration", rCurveDuration, -1);
}

void RunReverseParam::unserializeAttributes(Serializer& s)
{
    s.readDouble(1, "rRunReverseSpeed", rRunReverseSpeed);
    s.readDouble(2, "rMinTorque", rMinTorque);
    s.readDouble(3, "rMinAngle", rMinAngle);
    s.readDouble(4, "rMaxTime", rMaxTime);
    s.readInt32(5, "iMaxNumberOfTurns", iMaxNumberOfTurns);
    s.readDouble(6, "rPulseThreshold", rPulseThreshold);
    s.readUInt32(7, "uiPulseAmplitude", uiPulseAmplitude);
    s.readDouble(8, "rCurveDuration", rCurveDuration);
}

// Both pointers are tested before returning, so a call with neither logs two messages and gives
// 0x2020. A missing cycle alone does not stop the call: convertCableTool still runs, but its own
// 0x20 keeps the block from being appended.
int RunReverseParam::convert(const ToolParameters* tool, const CycleParameterPerSpindle* cycle, int byteOrder,
                             RhpBinary* out, int word12, bool withCurveDuration) const
{
    int status = 0;
    if (!tool)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "RunReverseParam::convert", " Bad tool parameter");
        status = 0x2000;
    }
    if (!cycle)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "RunReverseParam::convert",
                    " Bad cycle per spindle parameter");
        status |= 0x20;
    }
    if (!tool)
        return status;
    // A battery tool gets the same status as a missing tool, but no log line.
    if (tool->isBatteryTool())
        return status | 0x2000;
    return status | convertCableTool(tool, cycle, byteOrder, out, word12, withCurveDuration);
}

int RunReverseParam::convertCableTool(const ToolParameters* tool, const CycleParameterPerSpindle* cycle,
                                      int byteOrder, RhpBinary* out, int word12, bool withCurveDuration) const
{
    if (!tool)
        return 0x2000;
    const double maximumSpeed = tool->getToolMaximumSpeed();
    // The setting is a percentage of the tool's maximum: 50 with a maximum of 1000 gives 500.
    double speed = maximumSpeed * rRunReverseSpeed / 100;
    double winchSpeed = 0.0;
    // From 60 % upward a winch tool has both speeds divided by the ratio. With a maximum of 6888
    // and a setting of 60, speed is 4132.8 / 6.888 = 600 and winchSpeed 1000. Below 60 % speed is
    // not divided and winchSpeed stays 0.
    if (tool->isKVR2ToolWithWinch() && rRunReverseSpeed >= 60)
    {
        speed /= kWinchRatio;
        winchSpeed = maximumSpeed / kWinchRatio;
    }

    // Words not assigned below go out as 0: the last four, 29 to 32, for every tool, and also 10,
    // 11 and 17 to 28 for a tool that is not a pulse tool.
    std::int32_t w[kStepBlockWords] = {};
    int result = 0;
    // Stands in when there is no cycle, so that the remaining words can still be computed and
    // logged; the status then prevents the append.
    int direction = 1;
    if (cycle)
        direction = cycle->getItsCalibrationFactorsParameters()->getTRunReverseDirection();
    else
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "RunReverseParam::convertCableTool",
                    " pCalibrationFactorsParameters set to NULL !");
        result = 0x20;
    }

    const std::int64_t oneTurn = static_cast<std::int64_t>(tool->getTPMAngle(360));
    // The product is formed in 64 bits so that it can be limited afterwards. If one turn were
    // 4000000 units, 999 turns would make 3996000000, and word 5 would hold 2147483647.
    const std::int64_t turns = static_cast<std::int64_t>(iMaxNumberOfTurns) * oneTurn;
    w[0] = tool->getTPMTime(rMaxTime);
    w[1] = static_cast<std::int32_t>(tool->getTPMAngle(rMinAngle));
    w[2] = static_cast<std::int32_t>(tool->getTPMTorqueAsInteger(rMinTorque));
    w[3] = tool->getTPMSpeed(speed);
    w[4] = tool->getTPMSpeed(winchSpeed);
    // The largest number of turns the word holds, never a wrapped product.
    w[5] = static_cast<std::int32_t>(
        std::max<std::int64_t>(std::numeric_limits<std::int32_t>::min(),
                               std::min<std::int64_t>(turns, std::numeric_limits<std::int32_t>::max())));
    // Two percent of the maximum torque, logged below as the loosening threshold. It comes from
    // the tool alone and does not depend on rMinTorque.
    w[6] = static_cast<std::int32_t>(tool->getTPMTorqueAsInteger(tool->getToolMaximumTorque() * 0.02));
    w[7] = static_cast<std::int32_t>(tool->getTPMAngle(180));
    w[8] = withCurveDuration ? tool->getTPMTime(rCurveDuration) : 0;
    w[9] = tool->getMotorRotationDirection(direction);
    w[12] = word12;
    w[13] = tool->getTPMSpeed(maximumSpeed);
    w[14] = tool->getTPMMaxAcceleration();
    w[15] = static_cast<std::int32_t>(tool->getTPMTorqueAsInteger(tool->getToolMaximumTorque()));
    w[16] = static_cast<std::int32_t>(tool->getTPMAngle(1));
    if (tool->isPulseTool())
    {
        const ToolCharacteristics* characteristics = tool->getItsToolCharacteristics();
        const MotorParameters* motor = characteristics->getItsMotorParameters();
        // Widening to 64 bits first keeps the product from wrapping, and multiplying before
        // dividing keeps the precision: a full speed of 1001 at amplitude 50 gives 50050 / 100 =
        // 500, with the half dropped.
        const std::uint64_t q =
            static_cast<std::uint64_t>(motor->getPulseFullSpeed()) * uiPulseAmplitude / 100;
        w[10] = static_cast<std::int32_t>(
            tool->getTPMTorqueAsInteger(tool->getTorqueCoefficient() * rPulseThreshold));
        w[11] = tool->getTPMSpeed(static_cast<double>(q));
        w[17] = static_cast<std::int32_t>(motor->getPulseModeCapable());
        w[18] = tool->getTPMSpeed(static_cast<double>(motor->getPulseFullSpeed()));
        // getTPMTime takes rMaxTime unscaled, so the stored figure is first brought down to that
        // scale: 250000 becomes 0.25. The divisor is a double, which keeps the fraction; the same
        // holds for the divisions by 1000.0 below.
        w[19] = tool->getTPMTime(characteristics->getUiToolMaximumAccelerationPulse() / 1000000.0);
        w[20] = tool->getTPMAcceleration(characteristics->getPulseAcceleration());
        w[21] = static_cast<std::int32_t>(tool->getTPMTorqueAsInteger(tool->getToolContinuousTorque()));
        w[22] = tool->getTPMTime(motor->getPulsePeriod() / 1000.0);
        w[23] = static_cast<std::int32_t>(tool->getTPMCurrent(motor->getPulseBackwardPower()));
        w[24] = tool->getTPMTime(motor->getPulseForcedReverseDelay() / 1000.0);
        w[25] = low32OfTruncated(motor->getPulseAngularShift());
        w[26] = low32OfTruncated(motor->getPulsePrevailingAngularShift());
        w[27] = low32OfTruncated(tool->getTPMTorque(characteristics->getRPulsePrevailingThreshold()));
        w[28] = static_cast<std::int32_t>(tool->getTPMCurrent(motor->getPulsePrevailingBackwardPower()));
    }

    // The logging comes before the byte order test, so the computed values are traced even when no
    // block is appended.
    const char* const prefix = "RunReverseParam::convertCableTool, AOU ";
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convertCableTool", prefix << "MaxNumberOfTurns = " << w[5]);
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convertCableTool", prefix << "RMaxTime = " << w[0]);
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convertCableTool", prefix << "getRMinAngle = " << w[1]);
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convertCableTool", prefix << "getRMinTorque = " << w[2]);
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convertCableTool",
                prefix << "looseningTorqueThreshold = " << w[6]);
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convertCableTool",
                prefix << "getRRunReverseSpeed = " << w[3]);
    if (tool->isPulseTool())
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convertCableTool", prefix << "pulseSpeed = " << w[11]);
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "convertCableTool",
                    prefix << "pulseThreshold = " << w[10]);
    }

    if (byteOrder != kBigEndian && byteOrder != kLittleEndian)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "RunReverseParam::convertCableTool()",
                    "Endianness Undefined : cannot convert ");
        result |= 0x8000;
    }
    // Both statuses that can be set here, 0x20 (32) and 0x8000, lie above 31 and stop the append.
    // A null out stops it as well but sets no bit, so a return of 0 does not by itself prove that
    // a block was written.
    if (result > 31 || !out)
        return result;
    unsigned char block[kStepBlockWords * 4];
    for (int i = 0; i < kStepBlockWords; ++i)
    {
        const auto word = static_cast<std::uint32_t>(w[i]);
        for (int b = 0; b < 4; ++b)
        {
            // For the word 0x01020304, big-endian shifts by 24, 16, 8, 0 and stores 01 02 03 04;
            // little-endian shifts by 0, 8, 16, 24 and stores 04 03 02 01.
            const int shift = byteOrder == kBigEndian ? 24 - 8 * b : 8 * b;
            block[i * 4 + b] = static_cast<unsigned char>(word >> shift);
        }
    }
    out->append(block, sizeof block);
    return result;
}

// Not const, because a speed above 100 is corrected in place. Each setting adds at most one row,
// from the first test that matches. Bits 1, 2 and 4 stand for recommended limits passed, bits from
// 32 upward for mandatory ones.
unsigned short RunReverseParam::check(const ToolParameters* tool, CheckReport* report, bool reportAll)
{
    if (!tool || !report)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "check", "Bad tool parameter");
        return 0x2000;
    }
    int result = 0;
    const RowReport row(*this, *report, result);
    const int E = Loggable::ERROR;
    const int W = Loggable::WARNING;

    // A value that is no number fails its first mandatory bound.
    {
        // Value and bounds are rounded alike before comparing. With a maximum torque of 50 the
        // limits are T = 50, H = 5 and L = 1: 60 and -1 are errors, 6 and 0.5 are warnings, and 1
        // passes.
        const double v = roundToNbDigits(rMinTorque, 3);
        const double maxTorque = tool->getToolMaximumTorque();
        const double T = roundToNbDigits(maxTorque, 3);
        const double H = roundToNbDigits(0.1 * maxTorque, 3);
        const double L = roundToNbDigits(0.02 * maxTorque, 3);
        const std::string t = "min torque = " + number(v);
        if (std::isnan(v) || above(v, T))
            row.add(E, t + " (mandatory <= " + number(T) + ")", 256, 603, 0, T);
        else if (above(v, H))
            row.add(W, t + " (recommanded <= " + number(H) + ")", 1, 603, L, H);
        else if (below(v, 0))
            row.add(E, t + " (mandatory >= " + number(0) + ")", 256, 603, 0, T);
        else if (below(v, L))
            row.add(W, t + " (recommanded >= " + number(L) + ")", 1, 603, L, H);
        else if (reportAll)
            row.add(E, "", 0, 603, 0, T);
    }
    {
        // For a wrench the test below stops at its first operand, so the characteristics are read
        // for other tools only, and for those they must exist.
        const ToolCharacteristics* characteristics = tool->getItsToolCharacteristics();
        const bool wrench = tool->isLumaspanTool();
        const double A =
            !wrench && (characteristics->getTToolFamily() == 6 || characteristics->getIsToolWith16BitLimits())
                ? 65535
                : 99999;
        // With 0 the recommendation can never fire for a wrench, since negative values are caught
        // before it. The 3 degrees that initDefaultValue gives a wrench therefore pass, where
        // another tool would get a warning below 180.
        const double R = wrench ? 0 : 180;
        const double v = roundToNbDigits(rMinAngle, 1);
        const std::string t = "min angle = " + number(v);
        if (std::isnan(v) || above(v, A))
            row.add(E, t + " (mandatory <= " + number(A) + ")", 512, 602, 0, A);
        else if (below(v, 0))
            row.add(E, t + " (mandatory >= " + number(0) + ")", 512, 602, 0, A);
        else if (below(v, R))
            row.add(W, t + " (recommanded >= " + number(R) + ")", 2, 602, R, A);
        else if (reportAll)
            row.add(E, "", 0, 602, 0, A);
    }
    const bool battery = tool->isBatteryTool();
    {
        const double M = battery ? 99 : 600;
        const double v = roundToNbDigits(rMaxTime, 3);
        const std::string t = "max time = " + number(v);
        if (std::isnan(v) || above(v, M))
            row.add(E, t + " (mandatory <= " + number(M) + ")", 4096, 601, 0.1, M);
        else if (below(v, 0.1))
            row.add(E, t + " (mandatory >= " + number(0.1) + ")", 4096, 601, 0.1, M);
        else if (reportAll)
            row.add(E, "", 0, 601, 0.1, M);
    }
    {
        const double v = roundToNbDigits(rRunReverseSpeed, 2);
        // A winch tool has a refused band strictly between 14.52 and 60, so 30 is an error there,
        // while for other tools 30 is the lowest value without a warning.
        const bool winch = tool->isKVR2ToolWithWinch();
        const std::string t = "run reverse speed = " + number(v);
        if (std::isnan(v) || below(v, 1) || above(v, 100))
        {
            row.add(E, t + "( mandatory >= " + number(1) + " and <= " + number(100) + ")", 2048, 604, 1, 100);
            // The message above already carries the value as entered, and status 2048 is still
            // returned for this call; a second check finds 100. A NaN or a speed below 1 is
            // reported but left as it is.
            if (above(v, 100))
            {
                KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "RunReverseParam::check()",
                            "RunReverseSpeed set default max tool speed");
                rRunReverseSpeed = 100.0;
            }
        }
        else if (winch && above(v, 14.52) && below(v, 60))
            row.add(E, t + " (mandatory <= " + number(14.52) + " and >= " + number(60) + ")", 2048, 604, 60,
                    100);
        else if (!winch && below(v, 30))
            row.add(W, t + " (recommanded >= " + number(30) + ")", 4, 604, 30, 100);
        else if (reportAll)
            row.add(E, "", 0, 604, 1, 100);
    }
    {
        const std::int32_t N = tool->getMaxNumberOfTurns();
        // A 32-bit integer fits a double exactly, so the shared bound tests can be used without
        // loss, and no NaN test is needed.
        const double n = iMaxNumberOfTurns;
        const std::string t = "max number of turns = " + std::to_string(iMaxNumberOfTurns);
        if (above(n, N))
            row.add(E, t + " (mandatory <= " + std::to_string(N) + ")", 512, 600, 1, N);
        else if (below(n, 1))
            row.add(E, t + " (mandatory >= " + std::to_string(1) + ")", 512, 600, 1, N);
        else if (reportAll)
            row.add(E, "", 0, 600, 1, N);
    }
    if (tool->isPulseTool())
    {
        // This is the value initDefaultValue gives a pulse tool as its threshold, so that default
        // sits exactly on the upper bound.
        const double C = roundToNbDigits(tool->getToolContinuousTorque(), 3);
        const double v = roundToNbDigits(rPulseThreshold, 3);
        const std::string t = "Pulse Threshold = " + number(v);
        if (std::isnan(v) || above(v, C))
            row.add(E, t + " (mandatory <= " + number(C) + ")", 256, 605, 0, C);
        else if (below(v, 0))
            row.add(E, t + " (mandatory >= " + number(0) + ")", 256, 605, 0, C);
        else if (reportAll)
            row.add(E, "", 0, 605, 0, C);

        // The amplitude is unsigned, so 0 is the only value that can fail the lower bound.
        const double a = roundToNbDigits(static_cast<double>(uiPulseAmplitude), 3);
        const std::string p = "Pulse Amplitude = " + number(a);
        if (above(a, 100))
            row.add(E, p + " (mandatory <= " + number(100) + ")", 32, 606, 1, 100);
        else if (below(a, 1))
            row.add(E, p + " (mandatory >= " + number(1) + ")", 32, 606, 1, 100);
        else if (reportAll)
            row.add(E, "", 0, 606, 1, 100);
    }
    {
        // Zero is accepted here, unlike for the maximum time, whose lower bound is 0.1.
        const double D = battery ? 99 : 300;
        const double v = roundToNbDigits(rCurveDuration, 3);
        const std::string t = "Curve Duration = " + number(v);
        if (std::isnan(v) || above(v, D))
            row.add(E, t + " must be less than " + number(D), 4096, 607, 0, D);
        else if (below(v, 0))
            row.add(E, t + " must be greater than " + number(0), 4096, 607, 0, D);
        else if (reportAll)
            row.add(E, "", 0, 607, 0, D);
    }
    // The highest bit a row can set is 4096, so the narrowing loses nothing.
    return static_cast<unsigned short>(result);
}
