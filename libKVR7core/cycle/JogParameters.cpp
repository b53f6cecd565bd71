#include "JogParameters.h"

#include "ModelCheck.h"
#include "Serializer.h"
#include "ValueHelpers.h"

void JogParameters::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(1, "rPostJogDelay", rPostJogDelay, -1);
}

void JogParameters::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rPostJogDelay", rPostJogDelay);
}

int JogParameters::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    int status = 0;
    const ModelCheck c(*this, "JogParameters", "JogParameters::check", report, -1, &status);
    if (c.refuseMissing(!tool || !report))
        return status;
    const double d = roundToNbDigits(rPostJogDelay, 3);
    const char* label = "PostJogDelay : ";
    if (ModelCheck::isAbove(d, 99.0))
        c.fail(Loggable::ERROR, label, d, " must be <= ", 99.0, 0x1000, 10400, 0, 99.0);
    else if (ModelCheck::isAbove(d, 0.5))
        c.fail(Loggable::WARNING, label, d, " must be <= ", 0.5, 0x8, 10400, 0, 0.5);
    else if (ModelCheck::isBelow(d, 0.0))
        c.fail(Loggable::ERROR, label, d, " must be >= ", 0.0, 0x1000, 10400, 0, 99.0);
    else if (reportAll)
        c.add(0, 10400, 0, 99.0);
    return status;
}
