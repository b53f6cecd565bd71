#pragma once

#include "GenericSingleton.h"

// Takes trace requests from time measurements whose interval exceeds their
// threshold. Nothing registers one in this program.
class ITraceRequestManager : public GenericSingleton<ITraceRequestManager>
{
public:
    // The two checks before monitoring starts; either one answering true suffices.
    virtual bool initMonitoring() = 0;
    virtual bool isMonitoringActive() = 0;
    virtual void requestTrace(unsigned int uiThreshold, unsigned int uiParameter) = 0;
};
