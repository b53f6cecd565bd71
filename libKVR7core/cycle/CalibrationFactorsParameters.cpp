/*
 * Stores, loads, compares and checks the torque correction factors and the run-reverse direction
 * of a spindle, and fits the default direction to a tool. The check rounds each factor to three
 * digits, tests it against hard limits that give errors and narrower ones that give warnings, and
 * gathers the findings as bits in one status. It needs both a tool and a report, since the torsion
 * limit and the permitted directions depend on the tool.
 */
#include "CalibrationFactorsParameters.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

#include <cmath>
#include <limits>

namespace
{
const char* const kMustAtMost = " must be <= ";
const char* const kMustAtLeast = " must be >= ";
} // namespace

void CalibrationFactorsParameters::serializeAttributes(Serializer& serializer)
{
    // The number and name of each value must match those in unserializeAttributes; the calls there
    // run in another sequence, from 1 to 5.
    serializer.writeDouble(3, "rTorsionCoefficient", rTorsionCoefficient, -1);
    serializer.writeDouble(2, "rTorqueMultiplierCoeff", rTorqueMultiplierCoeff, -1);
    serializer.writeInt32(4, "tRunReverseDirection", tRunReverseDirection);
    serializer.writeDouble(1, "rTorqueCoefficient", rTorqueCoefficient, -1);
    serializer.writeBool(5, "bRTTorsionCompensation", bRTTorsionCompensation);
}

void CalibrationFactorsParameters::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rTorqueCoefficient", rTorqueCoefficient);
    serializer.readDouble(2, "rTorqueMultiplierCoeff", rTorqueMultiplierCoeff);
    serializer.readDouble(3, "rTorsionCoefficient", rTorsionCoefficient);
    serializer.readInt32(4, "tRunReverseDirection", tRunReverseDirection);
    serializer.readBool(5, "bRTTorsionCompensation", bRTTorsionCompensation);
}

void CalibrationFactorsParameters::initDefaultValue(const ToolParameters* tool)
{
    // The reset comes first because getMotorRotationDirection below starts from the default
    // direction 1, or from 0 for a tube-nut tool whose motor and output turn the same way. Without
    // a tool the plain defaults stay.
    resetToDefaults();
    if (!tool)
        return;
    if (tool->isTubeNutTool() && tool->getItsToolCharacteristics()->getIsMotorAndOutputInSameDirection())
        tRunReverseDirection = 0;
    tRunReverseDirection = tool->getMotorRotationDirection(tRunReverseDirection);
}

bool CalibrationFactorsParameters::operator==(const CalibrationFactorsParameters& other) const
{
    return rTorqueCoefficient == other.rTorqueCoefficient &&
           rTorqueMultiplierCoeff == other.rTorqueMultiplierCoeff &&
           rTorsionCoefficient == other.rTorsionCoefficient &&
           tRunReverseDirection == other.tRunReverseDirection &&
           bRTTorsionCompensation == other.bRTTorsionCompensation;
}

std::uint32_t CalibrationFactorsParameters::getTPMTorqueCoefficient(bool scale65536) const
{
    const double scaled = rTorqueCoefficient * (scale65536 ? 65536.0 : 10000.0);
    // Out of the unsigned range (or NaN) gives 0 rather than undefined behaviour.
    if (!(scaled >= 0.0 && scaled < 4294967295.5))
        return 0;
    // Adding 0.5 before floor rounds to the nearest whole number: a coefficient of 1.2345 gives
    // 12345 with the factor 10000 and 80904 with 65536. The upper bound above keeps the sum below
    // 2^32, so the cast fits.
    return static_cast<std::uint32_t>(std::floor(scaled + 0.5));
}

int CalibrationFactorsParameters::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    int status = 0;
    const ModelCheck c(*this, "CalibrationFactorsParameters", "CalibrationFactorsParameters::check", report,
                       -1, &status);
    if (c.refuseMissing(!tool || !report))
        return status;

    const double k = roundToNbDigits(rTorqueCoefficient, 3);
    const char* label = "TorqueCoefficient: ";
    // The error limit is tested before the warning limit on the same side, otherwise 2.5 would
    // count as a mere warning. So 0.8 and 1.5 warn with 0x1, while 0.4 and 2.5 fail with 0x100.
    if (ModelCheck::isAbove(k, 2.0))
        c.fail(Loggable::ERROR, label, k, kMustAtMost, 2.0, 0x100, 10000, 0.5, 2.0);
    else if (ModelCheck::isAbove(k, 1.0))
        c.fail(Loggable::WARNING, label, k, kMustAtMost, 1.0, 0x1, 10000, 1.0, 1.0);
    else if (ModelCheck::isBelow(k, 0.5))
        c.fail(Loggable::ERROR, label, k, kMustAtLeast, 0.5, 0x100, 10000, 0.5, 2.0);
    else if (ModelCheck::isBelow(k, 1.0))
        c.fail(Loggable::WARNING, label, k, kMustAtLeast, 1.0, 0x1, 10000, 1.0, 1.0);
    else if (reportAll)
        c.add(0, 10000, 0.5, 2.0);

    const double m = roundToNbDigits(rTorqueMultiplierCoeff, 3);
    label = "TorqueMultiplierCoeff: ";
    if (ModelCheck::isAbove(m, 99.0))
        c.fail(Loggable::ERROR, label, m, kMustAtMost, 99.0, 0x100, 10001, 1.0, 99.0);
    else if (ModelCheck::isAbove(m, 1.0))
        c.fail(Loggable::WARNING, label, m, kMustAtMost, 1.0, 0x1, 10001, 1.0, 1.0);
    else if (ModelCheck::isBelow(m, 1.0))
        c.fail(Loggable::ERROR, label, m, kMustAtLeast, 1.0, 0x100, 10001, 1.0, 99.0);
    else if (reportAll)
        c.add(0, 10001, 1.0, 99.0);

    const double t = roundToNbDigits(rTorsionCoefficient, 3);
    // With a maximum torque of 50 the recommended limit is 10 / 50 = 0.2, so 0.3 warns and 1.2 is
    // an error. With a maximum of 5 the quotient is 2, above the hard limit of 1, and the warning
    // cannot occur.
    const double maxTorque = tool->getToolMaximumTorque();
    // A tool without maximum torque leaves the recommended bound open.
    const double rec =
        maxTorque != 0.0 ? roundToNbDigits(10.0 / maxTorque, 3) : std::numeric_limits<double>::infinity();
    label = "TorsionCoefficient: ";
    if (ModelCheck::isAbove(t, 1.0))
        c.fail(Loggable::ERROR, label, t, kMustAtMost, 1.0, 0x100, 10002, 0.0, 1.0);
    else if (ModelCheck::isAbove(t, rec))
        c.fail(Loggable::WARNING, label, t, kMustAtMost, rec, 0x1, 10002, 0.0, rec);
    else if (ModelCheck::isBelow(t, 0.0))
        c.fail(Loggable::ERROR, label, t, kMustAtLeast, 0.0, 0x100, 10002, 0.0, 1.0);
    else if (reportAll)
        c.add(0, 10002, 0.0, 1.0);

    const bool rotary = tool->isKVR2ToolWithWinch();
    // Directions 2 and 3 are refused on a tool with winch, direction 4 on the others. A permitted
    // direction adds no report entry, even with reportAll.
    if (rotary && (tRunReverseDirection == 2 || tRunReverseDirection == 3))
    {
        c.log(Loggable::ERROR, "RunReverse: Invalid selection: Alternate rotation direction forbidden for "
                               "tool with rotary selector");
        c.add(0x80000, 10003, 0, 1);
        c.setBits(0x80000);
    }
    else if (!rotary && tRunReverseDirection == 4)
    {
        c.log(Loggable::ERROR, "RunReverse: Invalid selection");
        c.add(0x80000, 10003, 0, 1);
        c.setBits(0x80000);
    }
    return status;
}
