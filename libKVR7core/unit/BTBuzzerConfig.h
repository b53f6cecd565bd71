#pragma once

#include "RecordAccessors.h"
#include "Serializable.h"

#include <cstdint>
#include <string>

// How the battery tool's buzzer sounds for one result type. A unit keeps one
// entry per result type, keyed by tBuzzerResultType.
class BTBuzzerConfig : public Serializable
{
public:
    // Result type 2 sounds once with beep type 1; every other type is silent.
    explicit BTBuzzerConfig(std::int32_t resultType = 0);
    BTBuzzerConfig(const BTBuzzerConfig& other) = default;
    BTBuzzerConfig& operator=(const BTBuzzerConfig& other) = default;
    ~BTBuzzerConfig() override = default;

    std::string getClassName() const override { return "BTBuzzerConfig"; }
    // Back to a default entry: result type 0.
    void resetAttributes() override { *this = BTBuzzerConfig(); }
    void reset() { resetAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    bool operator==(const BTBuzzerConfig& other) const;
    bool operator!=(const BTBuzzerConfig& other) const { return !(*this == other); }

    OVIK_VALUE_ACCESSORS(bool, bIsEntryEnabled, BIsEntryEnabled)
    OVIK_VALUE_ACCESSORS(std::int32_t, tBuzzerResultType, TBuzzerResultType)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiBuzzerBeepCount, UiBuzzerBeepCount)
    OVIK_VALUE_ACCESSORS(std::int32_t, tBuzzerBeepType, TBuzzerBeepType)
    OVIK_VALUE_ACCESSORS(std::int32_t, tBuzzerBeepFreq, TBuzzerBeepFreq)

private:
    bool bIsEntryEnabled = false;
    std::int32_t tBuzzerResultType = 0;
    std::uint32_t uiBuzzerBeepCount = 0;
    std::int32_t tBuzzerBeepType = 0;
    std::int32_t tBuzzerBeepFreq = 1;
};
