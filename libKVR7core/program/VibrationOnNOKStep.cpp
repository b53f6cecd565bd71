#include "VibrationOnNOKStep.h"

#include "ModelCheck.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "VibrationOnNOKStep";
}

VibrationOnNOKStep::VibrationOnNOKStep()
{
    itsVibrationOnNOKMotorCtrl.setTEnumSpindleAction(VIBRATION_ON_NOK_STEP);
}

VibrationOnNOKStep::VibrationOnNOKStep(const VibrationOnNOKStep& other) : VibrationOnNOKStep()
{
    *this = other;
}

VibrationOnNOKStep& VibrationOnNOKStep::operator=(const VibrationOnNOKStep& other)
{
    if (&other == this)
        return *this;
    SpindleAction::operator=(other);
    itsVibrationOnNOKMotorCtrl = other.itsVibrationOnNOKMotorCtrl;
    return *this;
}

void VibrationOnNOKStep::resetToDefaults()
{
    itsVibrationOnNOKMotorCtrl.resetToDefaults();
    *this = VibrationOnNOKStep();
}

void VibrationOnNOKStep::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsVibrationOnNOKMotorCtrl", &itsVibrationOnNOKMotorCtrl);
}

Serializable* VibrationOnNOKStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                                   const std::string&, int, bool& created)
{
    created = false;
    if (roleName == "itsVibrationOnNOKMotorCtrl")
        return &itsVibrationOnNOKMotorCtrl;
    return nullptr;
}

void VibrationOnNOKStep::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    SpindleAction::initDefaultValue(tool, keepWithoutTool);
    itsVibrationOnNOKMotorCtrl.initDefaultValue(tool, keepWithoutTool, true);
}

bool VibrationOnNOKStep::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    const VibrationOnNOKStep* o = dynamic_cast<const VibrationOnNOKStep*>(&other);
    if (!o || o->getClassName() != getClassName())
        return false;
    return itsVibrationOnNOKMotorCtrl == o->itsVibrationOnNOKMotorCtrl && SpindleAction::operator==(other);
}

void VibrationOnNOKStep::checkAdditionalParameters(const ToolParameters*, const CycleParameterPerSpindle*,
                                                   int*, CheckReport*, bool)
{
}

void VibrationOnNOKStep::check(const ToolParameters* tool, const CycleParameterPerSpindle* spindleParameters,
                               int* status, CheckReport* report, bool reportAll)
{
    if (report && spindleParameters && tool)
    {
        if (refuseTubeNutTool(tool, status, report, kFile, "check",
                              "vibration on NOK step is disabled with tubenut tool !"))
            return;
        const int before = bitsOf(status);
        itsVibrationOnNOKMotorCtrl.check(tool, spindleParameters, status, report, reportAll);
        keepBits(status, before);
        return;
    }
    const ModelCheck c(*this, kFile, "check", report, getSpindleActionType(), status);
    c.log(Loggable::ERROR, "Bad tool parameter");
    c.add(0x2000, getCheckCode(), -1.0, -1.0);
    c.setBits(0x2000);
}

template <class T> bool VibrationOnNOKStep::lookup(const unsigned int& id, T& value) const
{
    if (find(id, value))
        return true;
    return id <= 225 && itsVibrationOnNOKMotorCtrl.getParameterValue(id, value);
}

bool VibrationOnNOKStep::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool VibrationOnNOKStep::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
