/*
 * Resets, compares and stores the five plain values of a variable output. Writing and reading use
 * the same index and key for each field, so a change on one side needs the same change on the
 * other.
 */
#include "VarOutput.h"

#include "Serializer.h"

void VarOutput::resetAttributes()
{
    iElementPosition = 0;
    tDataId = kDefaultDataId;
    iTuId = 0;
    rBehaviourTime = 0.0;
    tBehaviour = 0;
}

bool VarOutput::operator==(const VarOutput& other) const
{
    // No tolerance on the time: 0.1 + 0.2 and 0.3 make two outputs unequal.
    return iElementPosition == other.iElementPosition && iTuId == other.iTuId &&
           rBehaviourTime == other.rBehaviourTime && tBehaviour == other.tBehaviour &&
           tDataId == other.tDataId;
}

void VarOutput::serializeAttributes(Serializer& s)
{
    s.writeInt32(0, "iElementPosition", iElementPosition);
    s.writeInt32(1, "tDataId", tDataId);
    s.writeInt32(2, "iTuId", iTuId);
    s.writeDouble(3, "rBehaviourTime", rBehaviourTime, -1);
    s.writeInt32(4, "tBehaviour", tBehaviour);
}

void VarOutput::unserializeAttributes(Serializer& s)
{
    s.readInt32(0, "iElementPosition", iElementPosition);
    s.readInt32(1, "tDataId", tDataId);
    s.readInt32(2, "iTuId", iTuId);
    s.readDouble(3, "rBehaviourTime", rBehaviourTime);
    s.readInt32(4, "tBehaviour", tBehaviour);
}
