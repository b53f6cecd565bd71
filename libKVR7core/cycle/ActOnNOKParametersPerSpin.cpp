/*
 * Judges one spindle's settings in two separate ways. The check method compares the reverse angle,
 * speed and transition time with limits, some of them taken from the tool, adds report entries and
 * returns the combined error bits. isResultOK takes a spindle's result and tests just the criteria
 * whose flags are set. The attribute methods store both sets of settings under matching indices
 * and keys.
 */
#include "ActOnNOKParametersPerSpin.h"

#include "SpindleActionResult.h"

#include "CheckReport.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// Keeps a value equal to its bound inside the range despite rounding noise in the doubles.
constexpr double kTolerance = 0.0000001;
constexpr int kInformation = 18;

std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// One range rule of a parameter: value above max or below min.
struct Rule
{
    bool above;
    double bound;
    Enum_ERROR status;
    int level;
    // The range written to the report, which can differ from the bound tested: the warning rule
    // for 2.0 reports 0.2 to 2.0.
    double min;
    double max;
};
} // namespace

bool ActOnNOKParametersPerSpin::operator==(const ActOnNOKParametersPerSpin& o) const
{
    // Exact comparison, without the rounding done in check: times 0.4 and 0.4001 are unequal here.
    return bAngleMax == o.bAngleMax && bAngleMin == o.bAngleMin && bStepReport == o.bStepReport &&
           bTorqueMax == o.bTorqueMax && bTorqueMin == o.bTorqueMin && bTorqueRateMax == o.bTorqueRateMax &&
           bTorqueRateMin == o.bTorqueRateMin && bYieldPointDetected == o.bYieldPointDetected &&
           rRunReverseAngle == o.rRunReverseAngle && rRunReverseSpeed == o.rRunReverseSpeed &&
           rRunReverseTransitionTime == o.rRunReverseTransitionTime &&
           tEnumRunReverseRotationDirection == o.tEnumRunReverseRotationDirection &&
           uiSpindleNumber == o.uiSpindleNumber;
}

int ActOnNOKParametersPerSpin::check(const ToolParameters* tool, CheckReport* report, bool reportAll,
                                     bool fullCheck) const
{
    // Without both pointers nothing can be compared or reported, so the error shows only in the
    // log and the return value.
    if (!tool || !report)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "ActOnNOKParametersPerSpin", "check", "Bad tool parameter");
        return Enum_ERROR_CRITICAL_TOOL;
    }
    // A short check of a winch tool applies no limits; with reportAll the three ids are still
    // listed, as no error with a 0 to 0 range. With fullCheck such a tool goes through the rules
    // below.
    if (!fullCheck && tool->isKVR2ToolWithWinch())
    {
        if (reportAll)
            for (int id : {201, 204, 205})
                report->add(0, -1, Enum_ERROR_NO, id, kInformation, 0.0, 0.0);
        return 0;
    }
    const ToolCharacteristics* characteristics = tool->getItsToolCharacteristics();
    // 65535 is the largest unsigned 16-bit value. Family 6 gets that limit as well, whatever the
    // 16-bit flag says.
    const double maxAngle =
        characteristics->getTToolFamily() == 6 || characteristics->getIsToolWith16BitLimits() ? 65535.0
                                                                                              : 99999.0;
    const double maxTime = tool->isBatteryTool() ? 99.0 : 600.0;
    const double maxSpeed = roundToNbDigits(tool->getToolMaximumSpeed(), 2);

    int status = 0;
    // The first rule that fires gives the parameter's only entry.
    auto apply = [&](int id, const char* label, double value, int digits, std::initializer_list<Rule> rules,
                     double passMin, double passMax)
    {
        // Value and bounds are rounded to the same digits before they meet, so finer digits cannot
        // trip a rule: with three digits a time of 600.0004 counts as 600.
        const double v = roundToNbDigits(value, digits);
        for (const Rule& rule : rules)
        {
            const double bound = roundToNbDigits(rule.bound, digits);
            // A NaN is out of every range: the first rule takes it.
            const bool fires =
                std::isnan(v) || (rule.above ? v >= bound + kTolerance : v + kTolerance <= bound);
            if (!fires)
                continue;
            KVR7_LOG_AT(*this, rule.level, "ActOnNOKParametersPerSpin", "check",
                        label << number(v) << (rule.above ? " should be <= " : " should be >= ")
                              << number(bound));
            report->add(0, -1, rule.status, id, kInformation, rule.min, rule.max);
            // Bits add up over the three parameters, so one return value can carry an angle and a
            // time error together.
            status |= rule.status;
            return;
        }
        if (reportAll)
            report->add(0, -1, Enum_ERROR_NO, id, kInformation, passMin, passMax);
    };
    apply(201, "RotationAngle : ", rRunReverseAngle, 1,
          {{true, maxAngle, Enum_ERROR_CRITICAL_ANGLE, Loggable::ERROR, 0.0, maxAngle},
           {false, 0.0, Enum_ERROR_CRITICAL_ANGLE, Loggable::ERROR, 0.0, maxAngle}},
          0.0, maxAngle);
    // A speed of 0, the default, falls below 0.01 and is critical.
    apply(204, "Speed : ", rRunReverseSpeed, 2,
          {{true, maxSpeed, Enum_ERROR_CRITICAL_SPEED, Loggable::ERROR, 0.01, maxSpeed},
           {false, 0.01, Enum_ERROR_CRITICAL_SPEED, Loggable::ERROR, 0.01, maxSpeed}},
          0.01, maxSpeed);
    // The critical rule comes before the warning on the same side, since 700 exceeds both 600 and
    // 2.0 and only the first hit is reported. With a limit of 600, times 2.5 and 0.1 give
    // warnings, 0.04 is critical and 0.4 passes.
    apply(205, "TransitionTime : ", rRunReverseTransitionTime, 3,
          {{true, maxTime, Enum_ERROR_CRITICAL_TIME, Loggable::ERROR, 0.05, maxTime},
           {true, 2.0, Enum_ERROR_WARNING_TIME, Loggable::WARNING, 0.2, 2.0},
           {false, 0.05, Enum_ERROR_CRITICAL_TIME, Loggable::ERROR, 0.05, maxTime},
           {false, 0.2, Enum_ERROR_WARNING_TIME, Loggable::WARNING, 0.2, 2.0}},
          0.05, maxTime);
    return status;
}

void ActOnNOKParametersPerSpin::serializeAttributes(Serializer& s)
{
    s.writeBool(0, "bAngleMax", bAngleMax);
    s.writeBool(1, "bAngleMin", bAngleMin);
    s.writeBool(2, "bStepReport", bStepReport);
    s.writeBool(3, "bTorqueMax", bTorqueMax);
    s.writeBool(4, "bTorqueMin", bTorqueMin);
    s.writeBool(5, "bTorqueRateMax", bTorqueRateMax);
    s.writeBool(6, "bTorqueRateMin", bTorqueRateMin);
    s.writeBool(7, "bYieldPointDetected", bYieldPointDetected);
    s.writeDouble(8, "rRunReverseAngle", rRunReverseAngle, -1);
    s.writeDouble(9, "rRunReverseSpeed", rRunReverseSpeed, -1);
    s.writeDouble(10, "rRunReverseTransitionTime", rRunReverseTransitionTime, -1);
    s.writeInt32(11, "tEnumRunReverseRotationDirection", tEnumRunReverseRotationDirection);
    s.writeUInt32(12, "uiSpindleNumber", uiSpindleNumber);
}

void ActOnNOKParametersPerSpin::unserializeAttributes(Serializer& s)
{
    s.readBool(0, "bAngleMax", bAngleMax);
    s.readBool(1, "bAngleMin", bAngleMin);
    s.readBool(2, "bStepReport", bStepReport);
    s.readBool(3, "bTorqueMax", bTorqueMax);
    s.readBool(4, "bTorqueMin", bTorqueMin);
    s.readBool(5, "bTorqueRateMax", bTorqueRateMax);
    s.readBool(6, "bTorqueRateMin", bTorqueRateMin);
    s.readBool(7, "bYieldPointDetected", bYieldPointDetected);
    s.readDouble(8, "rRunReverseAngle", rRunReverseAngle);
    s.readDouble(9, "rRunReverseSpeed", rRunReverseSpeed);
    s.readDouble(10, "rRunReverseTransitionTime", rRunReverseTransitionTime);
    // Starts from the present value, so a read that stores nothing leaves the direction unchanged.
    std::int32_t direction = tEnumRunReverseRotationDirection;
    s.readInt32(11, "tEnumRunReverseRotationDirection", direction);
    tEnumRunReverseRotationDirection = direction;
    s.readUInt32(12, "uiSpindleNumber", uiSpindleNumber);
}

bool ActOnNOKParametersPerSpin::isResultOK(bool stepReportOK, const SpindleActionResult& result) const
{
    // With no flag set every result is OK. With only torque minimum and angle maximum set, a
    // failed angle maximum gives false, while a bad step report is ignored.
    bool ok = bStepReport ? stepReportOK : true;
    if (bTorqueMin)
        ok = ok && result.isTorqueMinOk();
    if (bTorqueMax)
        ok = ok && result.isTorqueMaxOk();
    if (bAngleMin)
        ok = ok && result.isAngleMinOk();
    if (bAngleMax)
        ok = ok && result.isAngleMaxOk();
    if (bTorqueRateMin)
        ok = ok && result.isTorqueRateMinOk();
    if (bTorqueRateMax)
        ok = ok && result.isTorqueRateMaxOk();
    if (bYieldPointDetected)
        ok = ok && result.isYieldPointOk();
    return ok;
}
