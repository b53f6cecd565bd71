#include "EmbeddedTorqueTransducer.h"

#include "Serializer.h"

void EmbeddedTorqueTransducer::serializeAttributes(Serializer& s)
{
    s.writeDouble(3, "rCalibrationValue", rCalibrationValue, -1);
}

void EmbeddedTorqueTransducer::unserializeAttributes(Serializer& s)
{
    s.readDouble(3, "rCalibrationValue", rCalibrationValue);
}
