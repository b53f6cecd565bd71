#pragma once

#include "Loggable.h"

#include <cstdint>
#include <string>

// Date and time of the core library: seconds since 1970 (UTC) and a sub-second
// part. Calendar fields are local standard time (the time-zone offset of the
// C run time, daylight saving never applied). The seconds are kept in 64 bits
// so dates after January 2038 work; the text and clock-register layouts are
// unchanged. One thread uses a value at a time.
class TimeValue : public Loggable
{
public:
    // Selection of an ISO 8601 layout for getTimeStamp; 0 leaves a part out.
    class ISO8601Format
    {
    public:
        ISO8601Format() = default;
        ISO8601Format(int dateFormat, int timeFormat, int timeZoneFormat)
            : eDateFormat(dateFormat), eTimeFormat(timeFormat), eTimeZoneFormat(timeZoneFormat)
        {
        }
        virtual ~ISO8601Format() = default;

        int eDateFormat = 0;
        int eTimeFormat = 0;
        int eTimeZoneFormat = 0;
    };

    TimeValue();
    TimeValue(int64_t seconds);
    TimeValue(const TimeValue& other);
    TimeValue& operator=(const TimeValue& other);
    virtual ~TimeValue() = default;

    void setToCurrentTime();
    int64_t getSeconds() const { return iSeconds; }
    void setSeconds(int64_t seconds) { iSeconds = seconds; }
    unsigned int getNanoseconds() const { return uiNanoseconds; }
    void setNanoseconds(unsigned int nanoseconds) { uiNanoseconds = nanoseconds; }

    int GetCalendarYear() const;
    int GetCalendarMonth() const;
    int GetCalendarMonthDay() const;
    int GetCalendarHour() const;
    int GetCalendarMin() const;
    int GetCalendarSec() const;

    // One of the fourteen fixed layouts 0-13; the empty text for any other.
    std::string format(const unsigned int& layout) const;
    static std::string getCurrentTimeText(const unsigned int& layout);
    std::string getTimeStamp(const ISO8601Format& isoFormat) const;

    // dd/mm/yyyy; the seconds become 0 when the text does not match.
    void setFromDateString(const std::string& text);
    // yyyy-mm-dd hh:mm:ss; both fields become 0 when the text does not match.
    void setFromTimestampString(const std::string& text);
    // Unchanged when a field is out of range (hour 24 rolls over to the next day).
    void setFromCalendar(int day, int month, int year, int hour, int minute, int second);

    // The tools' packed-BCD clock registers: 7 bytes read with time, 4 without.
    // A byte that is not two decimal digits, or a field out of range, leaves
    // the value unchanged with a log line.
    void setFromBCD(const unsigned char* registers, bool withTime);
    // A new 8-byte array that the caller frees with delete[].
    void toBCD(unsigned char*& registers, bool withTime) const;

    // Standard-time difference from UTC in seconds, positive west of Greenwich.
    static long getTimeZoneOffset();

private:
    struct Calendar
    {
        int year, month, day, hour, minute, second;
    };
    // Local standard time fields; false when the value is outside the calendar.
    bool toCalendar(Calendar& out) const;
    // The calendar field of the given member, or its failure value with a log line.
    int calendarField(int Calendar::*field, int failureValue, const char* function) const;
    // Seconds of local standard-time calendar fields; normalises out-of-range fields.
    static int64_t fromCalendar(int day, int month, int year, int hour, int minute, int second);
    // setFromCalendar, answering whether the value was taken.
    bool applyCalendar(int day, int month, int year, int hour, int minute, int second);
    void logError(const char* function, const char* message) const;

    unsigned int uiNanoseconds;
    int64_t iSeconds;
};
