#pragma once

#include "SerializableCompatiblePersistentItem.h"

class CheckReport;
class CycleParameterPerSpindle;
class MonitoringCondition;
class StopCondition;
class ToolParameters;

// Strategy codes (getStrategyType).
enum Enum_STRATEGY
{
    Enum_STRATEGY_UNKNOW = -1,
    Enum_STRATEGY_TIGHTENING = 0,
    Enum_STRATEGY_LOOSENING = 1,
    Enum_STRATEGY_SELF_TAP_STANDARD = 3,
    Enum_STRATEGY_SELF_TAP_ADVANCED = 4,
    Enum_STRATEGY_PREVAILING_FORWARD = 6,
    Enum_STRATEGY_PREVAILING_BACKWARD = 7,
    Enum_STRATEGY_PREVAILING_CONTROL_TORQUE = 9,
    Enum_STRATEGY_BRAKE = 10,
    Enum_STRATEGY_RESIDUAL_TORQUE_ANGLE = 11
};

// Abstract base of the step strategies: how a rotation step reaches its end.
// Owns the stop condition of the step, whose back link designates it.
class Strategy : public SerializableCompatiblePersistentItem
{
public:
    Strategy() = default;
    Strategy(const Strategy& other);
    ~Strategy() override;

    std::string getClassName() const override { return "Strategy"; }
    void resetAttributes() override { resetToDefaults(); }
    // Destroys the stop condition.
    virtual void resetToDefaults();
    void serializeRelations(Serializer& serializer) override;
    // Role "itsStopCondition": a new stop condition of a class this family
    // reads (createStopCondition), which replaces the current one; an unknown
    // class leaves the strategy without one.
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    virtual Strategy* clone() const = 0;
    virtual int getSpindleActionType() const = 0;
    virtual int getStrategyType() const = 0;
    virtual bool isPrevailingStrategy() const { return false; }
    virtual bool getSynchronisation() const = 0;

    bool operator==(const Strategy& other) const;
    bool operator!=(const Strategy& other) const { return !(*this == other); }
    // Replaces the own stop condition by a clone of other's.
    Strategy& operator=(const Strategy& other);

    StopCondition* getItsStopCondition() const { return itsStopCondition; }
    // Links c both ways; the previous stop condition is unlinked, not
    // destroyed. Null only unlinks.
    void setItsStopCondition(StopCondition* c);
    void cleanUpRelations();

    // Forwarded to the stop condition; nothing without one.
    void check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
               CheckReport* report, bool reportAll);
    void initDefaultValue(const ToolParameters* tool, bool keepWithoutTool);
    // Takes ownership of c; without a stop condition c is destroyed.
    void addItsAdditionalMonitoringCondition(MonitoringCondition* c);
    int getControlType() const;

protected:
    // A default-constructed stop condition of a class this family reads;
    // null for any other class name.
    virtual StopCondition* createStopCondition(const std::string& className) const { return nullptr; }

private:
    friend class StopCondition;
    // The raw halves of the two-way link, for StopCondition::setItsStrategy.
    void linkStopConditionRaw(StopCondition* c);
    void unlinkStopConditionRaw(StopCondition* c);

    StopCondition* itsStopCondition = nullptr;
};
