/*
 * Gives a test double do-nothing overrides for part of the tool-session callback interface, so a
 * derived class spells out just the reports it checks. Nothing is stored or forwarded, so a report
 * that lands here leaves no trace. The using-declaration keeps the base overloads of reportUsrInfo
 * visible, which the override here would otherwise hide by name.
 */
#pragma once

#include "IBatteryToolManagerCallBack.h"

// Empty bodies for the tool-session reports that a test double does not watch.
class ReportCallbackDefaults
    : public BatteryToolYarvDeviceManagerSpecificationPkg::IBatteryToolManagerCallBack
{
public:
    void reconnectTool() override {}
    void reportAPSelect(const APSelectBT&) override {}
    void reportPSetSelect(const PSetSelectBT&) override {}
    void reportStartAcknowledge(uint16_t, uint32_t) override {}
    void reportStartCondition(uint16_t, uint32_t) override {}
    void reportSupervisorStatus(const RhpBinary*) override {}
    void reportToolConnectionRestart() override {}
    void reportToolContext(uint32_t) override {}
    void reportToolEvent(const std::list<Enum_BTToolEvent>&, const std::list<Enum_BTToolEvent>&, int, int,
                         int, uint8_t) override
    {
    }
    void reportToolEventCounters(uint32_t, uint32_t, uint32_t, bool) override {}
    void reportToolLock(const ToolLocksBT&) override {}
    void reportToolMutex(uint32_t) override {}
    void reportUsrInfo(const UsrInfoBT&) override {}
    using IBatteryToolManagerCallBack::reportUsrInfo;
    void reservedOperationA() override {}
};
