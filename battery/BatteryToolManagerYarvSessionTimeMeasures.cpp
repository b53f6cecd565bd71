// The session's time measures: taken from the process's time-measurement manager at
// construction, handed back at destruction, and run around the operations they time.
#include "BatteryToolManagerYarvSession.h"
#include "BatteryToolManagerYarvSessionLog.h"
#include "ITimeMeasurementMgr.h"
#include "IYarvSession.h"
#include "TimeMeasure.h"

namespace BatteryToolYarvDeviceManagerImplementationPkg
{

namespace
{
// In the order of TimeMeasureId.
const char* const kTimeMeasureTexts[BatteryToolManagerYarvSession::TIME_MEASURES] = {
    "set AP proc",
    "set PSet proc",
    "delete AP proc",
    "delete PSet proc",
    "flush all result proc",
    "get tool lock proc",
    "get tool mutex proc",
    "set tool lock proc",
    "set tool mutex proc",
    "read curve proc",
    "set curve ack proc",
    "read result proc",
    "set result ack proc",
    "set startAcknowledge proc",
    "read All Tool Parameter proc",
    "synchro time between BT / KVR7 proc",
};
} // namespace

std::string BatteryToolManagerYarvSession::getTimeMeasureName(TimeMeasureId id) const
{
    YarvStackSpecificationPkg::IYarvSession* session = getItsIYarvSession();
    const unsigned long device = session != nullptr ? session->getSessionId() : 0;
    const char* text = id >= 0 && id < TIME_MEASURES ? kTimeMeasureTexts[id] : "";
    return "YarvDeviceManager[ToolId:" + std::to_string(mToolId) + " ; deviceId:" + std::to_string(device) +
           "], " + text + " ";
}

TimeMeasure* BatteryToolManagerYarvSession::getTimeMeasure(TimeMeasureId id) const
{
    return id >= 0 && id < TIME_MEASURES ? itsTimeMeasures[id] : nullptr;
}

void BatteryToolManagerYarvSession::startTimeMeasure(TimeMeasureId id)
{
    if (TimeMeasure* measure = getTimeMeasure(id))
    {
        measure->TopBegin();
    }
}

void BatteryToolManagerYarvSession::stopTimeMeasure(TimeMeasureId id)
{
    if (TimeMeasure* measure = getTimeMeasure(id))
    {
        measure->TopEnd();
    }
}

void BatteryToolManagerYarvSession::takeTimeMeasures()
{
    ITimeMeasurementMgr* manager = ITimeMeasurementMgr::GetInstance();
    if (manager == nullptr)
    {
        SESSION_ERROR_AS("BatteryToolManagerYarvSession", "pITimeMeasurementMgr is NULL");
        return;
    }
    for (int id = 0; id < TIME_MEASURES; ++id)
    {
        itsTimeMeasures[id] = manager->getTimeMeasure(getTimeMeasureName(static_cast<TimeMeasureId>(id)));
    }
}

void BatteryToolManagerYarvSession::handBackTimeMeasures()
{
    ITimeMeasurementMgr* manager = ITimeMeasurementMgr::GetInstance();
    if (manager == nullptr)
    {
        SESSION_ERROR_AS("~BatteryToolManagerYarvSession", "pITimeMeasurementMgr is NULL !");
    }
    for (TimeMeasure*& measure : itsTimeMeasures)
    {
        if (measure != nullptr && manager != nullptr)
        {
            manager->releaseTimeMeasure(measure);
        }
        measure = nullptr;
    }
}

} // namespace BatteryToolYarvDeviceManagerImplementationPkg
