#pragma once

#include "MacStep.h"

// Makes the spindles wait for each other.
class SynchroMacStep : public MacStep
{
public:
    std::string getClassName() const override { return "SynchroMacStep"; }
    void resetToDefaults() override { *this = SynchroMacStep(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    MacStep* clone() const override { return new SynchroMacStep(*this); }
    int getMacStepType() const override { return tySYNCHRO_MAC_STEP; }
    bool operator==(const MacStep& other) const override;

    bool getBHoldingFinalTorqueSynchro() const { return bHoldingFinalTorqueSynchro; }
    void setBHoldingFinalTorqueSynchro(bool value) { bHoldingFinalTorqueSynchro = value; }
    bool getBStopAfterMaxWaitTime() const { return bStopAfterMaxWaitTime; }
    void setBStopAfterMaxWaitTime(bool value) { bStopAfterMaxWaitTime = value; }
    int getTSynchroSource() const { return tSynchroSource; }
    void setTSynchroSource(int value) { tSynchroSource = value; }
    std::uint32_t getUiHoldingFinalTorqueTimeMs() const { return uiHoldingFinalTorqueTimeMs; }
    void setUiHoldingFinalTorqueTimeMs(std::uint32_t value) { uiHoldingFinalTorqueTimeMs = value; }
    std::uint32_t getUiMaxWaitTimeMs() const { return uiMaxWaitTimeMs; }
    void setUiMaxWaitTimeMs(std::uint32_t value) { uiMaxWaitTimeMs = value; }

private:
    bool bHoldingFinalTorqueSynchro = false;
    bool bStopAfterMaxWaitTime = false;
    int tSynchroSource = 0;
    std::uint32_t uiHoldingFinalTorqueTimeMs = 0;
    std::uint32_t uiMaxWaitTimeMs = 10000;
};
