/*
 * Stores a maintenance alarm and decides when its threshold is reached. The date is compared and
 * saved as the text of format(1), so anything that text leaves out is lost on saving and ignored
 * by equality.
 */
#include "MaintenanceAlarm.h"

#include "RecordDump.h"
#include "Serializer.h"

MaintenanceAlarm& MaintenanceAlarm::operator=(const MaintenanceAlarm& other)
{
    if (this != &other)
    {
        sText = other.sText;
        Date = other.Date;
        uiPartialCounter = other.uiPartialCounter;
        uiThreshold = other.uiThreshold;
    }
    return *this;
}

void MaintenanceAlarm::reset()
{
    sText.clear();
    Date.setFromDateString("01/01/1970");
    uiPartialCounter = 0;
    uiThreshold = 0;
}

bool MaintenanceAlarm::operator==(const MaintenanceAlarm& o) const
{
    return sText == o.sText && Date.format(1) == o.Date.format(1) && uiPartialCounter == o.uiPartialCounter &&
           uiThreshold == o.uiThreshold;
}

// With partial counter 500 and threshold 100, counter 599 gives false and 600 gives true.
bool MaintenanceAlarm::isThresholdReached(std::uint32_t counter) const
{
    // Also keeps the unsigned subtraction below from wrapping round when counter is the smaller.
    if (uiThreshold == 0 || uiPartialCounter >= counter)
        return false;
    return counter - uiPartialCounter >= uiThreshold;
}

void MaintenanceAlarm::serializeAttributes(Serializer& s)
{
    s.writeText(1, "sText", sText);
    s.writeText(2, "Date", Date.format(1));
    s.writeUInt32(3, "uiPartialCounter", uiPartialCounter);
    s.writeUInt32(4, "uiThreshold", uiThreshold);
}

void MaintenanceAlarm::unserializeAttributes(Serializer& s)
{
    s.readText(1, "sText", sText);
    std::string date;
    // The date is replaced only when the read reports success; otherwise the present one stays.
    if (s.readText(2, "Date", date))
        Date.setFromDateString(date);
    s.readUInt32(3, "uiPartialCounter", uiPartialCounter);
    s.readUInt32(4, "uiThreshold", uiThreshold);
}

std::string MaintenanceAlarm::dump() const
{
    RecordDump d("");
    d.add("Date", Date)
        .add("sText", sText)
        .add("uiPartialCounter", uiPartialCounter)
        .add("uiThreshold", uiThreshold);
    return d.str();
}
