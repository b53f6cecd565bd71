#include "JumpMacStep.h"

#include "Serializer.h"

bool JumpMacStep::operator==(const MacStep& other) const
{
    if (this == &other)
        return true;
    auto jump = dynamic_cast<const JumpMacStep*>(&other);
    return jump && uiStepNumber == jump->uiStepNumber && MacStep::operator==(other);
}

void JumpMacStep::serializeAttributes(Serializer& s)
{
    MacStep::serializeAttributes(s);
    s.writeUInt32(100, "uiStepNumber", uiStepNumber);
}

void JumpMacStep::unserializeAttributes(Serializer& s)
{
    MacStep::unserializeAttributes(s);
    s.readUInt32(100, "uiStepNumber", uiStepNumber);
}
