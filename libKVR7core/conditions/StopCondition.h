#pragma once

#include "MonitoringAngle.h"
#include "MonitoringTorque.h"
#include "SerializableCompatiblePersistentItem.h"

#include <vector>

class Strategy;

// Stop-condition type codes (getControlType).
enum Enum_CONTROL
{
    Enum_CONTROL_UNKNOW = -1,
    Enum_CONTROL_TORQUE = 0,
    Enum_CONTROL_ANGLE = 1,
    Enum_CONTROL_TORQUE_OR_ANGLE = 2,
    Enum_CONTROL_TORQUE_AND_ANGLE = 3,
    Enum_CONTROL_TORQUE_RATE = 4,
    Enum_CONTROL_YIELD_POINT = 5,
    Enum_CONTROL_SELF_TAP = 6,
    Enum_CONTROL_PREVAILING = 7,
    Enum_CONTROL_ZERO_TORQUE_ANGLE = 9,
    Enum_CONTROL_SEATING = 10,
    Enum_CONTROL_PREVAILING_CONTROL_TORQUE = 11,
    Enum_CONTROL_BRAKE_RUNDOWN = 12,
    Enum_CONTROL_BRAKING = 13,
    Enum_CONTROL_RESIDUAL_TORQUE_ANGLE = 14
};

// Abstract base of the stop conditions that end a step: the abort limits,
// the embedded angle and torque windows and an owned, ordered list of further
// monitoring conditions. The strategy is a back link (never owned or copied).
class StopCondition : public SerializableCompatiblePersistentItem
{
public:
    typedef std::vector<MonitoringCondition*>::const_iterator MonitoringIterator;

    StopCondition();
    StopCondition(const StopCondition& other);
    ~StopCondition() override;

    std::string getClassName() const override { return "StopCondition"; }
    void resetAttributes() override { resetToDefaults(); }
    virtual void resetToDefaults() {}
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    virtual void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                       int* status, CheckReport* report, bool reportAll);
    virtual StopCondition* clone() const = 0;
    virtual int getControlType() const = 0;
    // The base part sets ResetNbPulses.
    virtual void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool) = 0;
    virtual bool getSynchronisation() const = 0;
    virtual bool operator!=(const StopCondition& other) const { return !(*this == other); }
    virtual StopCondition& operator=(const StopCondition& other);
    virtual bool operator==(const StopCondition& other) const;

    // Identifiers 400, 401 and 451, and above 451 the monitor search.
    bool find(const unsigned int& id, double& value) const;
    bool find(const unsigned int& id, int& value) const;
    // The read by identifier of the class: its own identifiers, under the
    // conditions of its strategy, then its monitor search. The base answers
    // as find.
    virtual bool getParameterValue(const unsigned int& id, double& value) const { return find(id, value); }
    virtual bool getParameterValue(const unsigned int& id, int& value) const { return find(id, value); }

    double getRAbortAngle() const { return rAbortAngle; }
    void setRAbortAngle(double v) { rAbortAngle = v; }
    double getRAbortTorque() const { return rAbortTorque; }
    void setRAbortTorque(double v) { rAbortTorque = v; }
    bool getResetNbPulses() const { return ResetNbPulses; }
    void setResetNbPulses(bool v) { ResetNbPulses = v; }
    int getEAssociatedFMId() const { return eAssociatedFMId; }
    void setEAssociatedFMId(int v) { eAssociatedFMId = v; }

    MonitoringAngle* getItsMonitoringAngle() { return &itsMonitoringAngle; }
    const MonitoringAngle* getItsMonitoringAngle() const { return &itsMonitoringAngle; }
    MonitoringTorque* getItsMonitoringTorque() { return &itsMonitoringTorque; }
    const MonitoringTorque* getItsMonitoringTorque() const { return &itsMonitoringTorque; }

    MonitoringIterator beginAdditionalMonitoringCondition() const
    {
        return itsAdditionalMonitoringCondition.begin();
    }
    MonitoringIterator endAdditionalMonitoringCondition() const
    {
        return itsAdditionalMonitoringCondition.end();
    }
    int getNbAdditionalMonitoringCondition() const
    {
        return static_cast<int>(itsAdditionalMonitoringCondition.size());
    }
    // Takes ownership of c, moving it from the stop condition it was in.
    void addItsAdditionalMonitoringCondition(MonitoringCondition* c);
    // Hands c back to the caller.
    void removeItsAdditionalMonitoringCondition(MonitoringCondition* c);
    void clearItsAdditionalMonitoringCondition();
    void deleteItsAdditionalMonitoringCondition();
    MonitoringCondition* findAdditionalMonitoringCondition(int type) const;
    // Found by type and handed back to the caller; null when none.
    MonitoringCondition* removeAdditionalMonitoringCondition(int type);

    Strategy* getItsStrategy() const { return itsStrategy; }
    // Mirror of Strategy::setItsStopCondition.
    void setItsStrategy(Strategy* s);

    // -1 (false) without strategy.
    int getSpindleActionType() const;
    int getStrategyType() const;
    bool isPrevailingStrategy() const;

protected:
    // Hands rAbortAngle and rAbortTorque to every monitor (the torque window
    // the abort torque only) and checks them in order.
    void checkMonitors(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                       int* status, CheckReport* report, bool reportAll);
    // The monitor search of an identifier above 451 over the given kinds of
    // the additional list, after the two embedded monitors.
    bool findInMonitors(const unsigned int& id, double& value, const std::vector<int>& kinds) const;
    bool findInMonitors(const unsigned int& id, int& value, const std::vector<int>& kinds) const;
    // The kinds StopCondition::find searches.
    static const std::vector<int>& baseKinds();
    // The kinds the angle and brake controls, the torque-and/or-angle
    // controls and the self-tap and prevailing controls search.
    static const std::vector<int>& angleKinds();
    static const std::vector<int>& torqueAngleKinds();
    static const std::vector<int>& selfTapKinds();
    // A found value in the reader's variant: a real as it is, or truncated
    // toward zero (false for a NaN or a real outside the int range).
    static bool put(double real, double& value);
    static bool put(double real, int& value);
    // An enumeration code, found only from 0 to its largest code.
    template <class T> static bool putCode(int code, int largest, T& value)
    {
        return code >= 0 && code <= largest && put(static_cast<double>(code), value);
    }
    // A monitor held by value in a derived control: never listed, and linked
    // to this control as its owner when asked.
    void embedMonitor(MonitoringCondition& m, bool linkOwner);
    void releaseEmbeddedMonitor(MonitoringCondition& m);

private:
    friend class MonitoringCondition;
    friend class Strategy;
    void listAppend(MonitoringCondition* c) { itsAdditionalMonitoringCondition.push_back(c); }
    void listRemoveFirst(MonitoringCondition* c);
    void unlinkStrategyRaw() { itsStrategy = nullptr; }
    template <class T> bool findValue(const unsigned int& id, T& value) const;
    template <class T>
    bool findInMonitorsValue(const unsigned int& id, T& value, const std::vector<int>& kinds) const;

    bool ResetNbPulses = true;
    int eAssociatedFMId = 0;
    double rAbortAngle = 0.0;
    double rAbortTorque = 0.0;
    MonitoringAngle itsMonitoringAngle;
    MonitoringTorque itsMonitoringTorque;
    std::vector<MonitoringCondition*> itsAdditionalMonitoringCondition;
    Strategy* itsStrategy = nullptr;
};
