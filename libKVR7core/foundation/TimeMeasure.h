#pragma once

#include "Loggable.h"

#include <cstdint>
#include <fstream>
#include <string>

// Named stopwatch with statistics, bracketed by TopBegin and TopEnd. Belongs
// to one session and is used on that session's thread only; takes no lock.
class TimeMeasure : public virtual Loggable
{
public:
    TimeMeasure(const std::string& sName, int iTag, bool bEnabled);
    ~TimeMeasure() override;

    TimeMeasure(const TimeMeasure&) = delete;
    TimeMeasure& operator=(const TimeMeasure&) = delete;

    void TopBegin();
    void TopEnd();
    void reset();

    void enable() { bEnabled = true; }
    void disable() { bEnabled = false; }
    bool isEnabled() const { return bEnabled; }
    void setEnabled(bool b) { bEnabled = b; }
    bool isRunning() const { return bRunning; }
    bool isRecording() const { return bRecording; }
    void setRecording(bool b) { bRecording = b; }
    bool isTraceMonitoring() const { return bTraceMonitoring; }
    void setTraceMonitoringFlag(bool b) { bTraceMonitoring = b; }

    const std::string& getName() const { return sName; }
    const std::string& getDisplayName() const { return sDisplayName; }
    const std::string& getMaxDate() const { return sMaxDate; }
    void setMaxDate(const std::string& s) { sMaxDate = s; }
    uint64_t getRecordStart() const { return ulRecordStart; }
    void setRecordStart(uint64_t ul) { ulRecordStart = ul; }
    int getTag() const { return iTag; }
    void setTag(int i) { iTag = i; }

    uint64_t getLast() const { return ulLast; }
    uint64_t getMax() const { return ulMax; }
    uint64_t getMean() const { return ulMean; }
    uint64_t getMin() const { return ulMin; }
    uint64_t getCount() const { return ulCount; }
    uint64_t getTotal() const { return ulTotal; }

    uint32_t getLastMicroseconds() const;
    uint32_t getLastSeconds() const;

    void setTraceMonitoring(bool bOn, unsigned int uiThreshold, unsigned int uiParameter);
    bool startRecord(const std::string& sFilePath);
    bool stopRecord();
    std::string getSummary() const;

private:
    void logError(int line, const char* function, const std::string& text) const;

    uint32_t uiTraceThreshold;
    uint32_t uiTraceParameter;
    std::string sDisplayName;
    bool bRunning;
    bool bMinSet;
    bool bRecording;
    bool bEnabled;
    bool bTraceMonitoring;
    std::ofstream itsRecordFile;
    std::string sMaxDate;
    std::string sName;
    uint64_t ulLast;
    uint64_t ulMax;
    uint64_t ulMean;
    uint64_t ulMin;
    uint64_t ulCount;
    uint64_t ulTotal;
    uint64_t ulRecordStart;
    uint64_t ulStart;
    uint64_t ulEnd;
    int iTag;
};
