/*
 * Writes and reads the stand-by delay as a single 32-bit item; its index and key have to match in
 * both directions.
 */
#include "VoltageSupervision.h"

#include "RecordDump.h"
#include "Serializer.h"

void VoltageSupervision::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "usStandbyDelay", usStandbyDelay);
}

void VoltageSupervision::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "usStandbyDelay", usStandbyDelay);
}

std::string VoltageSupervision::dump() const
{
    return RecordDump("VoltageSupervision").add("usStandbyDelay", usStandbyDelay).str();
}
