#include "RunReverseParam.h"

#include "Serializer.h"

void RunReverseParam::setPresetMinAngleAndTorque()
{
    rMinAngle = 3.0;
    rMinTorque = 1.0;
}

bool RunReverseParam::operator==(const RunReverseParam& o) const
{
    return rRunReverseSpeed == o.rRunReverseSpeed && rMinTorque == o.rMinTorque && rMinAngle == o.rMinAngle &&
           rMaxTime == o.rMaxTime && iMaxNumberOfTurns == o.iMaxNumberOfTurns &&
           rPulseThreshold == o.rPulseThreshold && uiPulseAmplitude == o.uiPulseAmplitude &&
           rCurveDuration == o.rCurveDuration;
}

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
