#include "Strategy.h"

#include "Serializer.h"
#include "StopCondition.h"

Strategy::Strategy(const Strategy& other) : Loggable(other), SerializableCompatiblePersistentItem(other) { *this = other; }

Strategy::~Strategy()
{
    delete itsStopCondition;
    itsStopCondition = nullptr;
    cleanUpRelations();
}

void Strategy::resetToDefaults()
{
    delete itsStopCondition;
    itsStopCondition = nullptr;
}

void Strategy::linkStopConditionRaw(StopCondition* c)
{
    if (itsStopCondition && itsStopCondition != c)
        itsStopCondition->unlinkStrategyRaw();
    itsStopCondition = c;
}

void Strategy::unlinkStopConditionRaw(StopCondition* c)
{
    if (itsStopCondition == c)
        itsStopCondition = nullptr;
}

void Strategy::setItsStopCondition(StopCondition* c)
{
    if (c)
    {
        c->setItsStrategy(this);
        return;
    }
    cleanUpRelations();
}

void Strategy::cleanUpRelations()
{
    if (itsStopCondition && itsStopCondition->getItsStrategy() == this)
        itsStopCondition->unlinkStrategyRaw();
    itsStopCondition = nullptr;
}

bool Strategy::operator==(const Strategy& other) const
{
    if (&other == this)
        return true;
    if (getClassName() != other.getClassName() || getSpindleActionType() != other.getSpindleActionType() ||
        getStrategyType() != other.getStrategyType() || getControlType() != other.getControlType())
        return false;
    if (!itsStopCondition || !other.itsStopCondition)
        return !itsStopCondition && !other.itsStopCondition;
    return *itsStopCondition == *other.itsStopCondition;
}

Strategy& Strategy::operator=(const Strategy& other)
{
    if (&other == this)
        return *this;
    resetToDefaults();
    if (other.itsStopCondition)
        other.itsStopCondition->clone()->setItsStrategy(this);
    return *this;
}

void Strategy::serializeRelations(Serializer& serializer)
{
    if (itsStopCondition)
        serializer.writeRelation("itsStopCondition", itsStopCondition);
}

Serializable* Strategy::unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                         int, bool& created)
{
    created = false;
    if (roleName != "itsStopCondition")
        return nullptr;
    StopCondition* c = createStopCondition(className);
    // The stop condition read replaces the current one, which this strategy owns.
    resetToDefaults();
    if (c)
    {
        setItsStopCondition(c);
        created = true;
    }
    return c;
}

bool Strategy::unserializeSetLink(const std::string& roleName, const std::string&, Serializable*)
{
    if (roleName != "itsStopCondition" || !itsStopCondition)
        return false;
    itsStopCondition->setItsStrategy(this);
    return true;
}

void Strategy::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters, int* status,
                     CheckReport* report, bool reportAll)
{
    if (itsStopCondition)
        itsStopCondition->check(tool, spindleParameters, status, report, reportAll);
}

void Strategy::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    if (itsStopCondition)
        itsStopCondition->initDefaultValue(tool, keepWithoutTool);
}

void Strategy::addItsAdditionalMonitoringCondition(MonitoringCondition* c)
{
    if (itsStopCondition)
        itsStopCondition->addItsAdditionalMonitoringCondition(c);
    else
        delete c;
}

int Strategy::getControlType() const { return itsStopCondition ? itsStopCondition->getControlType() : -1; }
