#include "IEventLog.h"

#include <cstdio>
#include <cstring>

bool IEventLog::isEnabled(uint32_t category, uint32_t severity) const
{
    const uint32_t categoryBit = (category / 8 - 8) % 32;
    const uint32_t severityBit = severity % 32;
    const uint32_t mask = mMask;
    return ((mask >> categoryBit) & 1u) != 0 && ((mask >> severityBit) & 1u) != 0;
}

const char* IEventLog::categoryText(uint32_t category, bool shortTimeText)
{
    switch (category)
    {
    case EventLogCategory::DEFAULT:
        return "DEFAULT   ";
    case EventLogCategory::INTERFACE:
        return "INTERFACE ";
    case EventLogCategory::TEST:
        return "TEST ";
    case EventLogCategory::USER:
        return "USER ";
    case EventLogCategory::TIME:
        return shortTimeText ? "TIME" : "TIME ";
    case EventLogCategory::DEPRECATED:
        return "DEPRECATED";
    case EventLogCategory::DEVEL:
        return "DEVEL     ";
    case EventLogCategory::LEDLOG:
        return "LEDLOG";
    case EventLogCategory::TRIGGERLOG:
        return "TRIGGERLOG";
    case EventLogCategory::STITCHLOG:
        return "STITCHLOG";
    default:
        return "UNDEF     ";
    }
}

const char* IEventLog::severityText(uint32_t severity)
{
    static const char* const texts[] = {"EMERGENCY", "ALERT    ", "CRITICAL ", "ERROR    ",
                                        "WARNING  ", "NOTICE   ", "INFO     ", "DEBUG    "};
    return severity < 8 ? texts[severity] : "UNDEF    ";
}

void IEventLog::vlog(uint32_t category, uint32_t severity, bool shortTimeText, size_t categoryCut,
                     const char* format, va_list args)
{
    if (!isEnabled(category, severity))
    {
        return;
    }
    char categoryBuffer[16];
    std::snprintf(categoryBuffer, sizeof categoryBuffer, "%.*s", static_cast<int>(categoryCut),
                  categoryText(category, shortTimeText));
    char message[256];
    std::vsnprintf(message, sizeof message, format, args);
    writeLine(categoryBuffer, severity, message);
}

void IEventLog::log(uint32_t severity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vlog(mDefaultCategory, severity, true, 10, format, args);
    va_end(args);
}

void IEventLog::logCategory(uint32_t category, uint32_t severity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vlog(category, severity, false, 15, format, args);
    va_end(args);
}
