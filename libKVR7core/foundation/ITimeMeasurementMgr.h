#pragma once

#include "GenericSingleton.h"

#include <string>

class TimeMeasure;

// Manager of the tool side's time measurements. Looked up by its users, never registered in this program.
class ITimeMeasurementMgr : public GenericSingleton<ITimeMeasurementMgr>
{
public:
    // The measurement of that name, or null; it stays the manager's.
    virtual TimeMeasure* getTimeMeasure(const std::string& name) { return nullptr; }
    // Takes back a measurement given by getTimeMeasure; its user holds it no longer.
    virtual void releaseTimeMeasure(TimeMeasure* measure) {}
};
