#include "TimeMeasure.h"

#include "ITraceRequestManager.h"
#include "TickSource.h"
#include "TimeValue.h"

#include <cerrno>
#include <cstring>
#include <sstream>

namespace
{
// Whole seconds with "s" when there are any, then the remaining microseconds with "us".
std::string durationText(uint64_t ticks)
{
    const uint64_t us = ticksToMilliseconds(ticks) * 1000u;
    std::ostringstream out;
    if (us / 1000000u != 0)
        out << us / 1000000u << "s";
    out << us % 1000000u << "us";
    return out.str();
}
} // namespace

TimeMeasure::TimeMeasure(const std::string& name, int tag, bool enabled)
    : uiTraceThreshold(0), uiTraceParameter(0), sDisplayName("TimeMeas. - " + name), bRunning(false),
      bMinSet(false), bRecording(false), bEnabled(enabled), bTraceMonitoring(false), sName(name), ulLast(0),
      ulMax(0), ulMean(0), ulMin(0), ulCount(0), ulTotal(0), ulRecordStart(0), ulStart(0), ulEnd(0), iTag(tag)
{
}

TimeMeasure::~TimeMeasure()
{
    stopRecord();
}

void TimeMeasure::logError(int line, const char* function, const std::string& text) const
{
    if (Loggable::getLogLevel() > 1)
        log(Loggable::ERROR, "TimeMeasure", line, true, function, text);
}

void TimeMeasure::TopBegin()
{
    if (!bEnabled)
        return;
    ulStart = getCurrentTick();
    bRunning = true;
}

void TimeMeasure::TopEnd()
{
    if (!bEnabled || !bRunning)
        return;
    bRunning = false;
    ulEnd = getCurrentTick();
    const uint64_t d = ulEnd >= ulStart ? ulEnd - ulStart : 0;

    if (bRecording && itsRecordFile.is_open())
        itsRecordFile << (ulEnd >= ulRecordStart ? ulEnd - ulRecordStart : 0) << "\t"
                      << ticksToMilliseconds(d) << "\n";

    if (bTraceMonitoring && ticksToMilliseconds(d) > uiTraceThreshold)
    {
        ITraceRequestManager* manager = GenericSingleton<ITraceRequestManager>::GetInstance();
        if (manager)
            manager->requestTrace(uiTraceThreshold, uiTraceParameter);
        else
        {
            logError(__LINE__, "TopEnd", "pITraceRequestManager is NULL");
            bTraceMonitoring = false;
        }
    }

    ulTotal += d;
    ulCount += 1;
    ulMean = ulTotal / ulCount;
    if (d > ulMax)
    {
        ulMax = d;
        sMaxDate = TimeValue::getCurrentTimeText(1) + " " + TimeValue::getCurrentTimeText(2);
    }
    if (d < ulMin || !bMinSet)
    {
        ulMin = d;
        bMinSet = true;
    }
    ulLast = d;
}

void TimeMeasure::reset()
{
    bRunning = false;
    bMinSet = false;
    sMaxDate.clear();
    ulLast = ulMax = ulMean = ulMin = ulCount = ulTotal = 0;
    ulStart = ulEnd = 0;
}

uint32_t TimeMeasure::getLastMicroseconds() const
{
    return static_cast<uint32_t>(ulLast * 1000000u);
}

uint32_t TimeMeasure::getLastSeconds() const
{
    return getLastMicroseconds() / 1000000u;
}

void TimeMeasure::setTraceMonitoring(bool on, unsigned int threshold, unsigned int parameter)
{
    uiTraceThreshold = threshold;
    uiTraceParameter = parameter;
    bTraceMonitoring = on;
    if (!on)
        return;
    ITraceRequestManager* manager = GenericSingleton<ITraceRequestManager>::GetInstance();
    if (!manager)
    {
        logError(__LINE__, "setTraceMonitoring", "pITraceRequestManager is NULL");
        bTraceMonitoring = false;
    }
    else if (!manager->initMonitoring() && !manager->isMonitoringActive())
    {
        logError(__LINE__, "setTraceMonitoring", "Error when initMonitoring() (USB Stick present ?)");
        bTraceMonitoring = false;
    }
}

bool TimeMeasure::startRecord(const std::string& path)
{
    if (bRecording)
    {
        logError(__LINE__, "startRecord", "Time measurement already recording");
        return false;
    }
    itsRecordFile.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!itsRecordFile.is_open())
    {
        const int err = errno;
        logError(__LINE__, "startRecord",
                 std::string("Error when opening file for write :") + std::strerror(err));
        itsRecordFile.clear();
        return false;
    }
    ulRecordStart = getCurrentTick();
    itsRecordFile << TimeValue::getCurrentTimeText(0) << "\t" << sName << "\n";
    itsRecordFile << "TIME STAMP (ms) \t MEASUREMENT (ms)\n";
    bRecording = true;
    return true;
}

bool TimeMeasure::stopRecord()
{
    if (!bRecording)
        return false;
    bRecording = false;
    itsRecordFile.close();
    return true;
}

std::string TimeMeasure::getSummary() const
{
    std::ostringstream out;
    out << sName << ": [NB=" << ulCount << "] " << durationText(ulMean) << " (Min " << durationText(ulMin)
        << "; Max " << durationText(ulMax) << " at " << sMaxDate << ")";
    return out.str();
}
