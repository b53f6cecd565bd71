#include "SocketReleaseStep.h"

#include "ModelCheck.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "SocketReleaseStep";
}

SocketReleaseStep::SocketReleaseStep()
{
    itsJogMotorCtrl.setTEnumSpindleAction(SOCKET_RELEASE_STEP);
}

SocketReleaseStep::SocketReleaseStep(const SocketReleaseStep& other) : SocketReleaseStep()
{
    *this = other;
}

SocketReleaseStep& SocketReleaseStep::operator=(const SocketReleaseStep& other)
{
    if (&other == this)
        return *this;
    SpindleAction::operator=(other);
    itsJogMotorCtrl = other.itsJogMotorCtrl;
    return *this;
}

void SocketReleaseStep::resetToDefaults()
{
    itsJogMotorCtrl.resetToDefaults();
    *this = SocketReleaseStep();
}

void SocketReleaseStep::serializeRelations(Serializer& serializer)
{
    serializer.writeRelation("itsJogMotorCtrl", &itsJogMotorCtrl);
}

Serializable* SocketReleaseStep::unserializeGetCompositionPointer(const std::string& roleName,
                                                                  const std::string& className, int,
                                                                  bool& created)
{
    created = false;
    if (roleName == "itsJogMotorCtrl" && className == "JogMotorCtrl")
        return &itsJogMotorCtrl;
    return nullptr;
}

void SocketReleaseStep::initDefaultValue(const ToolParameters* tool, bool keepWithoutTool)
{
    SpindleAction::initDefaultValue(tool, keepWithoutTool);
    itsJogMotorCtrl.initDefaultValue(tool, keepWithoutTool, false);
}

bool SocketReleaseStep::operator==(const SpindleAction& other) const
{
    if (&other == this)
        return true;
    const SocketReleaseStep* o = dynamic_cast<const SocketReleaseStep*>(&other);
    if (!o || o->getClassName() != getClassName())
        return false;
    return itsJogMotorCtrl == o->itsJogMotorCtrl && SpindleAction::operator==(other);
}

void SocketReleaseStep::checkAdditionalParameters(const ToolParameters* tool,
                                                  const CycleParameterPerSpindle* spindleParameters,
                                                  int* status, CheckReport* report, bool reportAll)
{
    if (refuseTubeNutTool(tool, status, report, kFile, "checkAdditionalParameters",
                          "Socket release step is disabled with tubenut tool !"))
        return;
    const int before = bitsOf(status);
    itsJogMotorCtrl.check(tool, spindleParameters, status, report, reportAll);
    keepBits(status, before);
}

template <class T> bool SocketReleaseStep::lookup(const unsigned int& id, T& value) const
{
    if (find(id, value))
        return true;
    return itsJogMotorCtrl.getParameterValue(id, value);
}

bool SocketReleaseStep::getParameterValue(const unsigned int& id, double& value) const
{
    return lookup(id, value);
}

bool SocketReleaseStep::getParameterValue(const unsigned int& id, int& value) const
{
    return lookup(id, value);
}
