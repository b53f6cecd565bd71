#include "TimeValue.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

namespace
{
const char* const kFile = "TimeValue";
const char* const kGmtimeError = "Invalid argument to gmtime";

// Days from 1 January 1970 to the given proleptic Gregorian date; days and
// months past their end roll over into the following ones.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day)
{
    // Bring the month into 1-12 first, carrying whole years.
    int64_t m0 = month - 1;
    year += (m0 >= 0 ? m0 : m0 - 11) / 12;
    m0 = ((m0 % 12) + 12) % 12;
    int64_t y = m0 < 2 ? year - 1 : year;
    int64_t mp = (m0 + 10) % 12; // March = 0
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * mp + 2) / 5;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + (day - 1);
}

// Reads exactly count decimal digits at the position; false on anything else.
bool readDigits(const std::string& text, size_t position, size_t count, int& value)
{
    value = 0;
    for (size_t i = position; i < position + count; ++i)
    {
        char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

unsigned char toBcdByte(int value)
{
    unsigned int v = static_cast<unsigned int>(value < 0 ? 0 : value) % 100;
    return static_cast<unsigned char>(((v / 10) << 4) | (v % 10));
}

int fromBcdByte(unsigned char byte)
{
    return (byte >> 4) * 10 + (byte & 0x0F);
}

int twoDigitYear(int year)
{
    return year > 1999 ? year - 2000 : year - 1900;
}

std::string print(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string print(const char* format, ...)
{
    char buffer[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}
} // namespace

TimeValue::TimeValue() : uiNanoseconds(0), iSeconds(0) {}

TimeValue::TimeValue(int64_t seconds) : uiNanoseconds(0), iSeconds(seconds) {}

TimeValue::TimeValue(const TimeValue& other)
    : Loggable(other), uiNanoseconds(other.uiNanoseconds), iSeconds(other.iSeconds)
{
}

TimeValue& TimeValue::operator=(const TimeValue& other)
{
    uiNanoseconds = other.uiNanoseconds;
    iSeconds = other.iSeconds;
    return *this;
}

void TimeValue::setToCurrentTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    iSeconds = static_cast<int64_t>(now.tv_sec);
    uiNanoseconds = static_cast<unsigned int>(now.tv_nsec);
}

long TimeValue::getTimeZoneOffset()
{
    // tzset reads the zone again at every call, a system call on the zone file at least: it is run
    // the first time and whenever TZ has changed since, the change it follows.
    static std::mutex lock;
    static bool bRead = false;
    static bool bSet = false;
    static std::string sZone;
    std::lock_guard<std::mutex> guard(lock);
    const char* zone = std::getenv("TZ");
    if (!bRead || bSet != (zone != nullptr) || (zone && sZone != zone))
    {
        tzset();
        bRead = true;
        bSet = zone != nullptr;
        sZone = zone ? zone : "";
    }
    return timezone;
}

void TimeValue::logError(const char* function, const char* message) const
{
    if (Loggable::getLogLevel() >= Loggable::ERROR)
        log(Loggable::ERROR, kFile, __LINE__, true, function, message);
}

bool TimeValue::toCalendar(Calendar& out) const
{
    int64_t shifted = 0;
    if (__builtin_sub_overflow(iSeconds, static_cast<int64_t>(getTimeZoneOffset()), &shifted) || shifted < 0)
        return false;
    time_t t = static_cast<time_t>(shifted);
    tm fields{};
    if (!gmtime_r(&t, &fields))
        return false;
    if (fields.tm_year > INT_MAX - 1900)
        return false;
    out.year = fields.tm_year + 1900;
    out.month = fields.tm_mon + 1;
    out.day = fields.tm_mday;
    out.hour = fields.tm_hour;
    out.minute = fields.tm_min;
    out.second = fields.tm_sec;
    return true;
}

int TimeValue::calendarField(int Calendar::*field, int failureValue, const char* function) const
{
    Calendar c{};
    if (!toCalendar(c))
    {
        logError(function, kGmtimeError);
        return failureValue;
    }
    return c.*field;
}

int TimeValue::GetCalendarYear() const
{
    return calendarField(&Calendar::year, 1900, "TimeValue::GetCalendarYear");
}
int TimeValue::GetCalendarMonth() const
{
    return calendarField(&Calendar::month, 1, "TimeValue::GetCalendarMonth");
}
int TimeValue::GetCalendarMonthDay() const
{
    return calendarField(&Calendar::day, 0, "TimeValue::GetCalendarMonthDay");
}
int TimeValue::GetCalendarHour() const
{
    return calendarField(&Calendar::hour, 0, "TimeValue::GetCalendarHour");
}
int TimeValue::GetCalendarMin() const
{
    return calendarField(&Calendar::minute, 0, "TimeValue::GetCalendarMin");
}
int TimeValue::GetCalendarSec() const
{
    return calendarField(&Calendar::second, 0, "TimeValue::GetCalendarSec");
}

std::string TimeValue::format(const unsigned int& layout) const
{
    switch (layout)
    {
    case 0:
    {
        unsigned int year = GetCalendarYear();
        unsigned int month = GetCalendarMonth();
        int day = GetCalendarMonthDay();
        int hour = GetCalendarHour();
        int minute = GetCalendarMin();
        int second = GetCalendarSec();
        return print("%04u-%02u-%02d:%02d:%02d:%02d", year, month, day, hour, minute, second);
    }
    case 1:
    {
        int day = GetCalendarMonthDay();
        unsigned int month = GetCalendarMonth();
        unsigned int year = GetCalendarYear();
        return print("%02d/%02u/%04u", day, month, year);
    }
    case 2:
    {
        int hour = GetCalendarHour();
        int minute = GetCalendarMin();
        int second = GetCalendarSec();
        return print("%02d:%02d:%02d", hour, minute, second);
    }
    case 3:
    {
        int day = GetCalendarMonthDay();
        unsigned int month = GetCalendarMonth();
        unsigned int year = twoDigitYear(GetCalendarYear());
        return print("%02d/%02u/%02u", day, month, year);
    }
    case 4:
    {
        unsigned int year = twoDigitYear(GetCalendarYear());
        unsigned int month = GetCalendarMonth();
        int day = GetCalendarMonthDay();
        int hour = GetCalendarHour();
        int minute = GetCalendarMin();
        int second = GetCalendarSec();
        return print("%02u%02u%02d%02d%02d%02d", year, month, day, hour, minute, second);
    }
    case 5:
    {
        unsigned int month = GetCalendarMonth();
        int day = GetCalendarMonthDay();
        unsigned int year = twoDigitYear(GetCalendarYear());
        return print("%02u/%02d/%02u", month, day, year);
    }
    case 6:
    {
        // Year, day, month: the order the tools' texts use.
        unsigned int year = twoDigitYear(GetCalendarYear());
        int day = GetCalendarMonthDay();
        unsigned int month = GetCalendarMonth();
        return print("%02u/%02d/%02u", year, day, month);
    }
    case 7:
        return print("%02u", static_cast<unsigned int>(twoDigitYear(GetCalendarYear())));
    case 8:
        return print("%02u", static_cast<unsigned int>(GetCalendarMonth()));
    case 9:
        return print("%02d", GetCalendarMonthDay());
    case 10:
        return print("%04u", static_cast<unsigned int>(GetCalendarYear()));
    case 11:
        return print("%02d", GetCalendarHour());
    case 12:
        return print("%02d", GetCalendarMin());
    case 13:
        return print("%02d", GetCalendarSec());
    default:
        return std::string();
    }
}

std::string TimeValue::getCurrentTimeText(const unsigned int& layout)
{
    TimeValue now;
    now.setToCurrentTime();
    return now.format(layout);
}

std::string TimeValue::getTimeStamp(const ISO8601Format& isoFormat) const
{
    const char* const function = "TimeValue::getTimeStamp";
    bool accepted =
        isoFormat.eTimeFormat != 0 || (isoFormat.eDateFormat != 0 && isoFormat.eTimeZoneFormat == 0);
    if (!accepted)
    {
        logError(function, "Unsupported timestamp formatting combination");
        return std::string();
    }

    std::string text;
    switch (isoFormat.eDateFormat)
    {
    case 0:
        break;
    case 1:
    case 2:
    {
        unsigned int year = GetCalendarYear();
        unsigned int month = GetCalendarMonth();
        int day = GetCalendarMonthDay();
        text += print(isoFormat.eDateFormat == 1 ? "%04u%02u%02d" : "%04u-%02u-%02d", year, month, day);
        break;
    }
    case 3:
    {
        unsigned int year = GetCalendarYear();
        unsigned int month = GetCalendarMonth();
        text += print("%04u-%02u", year, month);
        break;
    }
    default:
        logError(function, "Unsupported date formatting");
        text += "Error date formatting";
        break;
    }

    std::string timeText;
    bool timeKnown = true;
    int milliseconds = static_cast<int>(uiNanoseconds / 1000000);
    switch (isoFormat.eTimeFormat)
    {
    case 0:
        break;
    case 1:
    case 2:
    case 6:
    case 7:
    {
        int hour = GetCalendarHour();
        int minute = GetCalendarMin();
        int second = GetCalendarSec();
        if (isoFormat.eTimeFormat == 1)
            timeText = print("%02d%02d%02d", hour, minute, second);
        else if (isoFormat.eTimeFormat == 2)
            timeText = print("%02d:%02d:%02d", hour, minute, second);
        else if (isoFormat.eTimeFormat == 6)
            timeText = print("%02d%02d%02d.%03d", hour, minute, second, milliseconds);
        else
            timeText = print("%02d:%02d:%02d.%03d", hour, minute, second, milliseconds);
        break;
    }
    case 3:
    case 4:
    {
        int hour = GetCalendarHour();
        int minute = GetCalendarMin();
        timeText = print(isoFormat.eTimeFormat == 3 ? "%02d%02d" : "%02d:%02d", hour, minute);
        break;
    }
    case 5:
        timeText = print("%02d", GetCalendarHour());
        break;
    default:
        timeKnown = false;
        logError(function, "Unsupported time formatting");
        text += "Error time formatting";
        break;
    }
    if (timeKnown && !timeText.empty())
        text += "T" + timeText;

    switch (isoFormat.eTimeZoneFormat)
    {
    case 0:
        break;
    case 1:
    {
        time_t now = time(nullptr);
        tm local{};
        char zone[6] = {};
        if (localtime_r(&now, &local))
            strftime(zone, sizeof zone, "%z", &local);
        text += zone;
        break;
    }
    default:
        logError(function, "Unsupported time zone formatting");
        text += "Error time zone formatting";
        break;
    }
    return text;
}

int64_t TimeValue::fromCalendar(int day, int month, int year, int hour, int minute, int second)
{
    int64_t days = daysFromCivil(year, month, day);
    return days * 86400 + static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second +
           getTimeZoneOffset();
}

void TimeValue::setFromDateString(const std::string& text)
{
    iSeconds = 0;
    int day = 0, month = 0, year = 0;
    if (text.size() != 10 || !readDigits(text, 0, 2, day) || !readDigits(text, 3, 2, month) ||
        !readDigits(text, 6, 4, year) || year < 1900 || month < 1 || month > 12 || day < 1 || day > 31)
    {
        logError("TimeValue::setFromDateString", "Invalid date string");
        return;
    }
    int64_t seconds = fromCalendar(day, month, year, 0, 0, 0);
    iSeconds = seconds < 0 ? 0 : seconds;
}

void TimeValue::setFromTimestampString(const std::string& text)
{
    iSeconds = 0;
    uiNanoseconds = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (text.size() != 19 || !readDigits(text, 0, 4, year) || !readDigits(text, 5, 2, month) ||
        !readDigits(text, 8, 2, day) || !readDigits(text, 11, 2, hour) || !readDigits(text, 14, 2, minute) ||
        !readDigits(text, 17, 2, second) || year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 ||
        hour > 23 || minute > 59 || second > 59)
    {
        logError("TimeValue::setFromTimestampString", "Invalid timestamp string");
        return;
    }
    int64_t seconds = fromCalendar(day, month, year, hour, minute, second);
    iSeconds = seconds < 0 ? 0 : seconds;
}

bool TimeValue::applyCalendar(int day, int month, int year, int hour, int minute, int second)
{
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 24 || minute > 59 ||
        second > 59)
        return false;
    int64_t seconds = fromCalendar(day, month, year, hour, minute, second);
    if (seconds < 0)
        return false;
    iSeconds = seconds;
    return true;
}

void TimeValue::setFromCalendar(int day, int month, int year, int hour, int minute, int second)
{
    applyCalendar(day, month, year, hour, minute, second);
}

void TimeValue::setFromBCD(const unsigned char* registers, bool withTime)
{
    const char* const function = "TimeValue::setFromBCD";
    if (!registers)
    {
        logError(function, "pBuffer is NULL");
        return;
    }
    static const int withTimeBytes[] = {0, 1, 2, 4, 5, 6};
    static const int dateBytes[] = {0, 1, 3};
    const int* used = withTime ? withTimeBytes : dateBytes;
    int count = withTime ? 6 : 3;
    bool applied = true;
    for (int i = 0; i < count; ++i)
    {
        // A nibble above 9 is not a decimal digit.
        if ((registers[used[i]] >> 4) > 9 || (registers[used[i]] & 0x0F) > 9)
            applied = false;
    }
    if (applied && withTime)
        applied = applyCalendar(fromBcdByte(registers[4]), fromBcdByte(registers[5]),
                                2000 + fromBcdByte(registers[6]), fromBcdByte(registers[2]),
                                fromBcdByte(registers[1]), fromBcdByte(registers[0]));
    else if (applied)
        applied = applyCalendar(fromBcdByte(registers[0]), fromBcdByte(registers[1]),
                                2000 + fromBcdByte(registers[3]), 0, 0, 0);
    if (!applied)
        logError(function, "Invalid clock register value");
}

void TimeValue::toBCD(unsigned char*& registers, bool withTime) const
{
    registers = new unsigned char[8]();
    // One calendar for every field: each field on its own reads the time zone again.
    Calendar c{};
    if (withTime && toCalendar(c))
    {
        registers[0] = toBcdByte(c.second);
        registers[1] = toBcdByte(c.minute);
        registers[2] = toBcdByte(c.hour);
        registers[3] = 0x01;
        registers[4] = toBcdByte(c.day);
        registers[5] = toBcdByte(c.month);
        registers[6] = toBcdByte(c.year);
        registers[7] = 0x00;
    }
    else if (withTime)
    {
        registers[0] = toBcdByte(GetCalendarSec());
        registers[1] = toBcdByte(GetCalendarMin());
        registers[2] = toBcdByte(GetCalendarHour());
        registers[3] = 0x01;
        registers[4] = toBcdByte(GetCalendarMonthDay());
        registers[5] = toBcdByte(GetCalendarMonth());
        registers[6] = toBcdByte(GetCalendarYear());
        registers[7] = 0x00;
    }
    else
    {
        registers[0] = toBcdByte(GetCalendarMonthDay());
        registers[1] = toBcdByte(GetCalendarMonth());
        registers[2] = 0x20;
        registers[3] = toBcdByte(GetCalendarYear());
    }
}
