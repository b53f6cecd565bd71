/*
 * Checks stored enumeration values and turns stop source numbers into translation ids. The two
 * read functions preset a local value with the fallback, let the serializer overwrite it, then
 * pass it to one shared range check, which either stores it or stores the fallback and logs an
 * error. No state is kept between calls: the object being read is passed in only as the origin of
 * the log line. Bounds are exclusive, so callers give one below the lowest and one above the
 * highest valid value.
 */
#include "ResultEnumerations.h"

#include "Loggable.h"
#include "Serializer.h"
#include "ValueHelpers.h"

namespace
{
// Ordered by stop source number, shifted by one because numbering starts at -1: entry 0 belongs to
// -1, entry 30 to 29 (no result), entry 37 to 36. A new text must go at the position of its
// number, and the limits in getStopSourceTextId must grow with the table.
const char* const kStopSourceTexts[] = {
    "DCT_MOT_STOP_SOURCE_UNKNOWN",
    "DCT_MOT_NO_STOP",
    "DCT_MOT_STOP_SOURCE_CMAX",
    "DCT_MOT_STOP_SOURCE_DCY",
    "DCT_MOT_STOP_SOURCE_EXTERNAL",
    "DCT_MOT_STOP_SOURCE_INTERNAL",
    "DCT_MOT_STOP_SOURCE_TIMEOUT",
    "DCT_MOT_STOP_SOURCE_SETTINGS",
    "DCT_MOT_STOP_SOURCE_TORQUE_ABORT",
    "DCT_MOT_STOP_SOURCE_ANGLE_ABORT",
    "DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MIN",
    "DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MAX",
    "DCT_MOT_STOP_SOURCE_OVERALL_ANGLE_MAX",
    "DCT_MOT_STOP_SOURCE_STICKSLIP",
    "DCT_MOT_STOP_SOURCE_SLIPOFF",
    "DCT_MOT_STOP_SOURCE_REHIT",
    "DCT_MOT_STOP_SOURCE_YIELDPOINT_REACHED",
    "DCT_MOT_STOP_SOURCE_TORQUE_STOP",
    "DCT_MOT_STOP_SOURCE_ANGLE_STOP",
    "DCT_MOT_STOP_SOURCE_TIME_STOP",
    "DCT_MOT_STOP_SOURCE_RFASTENER_LIMIT",
    "DCT_MOT_STOP_SOURCE_HW_FAILURE",
    "DCT_MOT_STOP_SOURCE_MONITORING_NOK",
    "DCT_MOT_STOP_SOURCE_EXTERNAL_STEP",
    "DCT_MOT_STOP_SOURCE_SYNCHRO_TIMEOUT",
    "DCT_MOT_STOP_SOURCE_UNDER_THRESHOLD",
    "DCT_MOT_STOP_SOURCE_ACTION_ON_NOK",
    "DCT_MOT_STOP_SOURCE_END_NOT_REACHED",
    "DCT_MOT_STOP_SOURCE_PSET_CORRUPTED",
    "DCT_MOT_STOP_SOURCE_TOOL_DISCONNECTED",
    "DCT_MOT_STOP_SOURCE_NO_RESULT",
    "DCT_MOT_STOP_SOURCE_MAX_TORQUE",
    "DCT_MOT_STOP_SOURCE_CONSISTENCY_ERROR",
    "DCT_MOT_STOP_SOURCE_REDUNDANCY_ERROR",
    "DCT_MOT_STOP_SOURCE_GYRO_LIMIT",
    "DCT_MOT_STOP_SOURCE_LOCATING_SYSTEM",
    "DCT_MOT_STOP_SOURCE_OVER_SPEED",
    "DCT_MOT_STOP_SOURCE_NULL_TORQUE_RATE_REF",
};

// Assigns target on both paths, so the caller's old value never survives a read. The fallback
// itself is stored without being checked against the bounds.
void checkAndStore(const Loggable& who, const char* file, const char* function, const std::string& key,
                   std::int32_t value, std::int32_t lower, std::int32_t upper, std::int32_t fallback,
                   const char* fallbackName, std::int32_t& target)
{
    if (isStrictlyBetween(lower, upper, value, key))
    {
        target = value;
        return;
    }
    target = fallback;
    logReadingError(who, file, function, key, fallbackName);
}
} // namespace

std::string getStopSourceTextId(std::int32_t stopSource)
{
    // Must run before the lookup, since the table has no entry for numbers outside this range.
    if (stopSource < -1 || stopSource > 36)
        return std::string();
    return kStopSourceTexts[stopSource + 1];
}

void writeEnumeration16(Serializer& serializer, int index, const std::string& key, std::int32_t value)
{
    // Values beyond 16 bits wrap instead of being rejected: 40000 is written as -25536.
    serializer.writeInt32(index, key, static_cast<std::int16_t>(value));
}

void readEnumeration16(const Loggable& who, const char* file, const char* function, Serializer& serializer,
                       int index, const std::string& key, std::int32_t lower, std::int32_t upper,
                       std::int32_t fallback, const char* fallbackName, std::int32_t& target)
{
    // The preset is narrowed like the value read, so a missing key passes through the same check.
    // After the read the low 16 bits count as signed: a stored 65535 becomes -1.
    std::int32_t raw = static_cast<std::int16_t>(fallback);
    serializer.readInt32(index, key, raw);
    checkAndStore(who, file, function, key, static_cast<std::int16_t>(raw), lower, upper, fallback,
                  fallbackName, target);
}

void readEnumeration32(const Loggable& who, const char* file, const char* function, Serializer& serializer,
                       int index, const std::string& key, std::int32_t lower, std::int32_t upper,
                       std::int32_t fallback, const char* fallbackName, std::int32_t& target)
{
    // No narrowing here: 65535 stays 65535 and is judged against the bounds as such.
    std::int32_t raw = fallback;
    serializer.readInt32(index, key, raw);
    checkAndStore(who, file, function, key, raw, lower, upper, fallback, fallbackName, target);
}

void logReadingError(const Loggable& who, const char* file, const char* function, const std::string& key,
                     const char* fallbackName)
{
    KVR7_LOG_AT(who, Loggable::ERROR, file, function,
                "Reading Error param : " << key << " set to default value : " << fallbackName);
}
