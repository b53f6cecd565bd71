#include "EventLogStub.h"

#include <cstdio>
#include <sys/time.h>

EventLogStub::EventLogStub() : IEventLog(EventLogCategory::DEFAULT, 0xFFFFFFFFu), mName("dummyname") {}

EventLogStub::EventLogStub(const char* name, uint32_t category, uint32_t mask)
    : IEventLog(category, mask), mName(name != nullptr ? name : "")
{
}

void EventLogStub::writeLine(const char* categoryText, uint32_t severity, const char* message)
{
    timeval now{};
    gettimeofday(&now, nullptr);
    char stamp[128];
    std::snprintf(stamp, sizeof stamp, "[%u:%06u]", static_cast<unsigned>(now.tv_sec),
                  static_cast<unsigned>(now.tv_usec));
    std::printf("%s %s %s %s %s\n", stamp, categoryText, severityText(severity), mName.c_str(), message);
}
