#pragma once

#include <cstdint>
#include <string>

class Loggable;
class Serializer;

// Report status of a result, a per-spindle result and a step result.
enum Enum_TIGHT : std::int32_t
{
    Enum_TIGHT_BAD_STATUS = -2,
    Enum_TIGHT_NOK = -1,
    Enum_TIGHT_MES_NOT_STARTED = 0,
    Enum_TIGHT_OK = 1
};

// Batch status of a result.
enum AO_OVERALL : std::int32_t
{
    AO_OVERALL_UNKNOWN = -1,
    AO_OVERALL_NOK = 0,
    AO_OVERALL_OK = 1,
    AO_OVERALL_NOT_COMPLETED = 2,
    AO_OVERALL_NOT_USED = 3,
    AO_OVERALL_ABORTED = 4
};

// Result type reported by the tool: -1 to 4.
enum Enum_RESULTTYPE : std::int32_t
{
    Enum_RESULTTYPE_UNDEFINED = -1
};

// What stopped a step: -1 to 36.
enum Enum_STOP_SOURCE : std::int32_t
{
    Enum_STOP_SOURCE_UNKNOW = -1,
    Enum_STOP_SOURCE_NO = 0,
    Enum_STOP_SOURCE_NO_RESULT = 29,
    Enum_STOP_SOURCE_NULL_TORQUE_RATE_REF = 36
};

// The translation id under which a stop source is shown; the empty text
// outside -1..36.
std::string getStopSourceTextId(std::int32_t stopSource);

// Trend of a measured value: -1 to 4.
enum Enum_TREND : std::int32_t
{
    Enum_TREND_UNKNOW = -1,
    Enum_TREND_LOW = 1,
    Enum_TREND_OK = 2,
    Enum_TREND_HIGH = 3
};

// Writes an enumeration held in 32 bits as its low 16 bits, signed.
void writeEnumeration16(Serializer& serializer, int index, const std::string& key, std::int32_t value);

// Reads a 16-bit enumeration (sign-extended) into a value preset to fallback,
// so a missing key gives fallback; a value not strictly between lower and
// upper becomes fallback and is logged by who at level ERROR as
// "Reading Error param : <key> set to default value : <fallbackName>".
void readEnumeration16(const Loggable& who, const char* file, const char* function, Serializer& serializer,
                       int index, const std::string& key, std::int32_t lower, std::int32_t upper,
                       std::int32_t fallback, const char* fallbackName, std::int32_t& target);

// The same for a value read as a 32-bit integer.
void readEnumeration32(const Loggable& who, const char* file, const char* function, Serializer& serializer,
                       int index, const std::string& key, std::int32_t lower, std::int32_t upper,
                       std::int32_t fallback, const char* fallbackName, std::int32_t& target);

// The "Reading Error param" line of a value that was replaced by its default.
void logReadingError(const Loggable& who, const char* file, const char* function, const std::string& key,
                     const char* fallbackName);
