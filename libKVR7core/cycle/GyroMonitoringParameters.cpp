#include "GyroMonitoringParameters.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

void GyroMonitoringParameters::serializeAttributes(Serializer& serializer)
{
    serializer.writeBool(1, "bECompassEnabled", bECompassEnabled);
    serializer.writeDouble(2, "rGyroAngleLimit", rGyroAngleLimit, -1);
}

void GyroMonitoringParameters::unserializeAttributes(Serializer& serializer)
{
    serializer.readBool(1, "bECompassEnabled", bECompassEnabled);
    serializer.readDouble(2, "rGyroAngleLimit", rGyroAngleLimit);
}

int GyroMonitoringParameters::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    if (!bECompassEnabled)
        return 0;
    int status = 0;
    const ModelCheck missing(*this, "GyroMonitoringParameters", "GyroMonitoringParameters::check", report, -1,
                             &status);
    if (missing.refuseMissing(!tool || !report))
        return status;
    const ModelCheck c(*this, "GyroMonitoringParameters", "check", report, -1, &status);
    const bool modelWithout = tool->isModelFamilyA() || tool->isModelFamilyB() || tool->isModelFamilyC();
    if (!tool->getItsToolAccessoryConfiguration()->getIsToolEquippedOfAGyroscope() || modelWithout)
    {
        c.log(Loggable::ERROR, "Tool not equiped with a gyroscope (eCompass)");
        c.setBits(0x400000);
        if (modelWithout)
            c.add(0x2000, 11300, -1, -1);
    }
    const double a = roundToNbDigits(rGyroAngleLimit, 1);
    const char* label = "GyroAngleLimit: ";
    if (ModelCheck::isAbove(a, 180.0))
        c.fail(Loggable::ERROR, label, a, " must be <= ", 180.0, 0x200, 11301, 0, 180.0);
    else if (ModelCheck::isBelow(a, 0.0))
        c.fail(Loggable::ERROR, label, a, " must be >= ", 0.0, 0x200, 11301, 0, 180.0);
    else if (reportAll)
        c.add(0, 11301, 0, 180.0);
    return status;
}
