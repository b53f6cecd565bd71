#include "TorqueConfiguration.h"

#include "Serializer.h"

void TorqueConfiguration::serializeAttributes(Serializer& s)
{
    s.writeDouble(3, "rTorqueCurrentFactor", rTorqueCurrentFactor, -1);
}

void TorqueConfiguration::unserializeAttributes(Serializer& s)
{
    s.readDouble(3, "rTorqueCurrentFactor", rTorqueCurrentFactor);
}
