#pragma once

#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <string>

// The tool's raw trend record: one 32-bit word per trend, in index order.
struct st_TighteningTrend
{
    std::int32_t aiTrend[18];
};

// The trends (Enum_TREND, written in 16 bits) in index order: (index, key, accessor name).
#define OVIK_SPINDLE_TRENDS(X)                                                                               \
    X(1, tEnumAngleAdditionalSensorTrend, TEnumAngleAdditionalSensorTrend)                                   \
    X(2, tEnumAngleAdditionalSensorVs1stTrend, TEnumAngleAdditionalSensorVs1stTrend)                         \
    X(3, tEnum2ndPartAngle1Trend, TEnum2ndPartAngle1Trend)                                                   \
    X(4, tEnum2ndPartAngle2Trend, TEnum2ndPartAngle2Trend)                                                   \
    X(5, tEnumTorqueAdditionalSensorTrend, TEnumTorqueAdditionalSensorTrend)                                 \
    X(6, tEnumTorqueAdditionalSensorVs1stTrend, TEnumTorqueAdditionalSensorVs1stTrend)                       \
    X(7, tEnumAngleTrend, TEnumAngleTrend)                                                                   \
    X(8, tEnumCurrentTrend, TEnumCurrentTrend)                                                               \
    X(9, tEnumMaxTorqueWindow1Trend, TEnumMaxTorqueWindow1Trend)                                             \
    X(10, tEnumMaxTorqueWindow2Trend, TEnumMaxTorqueWindow2Trend)                                            \
    X(11, tEnumOverallAngleTrend, TEnumOverallAngleTrend)                                                    \
    X(12, tEnumOverallTimeTrend, TEnumOverallTimeTrend)                                                      \
    X(13, tEnumRundownAngleTrend, TEnumRundownAngleTrend)                                                    \
    X(14, tEnumTimeTrend, TEnumTimeTrend)                                                                    \
    X(15, tEnumTorqueRateTrend, TEnumTorqueRateTrend)                                                        \
    X(16, tEnumTorqueTrend, TEnumTorqueTrend)                                                                \
    X(17, tEnumPulseCount, TEnumPulseCount)                                                                  \
    X(18, tEnumGyroscopeAngleTrend, TEnumGyroscopeAngleTrend)

// The eighteen trend codes of one spindle in one step. Held by value by its
// SpindleActionResult.
class SpindleActionTrend : public SerializableCompatiblePersistentItem
{
public:
    SpindleActionTrend() { initAttributes(); }
    SpindleActionTrend(const SpindleActionTrend& other) : SpindleActionTrend() { *this = other; }
    SpindleActionTrend& operator=(const SpindleActionTrend& other);
    ~SpindleActionTrend() override = default;

    std::string getClassName() const override { return "SpindleActionTrend"; }
    void resetAttributes() override { reset(); }
    virtual void reset() { initAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    // Each trend takes its word as it is; 32 without a record.
    virtual int convert(const st_TighteningTrend* trend);

    void initAttributes();
    bool operator==(const SpindleActionTrend& other) const;
    bool operator!=(const SpindleActionTrend& other) const { return !(*this == other); }

    // The control sensor's trends are the embedded ones for sensor 1, the
    // additional sensor's otherwise; the second sensor has the other pair.
    std::int32_t getAngleTrendOfControlSensor(std::int32_t controlSensor) const;
    std::int32_t getAngleTrendOfSecondSensor(std::int32_t controlSensor) const;
    std::int32_t getTorqueTrendOfControlSensor(std::int32_t controlSensor) const;
    std::int32_t getTorqueTrendOfSecondSensor(std::int32_t controlSensor) const;

#define OVIK_TREND_ACCESSORS(index, key, cap) OVIK_VALUE_ACCESSORS(std::int32_t, key, cap)
    OVIK_SPINDLE_TRENDS(OVIK_TREND_ACCESSORS)
#undef OVIK_TREND_ACCESSORS

private:
#define OVIK_TREND_FIELD(index, key, cap) std::int32_t key = -1;
    OVIK_SPINDLE_TRENDS(OVIK_TREND_FIELD)
#undef OVIK_TREND_FIELD
};
