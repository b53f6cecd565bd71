#include "QuenvardParameters.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ToolParameters.h"
#include "ValueHelpers.h"

namespace
{
const char* const kMustAtMost = " must be <= ";
const char* const kMustAtLeast = " must be >= ";
} // namespace

void QuenvardParameters::serializeAttributes(Serializer& serializer)
{
    serializer.writeBool(1, "bQuenvardEnabled", bQuenvardEnabled);
    serializer.writeDouble(2, "rQuenvardTime", rQuenvardTime, -1);
}

void QuenvardParameters::unserializeAttributes(Serializer& serializer)
{
    serializer.readBool(1, "bQuenvardEnabled", bQuenvardEnabled);
    serializer.readDouble(2, "rQuenvardTime", rQuenvardTime);
}

int QuenvardParameters::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    int status = 0;
    const ModelCheck c(*this, "QuenvardParameters", "QuenvardParameters::check", report, -1, &status);
    if (!bQuenvardEnabled || c.refuseMissing(!tool || !report))
        return status;
    if (c.refuseWinchOption(tool, "Option not authorized for VOSKA tool"))
        return status;
    const double t = roundToNbDigits(rQuenvardTime, 3);
    const char* label = "QuenvardTime : ";
    if (ModelCheck::isAbove(t, 1.0))
        c.fail(Loggable::ERROR, label, t, kMustAtMost, 1.0, 0x1000, 10301, 0.01, 1.0);
    else if (ModelCheck::isAbove(t, 0.5))
        c.fail(Loggable::WARNING, label, t, kMustAtMost, 0.5, 0x8, 10301, 0.1, 0.5);
    else if (ModelCheck::isBelow(t, 0.01))
        c.fail(Loggable::ERROR, label, t, kMustAtLeast, 0.01, 0x1000, 10301, 0.01, 1.0);
    else if (ModelCheck::isBelow(t, 0.1))
        c.fail(Loggable::WARNING, label, t, kMustAtLeast, 0.1, 0x8, 10301, 0.1, 0.5);
    else if (reportAll)
        c.add(0, 10301, 0.01, 1.0);
    return status;
}
