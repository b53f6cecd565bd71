#pragma once

#include "RecordAccessors.h"
#include "ReindexTubenutParam.h"

#include <cstdint>

// The settings of one spindle: front light, vibration on NOK, trigger
// configuration and safety time, and its tube-nut reindexing parameters.
class SpindleParameter
{
public:
    static constexpr std::int32_t CHECK_BOX_DISABLED = 0;
    static constexpr std::int32_t TRIGGER_CONFIG_HANDLE = 1;

    // The four defaults and those of the reindexing parameters.
    void setDefaultValues() { *this = SpindleParameter(); }

    OVIK_VALUE_ACCESSORS(std::int32_t, tEnableFrontLight, TEnableFrontLight)
    OVIK_VALUE_ACCESSORS(std::int32_t, tEnableVibrationOnNok, TEnableVibrationOnNok)
    OVIK_VALUE_ACCESSORS(std::int32_t, tTriggerConfig, TTriggerConfig)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiTriggerSafetyTimeMs, UiTriggerSafetyTimeMs)
    ReindexTubenutParam& getItsReindexTubenutParam() { return itsReindexTubenutParam; }
    const ReindexTubenutParam& getItsReindexTubenutParam() const { return itsReindexTubenutParam; }

private:
    std::int32_t tEnableFrontLight = CHECK_BOX_DISABLED;
    std::int32_t tEnableVibrationOnNok = CHECK_BOX_DISABLED;
    std::int32_t tTriggerConfig = TRIGGER_CONFIG_HANDLE;
    std::uint32_t uiTriggerSafetyTimeMs = 1000;
    ReindexTubenutParam itsReindexTubenutParam;
};
