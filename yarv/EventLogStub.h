#pragma once

#include "IEventLog.h"

#include <string>

// The event log of this program: each accepted line goes to standard output with
// its time stamp, category, severity and the log's name.
class EventLogStub : public IEventLog
{
public:
    EventLogStub();
    EventLogStub(const char* name, uint32_t category, uint32_t mask);

    const char* getName() const override { return mName.c_str(); }
    virtual void reset() {}

protected:
    void writeLine(const char* categoryText, uint32_t severity, const char* message) override;

private:
    std::string mName;
};
