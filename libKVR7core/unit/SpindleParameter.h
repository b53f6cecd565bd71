#pragma once

#include "Loggable.h"
#include "PersistentItem.h"
#include "RecordAccessors.h"
#include "ReindexTubenutParam.h"

#include <cstdint>
#include <string>

// The settings of one spindle: front light, vibration on NOK, trigger
// configuration and safety time, and its tube-nut reindexing parameters.
// Has a file form of its own.
class SpindleParameter : public PersistentItem, public virtual Loggable
{
public:
    static constexpr std::int32_t CHECK_BOX_DISABLED = 0;
    static constexpr std::int32_t TRIGGER_CONFIG_HANDLE = 1;

    SpindleParameter() = default;
    SpindleParameter(const SpindleParameter& other) = default;
    SpindleParameter& operator=(const SpindleParameter& other) = default;
    ~SpindleParameter() override = default;

    int Load(PersistenceSupport& support, int mode) override;
    int Store(PersistenceSupport& support) override;
    void cleanUpRelations() override {}
    std::string getPersistentClassName() const override { return "SpindleParameter"; }
    void newLink(const std::string&, const std::string&) override {}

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
