#include "SpindleCheckParameters.h"

#include "Serializer.h"

void SpindleCheckParameters::serializeAttributes(Serializer& serializer)
{
    serializer.writeInt32(1, "TorqueCheck", TorqueCheck);
}

void SpindleCheckParameters::unserializeAttributes(Serializer& serializer)
{
    serializer.readInt32(1, "TorqueCheck", TorqueCheck);
}
