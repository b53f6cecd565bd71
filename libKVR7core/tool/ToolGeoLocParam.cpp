/*
 * Saves and restores the tag number alone; the device type comes from construction.
 */
#include "ToolGeoLocParam.h"

#include "Serializer.h"

void ToolGeoLocParam::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "eGeoTagId", eGeoTagId);
}

void ToolGeoLocParam::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "eGeoTagId", eGeoTagId);
}
