#include "LooseningResult.h"

#include "LooseningResultBySpindle.h"
#include "Serializer.h"

#include <algorithm>

LooseningResult& LooseningResult::operator=(const LooseningResult& o)
{
    if (this == &o)
        return *this;
    cleanUpRelations();
    bRunReverseDone = o.bRunReverseDone;
    uiCycleId = o.uiCycleId;
    for (LooseningResultBySpindle* source : o.itsList)
        *newItsLooseningResultBySpindle() = *source;
    return *this;
}

void LooseningResult::reset()
{
    uiCycleId = 0;
    cleanUpRelations();
}

void LooseningResult::cleanUpRelations()
{
    while (!itsList.empty())
    {
        LooseningResultBySpindle* spindle = itsList.front();
        itsList.erase(itsList.begin());
        delete spindle;
    }
}

bool LooseningResult::operator==(const LooseningResult& o) const
{
    if (bRunReverseDone != o.bRunReverseDone || uiCycleId != o.uiCycleId ||
        itsList.size() != o.itsList.size())
        return false;
    for (std::size_t i = 0; i < itsList.size(); ++i)
        if (*itsList[i] != *o.itsList[i])
            return false;
    return true;
}

LooseningResultBySpindle* LooseningResult::newItsLooseningResultBySpindle()
{
    auto* spindle = new LooseningResultBySpindle();
    itsList.push_back(spindle);
    return spindle;
}

void LooseningResult::deleteItsLooseningResultBySpindle(LooseningResultBySpindle* spindle)
{
    auto it = std::find(itsList.begin(), itsList.end(), spindle);
    if (it == itsList.end())
    {
        KVR7_LOG(Loggable::WARNING, "the per-spindle result is not one of this loosening result");
        return;
    }
    itsList.erase(it);
    delete spindle;
}

LooseningResultBySpindle* LooseningResult::getItsLooseningResultBySpindle(std::int32_t spindleId) const
{
    for (LooseningResultBySpindle* spindle : itsList)
        if (spindle->getISpindleID() == spindleId)
            return spindle;
    return nullptr;
}

void LooseningResult::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "uiCycleId", uiCycleId);
}

void LooseningResult::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "uiCycleId", uiCycleId);
}

void LooseningResult::serializeRelations(Serializer& s)
{
    s.writeRelationArray("itsLooseningResultBySpindle",
                         std::vector<Serializable*>(itsList.begin(), itsList.end()));
}

Serializable* LooseningResult::unserializeGetCompositionPointer(const std::string& role,
                                                                const std::string& className, int, bool&)
{
    if (role == "itsLooseningResultBySpindle" && className == "LooseningResultBySpindle")
        return newItsLooseningResultBySpindle();
    return nullptr;
}
