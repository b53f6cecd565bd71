#pragma once

#include "ControlGenericTorqueRate.h"

#include <cstdint>

// The stop condition that ends a step at the yield point of the joint; code 5.
class ControlYieldPoint : public ControlGenericTorqueRate
{
public:
    ControlYieldPoint() { setEAssociatedFMId(38); }
    ControlYieldPoint(const ControlYieldPoint& other);

    std::string getClassName() const override { return "ControlYieldPoint"; }
    void resetToDefaults() override { *this = ControlYieldPoint(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll) override;
    StopCondition* clone() const override { return new ControlYieldPoint(*this); }
    int getControlType() const override { return Enum_CONTROL_YIELD_POINT; }
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) override;
    bool getSynchronisation() const override { return false; }
    using ControlGenericTorqueRate::operator=;
    ControlYieldPoint& operator=(const ControlYieldPoint& other);
    bool operator==(const StopCondition& other) const override;
    // 433 and 441, then the torque-rate family's lookup.
    bool getParameterValue(const unsigned int& id, double& value) const override;
    bool getParameterValue(const unsigned int& id, int& value) const override;

    // Creates the monitoring condition a document names for the listed role
    // and appends it; null when the name is none of the listed classes.
    MonitoringCondition* newLink(const std::string& className, const std::string& roleName);

    std::uint32_t getUiYieldRatio() const { return uiYieldRatio; }
    void setUiYieldRatio(std::uint32_t v) { uiYieldRatio = v; }

private:
    template <class T> bool lookup(const unsigned int& id, T& value) const;
    std::uint32_t uiYieldRatio = 50;
};
