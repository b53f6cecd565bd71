#include "LooseningResultBySpindle.h"

#include "Serializer.h"

void LooseningResultBySpindle::initAttributes()
{
    iSpindleID = 0;
    uiNbDigit = 2;
    uiExecutionId = 0;
    itsRunReverseParam.setDefaultValues();
    itsRunReverseReport.reset();
}

LooseningResultBySpindle& LooseningResultBySpindle::operator=(const LooseningResultBySpindle& o)
{
    if (this == &o)
        return *this;
    iSpindleID = o.iSpindleID;
    uiNbDigit = o.uiNbDigit;
    uiExecutionId = o.uiExecutionId;
    itsRunReverseParam = o.itsRunReverseParam;
    itsRunReverseReport = o.itsRunReverseReport;
    return *this;
}

bool LooseningResultBySpindle::operator==(const LooseningResultBySpindle& o) const
{
    return iSpindleID == o.iSpindleID && uiNbDigit == o.uiNbDigit && uiExecutionId == o.uiExecutionId &&
           itsRunReverseParam == o.itsRunReverseParam && itsRunReverseReport == o.itsRunReverseReport;
}

void LooseningResultBySpindle::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "iSpindleID", static_cast<std::uint32_t>(iSpindleID));
    s.writeUInt32(2, "uiNbDigit", uiNbDigit);
    s.writeUInt32(3, "uiExecutionId", uiExecutionId);
}

void LooseningResultBySpindle::unserializeAttributes(Serializer& s)
{
    std::uint32_t spindle = 0;
    if (s.readUInt32(1, "iSpindleID", spindle))
        iSpindleID = static_cast<std::int32_t>(spindle);
    s.readUInt32(2, "uiNbDigit", uiNbDigit);
    s.readUInt32(3, "uiExecutionId", uiExecutionId);
}

void LooseningResultBySpindle::serializeRelations(Serializer& s)
{
    s.writeRelation("itsRunReverseParam", &itsRunReverseParam);
    s.writeRelation("itsRunReverseReport", &itsRunReverseReport);
}

Serializable* LooseningResultBySpindle::unserializeGetCompositionPointer(const std::string& role,
                                                                         const std::string& className, int,
                                                                         bool&)
{
    if (role == "itsRunReverseParam" && className == "RunReverseParam")
        return &itsRunReverseParam;
    if (role == "itsRunReverseReport" && className == "RunReverseReport")
        return &itsRunReverseReport;
    return nullptr;
}
