#include "ReindexTubenutParam.h"

#include "Serializer.h"

bool ReindexTubenutParam::operator==(const ReindexTubenutParam& o) const
{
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
    s.readDouble(1, "rIndexSpeed", rIndexSpeed);
    s.readInt32(2, "tEnumIndexDirection", tEnumIndexDirection);
    s.readUInt32(3, "uiIndexTorque", uiIndexTorque);
    s.readInt32(4, "tReindexationDir", tReindexationDir);
    s.readUInt32(5, "uiPercentageTorqueLimitationInFwdDir", uiPercentageTorqueLimitationInFwdDir);
    s.readDouble(6, "rBackwardMovementLimitation", rBackwardMovementLimitation);
    s.readDouble(7, "rForwardMovementLimitation", rForwardMovementLimitation);
}
