#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace EventLogCategory
{
enum : uint32_t
{
    DEFAULT = 128,
    INTERFACE = 136,
    TEST = 144,
    USER = 152,
    TIME = 160,
    DEPRECATED = 176,
    DEVEL = 184,
    LEDLOG = 192,
    TRIGGERLOG = 200,
    STITCHLOG = 208,
};
}

namespace EventLogSeverity
{
enum : uint32_t
{
    EMERGENCY = 0,
    ALERT = 1,
    CRITICAL = 2,
    ERROR = 3,
    WARNING = 4,
    NOTICE = 5,
    INFO = 6,
    DEBUG = 7,
};
}

// The event log of the tool side: categories and syslog severities filtered by a
// mask; each accepted call becomes one line handed to writeLine.
class IEventLog
{
public:
    IEventLog(uint32_t defaultCategory, uint32_t mask) : mDefaultCategory(defaultCategory), mMask(mask) {}
    virtual ~IEventLog() = default;

    virtual void flush() {}
    virtual uint32_t getMask() const { return mMask; }
    virtual const char* getName() const = 0;
    virtual void log(uint32_t severity, const char* format, ...);
    virtual void logCategory(uint32_t category, uint32_t severity, const char* format, ...);
    virtual void setMask(uint32_t mask) { mMask = mask; }

    bool isEnabled(uint32_t category, uint32_t severity) const;
    uint32_t getDefaultCategory() const { return mDefaultCategory; }

    // The printed texts of a category (padded as printed) and of a severity.
    static const char* categoryText(uint32_t category, bool shortTimeText);
    static const char* severityText(uint32_t severity);

protected:
    // One accepted call: the category text, the severity and the formatted message.
    virtual void writeLine(const char* categoryText, uint32_t severity, const char* message) = 0;

private:
    void vlog(uint32_t category, uint32_t severity, bool shortTimeText, size_t categoryCut,
              const char* format, va_list args);

    uint32_t mDefaultCategory;
    uint32_t mMask;
};
