#include "AssemblyProcess.h"

#include "AOCplxParallel.h"
#include "AOCplxSequential.h"
#include "AOIdentifier.h"
#include "AOSenseInput.h"
#include "AOSetOutput.h"
#include "AOTightening.h"
#include "PostConditionSimple.h"
#include "Serializer.h"
#include "StartConditionCplx.h"

#include <vector>

AssemblyProcess::AssemblyProcess()
{
    itsUniqueIdentifier.generate();
}

AssemblyProcess::AssemblyProcess(NoIdentity) {}

AssemblyProcess::AssemblyProcess(const AssemblyProcess& other) : AssemblyProcess(NoIdentity())
{
    *this = other;
}

AssemblyProcess::~AssemblyProcess()
{
    cleanUpRelations();
}

void AssemblyProcess::endTree()
{
    AssemblyOperation* root = itsAssemblyOperation;
    itsAssemblyOperation = nullptr;
    if (!root)
        return;
    if (root->isStatechartStarted())
        root->sendTerminateAP();
    else
        delete root;
}

void AssemblyProcess::cleanUpRelations()
{
    endTree();
    delete itsPostCondition;
    itsPostCondition = nullptr;
    StartCondition* condition = itsStartCondition;
    itsStartCondition = nullptr;
    delete condition;
}

AssemblyProcess& AssemblyProcess::operator=(const AssemblyProcess& o)
{
    if (this == &o)
        return *this;
    cleanUpRelations();
    // The number first, so that the new tree carries the copy's own.
    sComment = o.sComment;
    sName = o.sName;
    uiId = o.uiId;
    if (o.itsStartCondition)
        setItsStartCondition(o.itsStartCondition->clone());
    if (o.itsAssemblyOperation)
        setItsAssemblyOperation(o.itsAssemblyOperation->clone());
    if (o.itsPostCondition)
        setItsPostCondition(o.itsPostCondition->clone());
    itsUniqueIdentifier = o.itsUniqueIdentifier;
    for (unsigned i = 0; i < 10; ++i)
        setItsTightCode(i, o.itsTightCode[i]);
    return *this;
}

void AssemblyProcess::setDefaultValues()
{
    *this = AssemblyProcess();
}

bool AssemblyProcess::isEqual(const AssemblyProcess& o, bool withIdentifier) const
{
    if (this == &o)
        return true;
    if (sComment != o.sComment || sName != o.sName || uiId != o.uiId)
        return false;
    if (!itsStartCondition != !o.itsStartCondition || !itsAssemblyOperation != !o.itsAssemblyOperation ||
        !itsPostCondition != !o.itsPostCondition)
        return false;
    if (itsStartCondition && !(*itsStartCondition == o.itsStartCondition))
        return false;
    if (itsAssemblyOperation && !(*itsAssemblyOperation == *o.itsAssemblyOperation))
        return false;
    if (itsPostCondition && !(*itsPostCondition == o.itsPostCondition))
        return false;
    if (withIdentifier && !(itsUniqueIdentifier == o.itsUniqueIdentifier))
        return false;
    for (unsigned i = 0; i < 10; ++i)
        if (!(itsTightCode[i] == o.itsTightCode[i]))
            return false;
    return true;
}

bool AssemblyProcess::operator==(const AssemblyProcess& other) const
{
    return isEqual(other, true);
}

bool AssemblyProcess::isSameContent(const AssemblyProcess& other) const
{
    return isEqual(other, false);
}

void AssemblyProcess::setItsAssemblyOperation(AssemblyOperation* root)
{
    if (root != itsAssemblyOperation)
        endTree();
    itsAssemblyOperation = root;
    if (!root)
        return;
    root->setUiIdAP(uiId);
    for (unsigned i = 0; i < 10; ++i)
        root->setItsTightCode(i, itsTightCode[i]);
}

void AssemblyProcess::setItsPostCondition(PostCondition* condition)
{
    if (condition != itsPostCondition)
        delete itsPostCondition;
    itsPostCondition = condition;
}

void AssemblyProcess::setItsStartCondition(StartCondition* condition)
{
    if (condition == itsStartCondition)
    {
        // The held condition stays; its children added since get the back-link too.
        if (condition)
            condition->setAssemblyProcess(this);
        return;
    }
    if (condition)
    {
        if (AssemblyProcess* previous = condition->getItsAssemblyProcess())
            if (previous->itsStartCondition == condition)
                previous->itsStartCondition = nullptr;
        condition->setAssemblyProcess(this);
    }
    StartCondition* old = itsStartCondition;
    itsStartCondition = condition;
    if (old)
    {
        old->setAssemblyProcess(nullptr);
        delete old;
    }
}

TightCode* AssemblyProcess::getItsTightCode(unsigned index)
{
    return index <= 9 ? &itsTightCode[index] : nullptr;
}

bool AssemblyProcess::setItsTightCode(unsigned index, const TightCode& code)
{
    if (index > 9)
        return false;
    itsTightCode[index] = code;
    if (itsAssemblyOperation)
        itsAssemblyOperation->setItsTightCode(index, itsTightCode[index]);
    return true;
}

void AssemblyProcess::resetTightCodes()
{
    for (unsigned i = 0; i < 10; ++i)
        setItsTightCode(i, TightCode());
}

bool AssemblyProcess::isConfigurationValid()
{
    return itsAssemblyOperation ? itsAssemblyOperation->isConfigurationValid() : true;
}

bool AssemblyProcess::notifyInputEvent(const int& inputEvent, const int& scope, int spindleOrTUId, bool state)
{
    return itsAssemblyOperation
               ? itsAssemblyOperation->notifyInputEvent(inputEvent, scope, spindleOrTUId, state)
               : false;
}

void AssemblyProcess::convertMulti2MonoSockets()
{
    if (itsAssemblyOperation)
        itsAssemblyOperation->convertMulti2MonoSockets();
}

void AssemblyProcess::setTightUnitId(int tightUnitId)
{
    if (itsAssemblyOperation)
        itsAssemblyOperation->setTightUnitIdOfTree(tightUnitId);
    if (itsStartCondition)
        itsStartCondition->setTightUnitId(tightUnitId);
}

std::map<int, SocketsCollection> AssemblyProcess::getSocketsCollections()
{
    return itsAssemblyOperation ? itsAssemblyOperation->getSocketsCollections()
                                : std::map<int, SocketsCollection>();
}

std::string AssemblyProcess::toString() const
{
    return "AP: \r\n- uiId: " + std::to_string(uiId) + "\r\n- sName: " + sName + "\r\n";
}

void AssemblyProcess::serializeAttributes(Serializer& s)
{
    s.writeText(1, "sComment", sComment);
    s.writeText(2, "sName", sName);
    s.writeUInt32(3, "uiId", uiId);
    s.writeInt32(4, "uiDateTime", static_cast<int32_t>(uiDateTime));
}

void AssemblyProcess::unserializeAttributes(Serializer& s)
{
    s.readText(1, "sComment", sComment);
    s.readText(2, "sName", sName);
    s.readUInt32(3, "uiId", uiId);
    int32_t date = static_cast<int32_t>(uiDateTime);
    s.readInt32(4, "uiDateTime", date);
    uiDateTime = static_cast<uint32_t>(date);
}

void AssemblyProcess::serializeRelations(Serializer& s)
{
    s.writeRelation("itsAssemblyOperation", itsAssemblyOperation);
    s.writeRelation("itsPostCondition", itsPostCondition);
    s.writeRelation("itsStartCondition", itsStartCondition);
    std::vector<Serializable*> codes;
    for (TightCode& code : itsTightCode)
        codes.push_back(&code);
    s.writeRelationArray("itsTightCode", codes);
    s.writeRelation("itsUniqueIdentifier", &itsUniqueIdentifier);
}

Serializable* AssemblyProcess::unserializeGetCompositionPointer(const std::string& roleName,
                                                                const std::string& className, int index,
                                                                bool& created)
{
    auto has = [&className](const char* text) { return className.find(text) != std::string::npos; };
    if (roleName == "itsStartCondition")
    {
        StartCondition* condition = nullptr;
        if (has("StartByIdent"))
            condition = new StartByIdent();
        else if (has("StartByNumber"))
            condition = new StartByNumber();
        else if (has("StartConditionCplxANDFree"))
            condition = new StartConditionCplxANDFree();
        else if (has("StartConditionCplxANDForced"))
            condition = new StartConditionCplxANDForced();
        else if (has("StartConditionCplxOR"))
            condition = new StartConditionCplxOR();
        else if (has("StartByInputEvent"))
            condition = new StartByInputEvent();
        if (!condition)
            return nullptr;
        setItsStartCondition(condition);
        created = true;
        return itsStartCondition;
    }
    if (roleName == "itsAssemblyOperation")
    {
        AssemblyOperation* root = nullptr;
        if (has("AOTightening"))
            root = new AOTightening();
        else if (has("AOUserMessage"))
            root = new AOUserMessage();
        else if (has("AOCplxParallel"))
            root = new AOCplxParallel();
        else if (has("AOCplxSequential"))
            root = new AOCplxSequential();
        else if (has("AOIdentifier"))
            root = new AOIdentifier();
        else if (has("AOResetOutput"))
            root = new AOResetOutput();
        else if (has("AOSenseInput"))
            root = new AOSenseInput();
        else if (has("AOSetOutput"))
            root = new AOSetOutput();
        if (!root)
            return nullptr;
        setItsAssemblyOperation(root);
        created = true;
        return itsAssemblyOperation;
    }
    if (roleName == "itsPostCondition")
    {
        PostCondition* condition = nullptr;
        if (has("PostConditionCplxSequential"))
            condition = new PostConditionCplxSequential();
        else if (has("PostConditionLockTool"))
            condition = new PostConditionLockTool();
        else if (has("PostConditionRepeat"))
            condition = new PostConditionRepeat();
        else if (has("PostConditionResetOutput"))
            condition = new PostConditionResetOutput();
        else if (has("PostConditionSetOutput"))
            condition = new PostConditionSetOutput();
        if (!condition)
            return nullptr;
        setItsPostCondition(condition);
        created = true;
        return itsPostCondition;
    }
    if (roleName == "itsTightCode")
        return className == "TightCode" && index >= 0 && index <= 9 ? &itsTightCode[index] : nullptr;
    if (roleName == "itsUniqueIdentifier")
        return className == "UniqueIdentifier" ? &itsUniqueIdentifier : nullptr;
    return nullptr;
}

void AssemblyProcess::postUnserialize()
{
    if (!itsAssemblyOperation)
        return;
    unsigned counter = 0;
    itsAssemblyOperation->numberOperations(counter);
    itsAssemblyOperation->setUiIdAP(uiId);
    if (itsStartCondition)
    {
        itsStartCondition->setUiIdAP(uiId);
        itsStartCondition->setAssemblyProcess(this);
    }
    for (unsigned i = 0; i < 10; ++i)
        itsAssemblyOperation->setItsTightCode(i, itsTightCode[i]);
}
