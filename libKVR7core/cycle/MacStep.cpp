#include "MacStep.h"

#include "Serializer.h"

MacStep& MacStep::operator=(const MacStep& other)
{
    if (this != &other)
    {
        sComment = other.sComment;
        NumOfTheStep = other.NumOfTheStep;
    }
    return *this;
}

bool MacStep::operator==(const MacStep& other) const
{
    return sComment == other.sComment && NumOfTheStep == other.NumOfTheStep;
}

void MacStep::serializeAttributes(Serializer& s)
{
    s.writeText(0, "sComment", sComment);
    s.writeUInt32(1, "NumOfTheStep", NumOfTheStep);
}

void MacStep::unserializeAttributes(Serializer& s)
{
    s.readText(0, "sComment", sComment);
    s.readUInt32(1, "NumOfTheStep", NumOfTheStep);
}
