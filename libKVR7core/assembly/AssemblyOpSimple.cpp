#include "AssemblyOpSimple.h"

#include "IAssemblyRunner.h"
#include "Serializer.h"

AssemblyOpSimple& AssemblyOpSimple::assignSimple(const AssemblyOpSimple& o)
{
    iTightUnitId = o.iTightUnitId;
    iControllerId = o.iControllerId;
    AssemblyOperation::operator=(o);
    return *this;
}

bool AssemblyOpSimple::isEqualSimple(const AssemblyOpSimple& o) const
{
    return iTightUnitId == o.iTightUnitId && iControllerId == o.iControllerId &&
           AssemblyOperation::operator==(o);
}

void AssemblyOpSimple::setActiveThread(IAssemblyRunner* runner)
{
    setThread(runner ? runner->getRunnerThread() : nullptr, false);
}

AssemblyOperation* AssemblyOpSimple::findOperation(int number)
{
    return uiOperationNumber == number ? this : nullptr;
}

bool AssemblyOpSimple::getStatus(int, int& overall, unsigned& counter, unsigned& size)
{
    overall = iOverAllStatus;
    counter = 0;
    size = 0;
    return true;
}

bool AssemblyOpSimple::isOnTightUnit(int& controllerId, int& tightUnitId)
{
    return iControllerId == controllerId && iTightUnitId == tightUnitId;
}

void AssemblyOpSimple::numberOperations(unsigned& counter)
{
    ++counter;
    uiOperationNumber = static_cast<int32_t>(counter);
}

void AssemblyOpSimple::serializeAttributes(Serializer& s)
{
    AssemblyOperation::serializeAttributes(s);
    s.writeInt32(102, "iTightUnitId", iTightUnitId);
    s.writeInt32(101, "iControllerId", iControllerId);
}

void AssemblyOpSimple::unserializeAttributes(Serializer& s)
{
    AssemblyOperation::unserializeAttributes(s);
    s.readInt32(102, "iTightUnitId", iTightUnitId);
    s.readInt32(101, "iControllerId", iControllerId);
}
