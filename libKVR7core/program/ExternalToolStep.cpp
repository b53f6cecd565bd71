#include "ExternalToolStep.h"

#include "Serializer.h"
#include "StopCondition.h"
#include "StopConditionFactory.h"

namespace
{
const char* const kFile = "ExternalToolStep";
const char* const kOKSource = "Bad TighteningOKInputSource: ";
const char* const kOKSignal = "Bad TighteningOKSignalType: ";
const char* const kNOKSource = "Bad TighteningNOKInputSource: ";
const char* const kNOKSignal = "Bad TighteningNOKSignalType: ";
} // namespace

ExternalToolStep::ExternalToolStep() : itsTighteningStrategy(EXTERNAL_TOOL_STEP) {}

ExternalToolStep::ExternalToolStep(const int& code) : ExternalToolStep()
{
    int control = Enum_CONTROL_TORQUE;
    switch (code)
    {
    case Enum_CONTROL_ANGLE:
    case Enum_CONTROL_TORQUE_OR_ANGLE:
    case Enum_CONTROL_TORQUE_AND_ANGLE:
    case Enum_CONTROL_YIELD_POINT:
        control = code;
        break;
    default:
        break;
    }
    if (StopCondition* c = StopConditionFactory::createByCode(control))
        itsTighteningStrategy.setItsStopCondition(c);
}

ExternalToolStep::ExternalToolStep(const ExternalToolStep& other)
    : Loggable(other), SpindleAction(), itsTighteningStrategy(EXTERNAL_TOOL_STEP)
{
    *this = other;
}

ExternalToolStep& ExternalToolStep::operator=(const ExternalToolStep& other)
{
    if (&other == this)
        return *this;
    SpindleAction::operator=(other);
    itsTighteningStrategy = other.itsTighteningStrategy;
    tTighteningOKInputSource = other.tTighteningOKInputSource;
    tTighteningOKSignalType = other.tTighteningOKSignalType;
    tTighteningNOKInputSource = other.tTighteningNOKInputSource;
    tTighteningNOKSignalType = other.tTighteningNOKSignalType;
    return *this;
}

void ExternalToolStep::resetToDefaults()
{
    itsTighteningStrategy.resetToDefaults();
    *this = ExternalToolStep();
}

int ExternalToolStep::validSource(const char* label, const char* function, int v) const
{
    if (v >= 215 && v <= 224)
        return v;
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function, label << v);
    return 0;
}

int ExternalToolStep::validSignal(const char* label, const char* function, int v) const
{
    if (v == 1 || v == 2)
        return v;
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, function, label << v);
    return -1;
}

void ExternalToolStep::setTTighteningOKInputSource(const int& v)
{
    tTighteningOKInputSource = validSource(kOKSource, "setTTighteningOKInputSource", v);
}

void ExternalToolStep::setTTighteningNOKInputSource(const int& v)
{
    tTighteningNOKInputSource = validSource(kNOKSource, "setTTighteningNOKInputSource", v);
}

void ExternalToolStep::setTTighteningOKSignalType(const int& v)
{
    tTighteningOKSignalType = validSignal(kOKSignal, "setTTighteningOKSignalType", v);
}

void ExternalToolStep::setTTighteningNOKSignalType(const int& v)
{
    tTighteningNOKSignalType = validSignal(kNOKSignal, "setTTighteningNOKSignalType", v);
}

void ExternalToolStep::serializeAttributes(Serializer& serializer)
{
    SpindleAction::serializeAttributes(serializer);
    const char* f = "serializeAttributes";
    serializer.writeInt32(100, "tTighteningOKInputSource",
                          validSource(kOKSource, f, tTighteningOKInputSource));
    serializer.writeInt32(101, "tTighteningOKSignalType", validSignal(kOKSignal, f, tTighteningOKSignalType));
    serializer.writeInt32(102, "tTighteningNOKInputSource",
                          validSource(kNOKSource, f, tTighteningNOKInputSource));
    serializer.writeInt32(103, "tTighteningNOKSignalType",
                          validSignal(kNOKSignal, f, tTighteningNOKSignalType));
}

void ExternalToolStep::unserializeAttributes(Serializer& serializer)
{
    SpindleAction::unserializeAttributes(serializer);
    int v = tTighteningOKInputSource;
    serializer.readInt32(100, "tTighteningOKInputSource", v);
    setTTighteningOKInputSource(v);
    v = tTighteningOKSignalType;
    serializer.readInt32(101, "tTighteningOKSignalType", v);
    setTTighteningOKSignalType(v);
    v = tTighteningNOKInputSource;
    serializer.readInt32(102, "tTighteningNOKInputSource", v);
    setTTighteningNOKInputSource(v);
    v = tTighteningNOKSignalType;
    serializer.readInt32(103, "tTighteningNOKSignalType", v);
    setTTighteningNOKSignalType(v);
}

void ExternalToolStep::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsTighteningStrategy", &itsTighteningStrategy);
}

Serializable* ExternalToolStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                                 const std::string& className, int,
                                                                 bool& created)
{
    created = false;
    if (roleName == "itsTighteningStrategy" && className == "TighteningStrategy")
        return &itsTighteningStrategy;
    return nullptr;
}

void ExternalToolStep::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    SpindleAction::initDefaultValue(tool, keepWithoutTool);
    tTighteningOKInputSource = 215;
    tTighteningOKSignalType = 1;
    tTighteningNOKInputSource = 216;
    tTighteningNOKSignalType = 1;
    itsTighteningStrategy.initDefaultValue(tool, keepWithoutTool);
}

bool ExternalToolStep::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    const ExternalToolStep* o = dynamic_cast<const ExternalToolStep*>(&other);
    if (!o || o->getClassName() != getClassName())
        return false;
    return itsTighteningStrategy == o->itsTighteningStrategy && SpindleAction::operator==(other) &&
           tTighteningOKInputSource == o->tTighteningOKInputSource &&
           tTighteningOKSignalType == o->tTighteningOKSignalType &&
           tTighteningNOKInputSource == o->tTighteningNOKInputSource &&
           tTighteningNOKSignalType == o->tTighteningNOKSignalType;
}

void ExternalToolStep::checkAdditionalParameters(const ToolParameters* tool,
                                                 const CycleParameterPerSpindle* spindleParameters,
                                                 int* status, CheckReport* report, bool reportAll)
{
    const int before = bitsOf(status);
    itsTighteningStrategy.check(tool, spindleParameters, status, report, reportAll);
    keepBits(status, before);
}

void ExternalToolStep::addItsAdditionalMonitoringCondition(MonitoringCondition* c)
{
    if (c)
        itsTighteningStrategy.addItsAdditionalMonitoringCondition(c);
}

template <class T> bool ExternalToolStep::lookup(const unsigned int& id, T& value) const
{
    if (find(id, value))
        return true;
    switch (id)
    {
    case 150:
        value = static_cast<T>(tTighteningOKInputSource);
        return true;
    case 151:
        value = static_cast<T>(tTighteningOKSignalType);
        return true;
    case 152:
        value = static_cast<T>(tTighteningNOKInputSource);
        return true;
    case 153:
        value = static_cast<T>(tTighteningNOKSignalType);
        return true;
    default:
        return itsTighteningStrategy.getParameterValue(id, value);
    }
}

bool ExternalToolStep::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool ExternalToolStep::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
