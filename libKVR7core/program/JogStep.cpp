/*
 * Builds, copies, compares, checks and persists a spindle step that embeds one motor control and
 * may own one heap-allocated rehit monitoring. Copying, destruction, reset and reading back
 * replace the monitoring through setItsMonitoringRehit, so ownership is settled in one place.
 * Parameter reads by identifier fall through from the base values to the motor control and then to
 * the sensor source.
 */
#include "JogStep.h"

#include "MonitoringRehit.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "JogStep";
}

JogStep::JogStep()
{
    itsJogMotorCtrl.setTEnumSpindleAction(JOG_STEP);
}

JogStep::JogStep(const JogStep& other) : JogStep()
{
    *this = other;
}

JogStep::~JogStep()
{
    setItsMonitoringRehit(nullptr);
}

JogStep& JogStep::operator=(const JogStep& other)
{
    if (&other == this)
        return *this;
    SpindleAction::operator=(other);
    itsJogMotorCtrl = other.itsJogMotorCtrl;
    // The clone is a deep copy: sharing the pointer would make both steps delete the same
    // monitoring. A source without one clears this step's too.
    setItsMonitoringRehit(other.itsMonitoringRehit
                              ? static_cast<MonitoringRehit*>(other.itsMonitoringRehit->clone())
                              : nullptr);
    eSource = other.eSource;
    return *this;
}

void JogStep::setItsMonitoringRehit(MonitoringRehit* m)
{
    // Setting the pointer already held must do nothing; otherwise the delete below would leave the
    // step with a dangling pointer. This also covers a link pass that hands back the object
    // created by unserializeGetCompositionPointer.
    if (m == itsMonitoringRehit)
        return;
    delete itsMonitoringRehit;
    itsMonitoringRehit = m;
}

void JogStep::resetToDefaults()
{
    itsJogMotorCtrl.resetToDefaults();
    setItsMonitoringRehit(nullptr);
    *this = JogStep();
}

void JogStep::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsJogMotorCtrl", &itsJogMotorCtrl);
    if (itsMonitoringRehit)
        serializer.writeRelation("itsMonitoringRehit", itsMonitoringRehit);
}

void JogStep::serializeLinks(Serializer& serializer)
{
    if (itsMonitoringRehit)
        serializer.writeLink("itsMonitoringRehit", itsMonitoringRehit);
}

Serializable* JogStep::unserializeGetCompositionPointer(const std::string& roleName, const std::string&, int,
                                                        bool& created)
{
    created = false;
    if (roleName == "itsJogMotorCtrl")
        return &itsJogMotorCtrl;
    if (roleName != "itsMonitoringRehit")
        return nullptr;
    // Held at once, so that it belongs to the step even without a link pass.
    MonitoringRehit* m = new MonitoringRehit();
    // A monitoring read earlier is destroyed here, so a repeated role keeps the last one.
    setItsMonitoringRehit(m);
    created = true;
    return m;
}

bool JogStep::unserializeSetLink(const std::string& roleName, const std::string&, Serializable* object)
{
    if (roleName != "itsMonitoringRehit")
        return false;
    setItsMonitoringRehit(dynamic_cast<MonitoringRehit*>(object));
    return true;
}

void JogStep::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    SpindleAction::initDefaultValue(tool, keepWithoutTool);
    itsJogMotorCtrl.initDefaultValue(tool, keepWithoutTool, true);
    if (itsMonitoringRehit)
        itsMonitoringRehit->initDefaultValue(tool, keepWithoutTool);
}

bool JogStep::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    const JogStep* o = dynamic_cast<const JogStep*>(&other);
    // The cast also accepts derived classes, so the class names are compared as well.
    if (!o || o->getClassName() != getClassName())
        return false;
    // Two steps without monitoring match here; a step with one never equals a step without.
    if (!itsMonitoringRehit || !o->itsMonitoringRehit)
    {
        if (itsMonitoringRehit || o->itsMonitoringRehit)
            return false;
    }
    else if (!(*itsMonitoringRehit == *o->itsMonitoringRehit))
        return false;
    return eSource == o->eSource && itsJogMotorCtrl == o->itsJogMotorCtrl && SpindleAction::operator==(other);
}

void JogStep::checkAdditionalParameters(const ToolParameters* tool,
                                        const CycleParameterPerSpindle* spindleParameters, int* status,
                                        CheckReport* report, bool reportAll)
{
    if (refuseTubeNutTool(tool, status, report, kFile, "checkAdditionalParameters",
                          "jog step is disabled with tubenut tool !"))
        return;
    // The status word is captured before the motor control check so that keepBits can work with
    // the earlier bits afterwards.
    const int before = bitsOf(status);
    itsJogMotorCtrl.check(tool, spindleParameters, status, report, reportAll);
    keepBits(status, before);
}

template <class T> bool JogStep::lookup(const unsigned int& id, T& value) const
{
    // Order decides who answers: a base hit wins, identifiers up to 225 end at the motor control
    // even on a miss, and 563 is answered only once a source is set. With eSource 2, 563 gives 2;
    // with -1 the lookup fails.
    if (find(id, value))
        return true;
    if (id <= 225)
        return itsJogMotorCtrl.getParameterValue(id, value);
    if (id == 563 && eSource != -1)
    {
        value = static_cast<T>(eSource);
        return true;
    }
    return false;
}

bool JogStep::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool JogStep::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
