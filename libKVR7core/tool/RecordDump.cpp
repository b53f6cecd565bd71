/*
 * Builds the text of a record's dump line by line. The typed overloads of add turn their value
 * into text and pass it on until the std::string overload appends the line, so the layout is
 * decided in one place. Each call returns the same object, which lets a record chain its values in
 * print order.
 */
#include "RecordDump.h"

#include "RhpBinary.h"
#include "TimeValue.h"

#include <cstdio>

RecordDump::RecordDump(const std::string& className)
{
    if (!className.empty())
        text = className + "\n";
}

RecordDump& RecordDump::add(const std::string& key, bool value)
{
    return add(key, value ? "true" : "false");
}

RecordDump& RecordDump::add(const std::string& key, std::int32_t value)
{
    return add(key, std::to_string(value));
}

// 4294967295 is therefore printed as -1.
RecordDump& RecordDump::add(const std::string& key, std::uint32_t value)
{
    // "%i" of the 32 bits, as the records have always printed them.
    return add(key, static_cast<std::int32_t>(value));
}

// Widening keeps the value: 65535 is printed as 65535.
RecordDump& RecordDump::add(const std::string& key, std::uint16_t value)
{
    return add(key, static_cast<std::int32_t>(value));
}

RecordDump& RecordDump::add(const std::string& key, double value)
{
    return add(key, formatDouble(value));
}

RecordDump& RecordDump::add(const std::string& key, const std::string& value)
{
    text += "  " + key + " : " + value + "\n";
    return *this;
}

// Without this overload a string literal would choose bool, a standard conversion, over
// std::string. The value must not be null.
RecordDump& RecordDump::add(const std::string& key, const char* value)
{
    return add(key, std::string(value));
}

RecordDump& RecordDump::add(const std::string& key, const TimeValue& value)
{
    return add(key, value.format(1));
}

RecordDump& RecordDump::add(const std::string& key, const RhpBinary& value)
{
    return add(key, value.toHexDump());
}

RecordDump& RecordDump::append(const std::string& more)
{
    text += more;
    return *this;
}

std::string RecordDump::formatDouble(double value)
{
    char buffer[64];
    // Ten significant digits: 1234567.891234 gives 1234567.891. The longest result fits well
    // within the buffer.
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}
