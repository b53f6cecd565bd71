/*
 * Stores two times and checks each against a range from zero to a fixed maximum. The check stops
 * early without a tool or a report; otherwise both values go through one helper, so a bad abort
 * time does not hide a bad end time.
 */
#include "EndPSetTime.h"

#include "ModelCheck.h"
#include "Serializer.h"

namespace
{
// The times are compared as they are: no rounding, no tolerance.
void window(const ModelCheck& c, const char* label, double value, double max, int parameter, bool reportAll)
{
    // Both bounds are allowed: with a max of 30.0, the value 30.0 passes while 30.5 and -0.5 fail.
    if (value > max)
        c.fail(Loggable::ERROR, label, value, " must be <= ", max, 0x1000, parameter, 0, max);
    else if (value < 0.0)
        c.fail(Loggable::ERROR, label, value, " must be >= ", 0.0, 0x1000, parameter, 0, max);
    else if (reportAll)
        c.add(0, parameter, 0, max);
}
} // namespace

void EndPSetTime::serializeAttributes(Serializer& serializer)
{
    serializer.writeDouble(1, "rAbortPSetTime", rAbortPSetTime, -1);
    serializer.writeDouble(2, "rEndPSetTime", rEndPSetTime, -1);
}

void EndPSetTime::unserializeAttributes(Serializer& serializer)
{
    serializer.readDouble(1, "rAbortPSetTime", rAbortPSetTime);
    serializer.readDouble(2, "rEndPSetTime", rEndPSetTime);
}

int EndPSetTime::check(const ToolParameters* tool, CheckReport* report, bool reportAll) const
{
    int status = 0;
    const ModelCheck c(*this, "EndPSetTime", "EndPSetTime::check", report, -1, &status);
    // The tool only has to be present; neither limit is taken from it.
    if (c.refuseMissing(!tool || !report))
        return status;
    window(c, "AbortPSetTime: ", rAbortPSetTime, 30.0, 11600, reportAll);
    window(c, "EndPSetTime: ", rEndPSetTime, 5.0, 11601, reportAll);
    return status;
}
