/*
 * Stores, loads and checks the switch and the minimum turn count of the cross-thread prevention,
 * where an enabled prevention needs 1 to 99 turns.
 */
#include "CrossThreadPreventionParameters.h"

#include "ModelCheck.h"
#include "Serializer.h"

void CrossThreadPreventionParameters::serializeAttributes(Serializer& serializer)
{
    serializer.writeBool(1, "bCrossThreadPreventionEnabled", bCrossThreadPreventionEnabled);
    serializer.writeUInt32(2, "uiMinNbTurns", uiMinNbTurns);
}

void CrossThreadPreventionParameters::unserializeAttributes(Serializer& serializer)
{
    serializer.readBool(1, "bCrossThreadPreventionEnabled", bCrossThreadPreventionEnabled);
    serializer.readUInt32(2, "uiMinNbTurns", uiMinNbTurns);
}

int CrossThreadPreventionParameters::check(const ToolParameters* tool, CheckReport* report,
                                           bool reportAll) const
{
    int status = 0;
    const ModelCheck c(*this, "CrossThreadPreventionParameters", "CrossThreadPreventionParameters::check",
                       report, -1, &status);
    // The missing-argument test runs first, so it applies even when the prevention is disabled. A
    // disabled prevention then returns 0 with its turn count unchecked.
    if (c.refuseMissing(!tool || !report) || !bCrossThreadPreventionEnabled)
        return status;
    const char* label = "MinNumberOfTurns: ";
    // The count is unsigned, so 0 is the one value that is too low. Both 0 and 100 give 0x200,
    // while 1 and 99 pass.
    if (uiMinNbTurns > 99)
        c.fail(Loggable::ERROR, label, ModelCheck::text(uiMinNbTurns), " must be <= ", ModelCheck::text(99u),
               0x200, 11401, 1, 99);
    else if (uiMinNbTurns == 0)
        c.fail(Loggable::ERROR, label, ModelCheck::text(uiMinNbTurns), " must be >= ", ModelCheck::text(1u),
               0x200, 11401, 1, 99);
    else if (reportAll)
        c.add(0, 11401, 1, 99);
    return status;
}
