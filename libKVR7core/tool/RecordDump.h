#pragma once

#include <cstdint>
#include <string>

class RhpBinary;
class TimeValue;

// The text dump of a model record: an optional class-name line, then one line
// per value, "  key : value\n". Booleans "true"/"false", integers "%i",
// doubles "%.10g", dates day/month/year, binary blocks as a hexadecimal table.
class RecordDump
{
public:
    // An empty class name gives no first line.
    explicit RecordDump(const std::string& className);

    RecordDump& add(const std::string& key, bool value);
    RecordDump& add(const std::string& key, std::int32_t value);
    RecordDump& add(const std::string& key, std::uint32_t value);
    RecordDump& add(const std::string& key, std::uint16_t value);
    RecordDump& add(const std::string& key, double value);
    RecordDump& add(const std::string& key, const std::string& value);
    RecordDump& add(const std::string& key, const char* value);
    RecordDump& add(const std::string& key, const TimeValue& value);
    RecordDump& add(const std::string& key, const RhpBinary& value);
    // A text appended as it stands (the dump of a held record).
    RecordDump& append(const std::string& text);

    const std::string& str() const { return text; }

    static std::string formatDouble(double value);

private:
    std::string text;
};
