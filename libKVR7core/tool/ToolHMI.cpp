/*
 * Compares, clears, stores and prints a tool's operator interface settings, with the same field
 * numbers and names used for writing and reading.
 */
#include "ToolHMI.h"

#include "RecordDump.h"
#include "Serializer.h"

void ToolHMI::clear()
{
    uiCalibrationPassword = 0;
    uiPSetPassword = 0;
    status.clear();
}

bool ToolHMI::operator==(const ToolHMI& o) const
{
    return uiCalibrationPassword == o.uiCalibrationPassword && uiPSetPassword == o.uiPSetPassword &&
           status == o.status;
}

void ToolHMI::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "uiCalibrationPassword", uiCalibrationPassword);
    s.writeUInt32(2, "uiPSetPassword", uiPSetPassword);
    s.writeBinary(3, "status", status);
}

void ToolHMI::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "uiCalibrationPassword", uiCalibrationPassword);
    s.readUInt32(2, "uiPSetPassword", uiPSetPassword);
    s.readBinary(3, "status", status);
}

std::string ToolHMI::dump() const
{
    RecordDump d("ToolHMI");
    // Fixed asterisks replace both codes, so a dump does not even show whether a code is 0 or set.
    d.add("uiCalibrationPassword", "****").add("uiPSetPassword", "****").add("status", status);
    return d.str();
}
