#include "StartConditionCplx.h"

#include "Serializer.h"
#include "SiblingChain.h"

#include <algorithm>
#include <vector>

namespace
{
struct StartLinks
{
    static StartCondition* next(StartCondition* n) { return n->getItsNextSibling(); }
    static StartCondition* previous(StartCondition* n) { return n->getItsPreviousSibling(); }
    static void setNext(StartCondition* n, StartCondition* v) { n->setItsNextSibling(v); }
    static void setPrevious(StartCondition* n, StartCondition* v) { n->setItsPreviousSibling(v); }
};
} // namespace

StartConditionCplx::~StartConditionCplx()
{
    cleanUpRelations();
}

void StartConditionCplx::cleanUpRelations()
{
    StartCondition::cleanUpRelations();
    deleteAllChildren();
}

void StartConditionCplx::deleteAllChildren()
{
    while (!itsStartCondition.empty())
        deleteItsStartCondition(itsStartCondition.front());
}

StartConditionCplx& StartConditionCplx::operator=(const StartConditionCplx& o)
{
    if (this == &o)
        return *this;
    deleteAllChildren();
    for (const StartCondition* child : o.itsStartCondition)
        addItsStartCondition(child->clone());
    StartCondition::operator=(o);
    return *this;
}

void StartConditionCplx::addItsStartCondition(StartCondition* child)
{
    if (!child)
        return;
    child->setItsParent(this);
    siblingchain::append<StartLinks>(itsFirstChild, itsLastChild, child);
    itsStartCondition.push_back(child);
}

void StartConditionCplx::insertItsStartConditionAfter(StartCondition* after, StartCondition* child)
{
    if (!child)
        return;
    siblingchain::insertAfter(itsStartCondition, after, child);
    child->setItsParent(this);
    siblingchain::rebuild<StartLinks>(itsStartCondition, itsFirstChild, itsLastChild);
}

void StartConditionCplx::deleteItsStartCondition(StartCondition* child)
{
    auto it = std::find(itsStartCondition.begin(), itsStartCondition.end(), child);
    if (!child || it == itsStartCondition.end())
        return;
    itsStartCondition.erase(it);
    siblingchain::unlink<StartLinks>(itsFirstChild, itsLastChild, child);
    delete child;
}

bool StartConditionCplx::reset()
{
    itsLock.lock();
    bool wasActive = false;
    if (iState != STATE_IDLE)
    {
        wasActive = true;
        iState = STATE_IDLE;
        for (StartCondition* child : itsStartCondition)
            child->reset();
    }
    itsLock.unlock();
    return wasActive;
}

bool StartConditionCplx::isStartByNumber(int& source)
{
    if (itsStartCondition.size() != 1 || itsStartCondition.front()->getClassName() != "StartByNumber")
        return false;
    return itsStartCondition.front()->isStartByNumber(source);
}

void StartConditionCplx::setAssemblyProcess(AssemblyProcess* process)
{
    StartCondition::setAssemblyProcess(process);
    for (StartCondition* child : itsStartCondition)
        child->setAssemblyProcess(process);
}

void StartConditionCplx::setUiIdAP(unsigned id)
{
    StartCondition::setUiIdAP(id);
    for (StartCondition* child : itsStartCondition)
        child->setUiIdAP(id);
}

void StartConditionCplx::setTightUnitId(int id)
{
    for (StartCondition* child : itsStartCondition)
        child->setTightUnitId(id);
}

std::list<TightCode*> StartConditionCplx::getTightCodes()
{
    std::list<TightCode*> codes;
    for (StartCondition* child : itsStartCondition)
        codes.splice(codes.end(), child->getTightCodes());
    return codes;
}

StartCondition* StartConditionCplx::cloneFlattened(StartConditionCplx* target) const
{
    return siblingchain::cloneFlattened<StartCondition, StartConditionCplx>(
        itsStartCondition, itsParent && itsParent->getType() == getType(), target,
        [this] { return static_cast<StartConditionCplx*>(createNew()); },
        [](StartConditionCplx* group, StartCondition* child) { group->addItsStartCondition(child); });
}

bool StartConditionCplx::isEqualChildren(const StartConditionCplx* o) const
{
    if (!o || !isEqualBase(*o) || itsStartCondition.size() != o->itsStartCondition.size())
        return false;
    if (bOrdered)
        return std::equal(itsStartCondition.begin(), itsStartCondition.end(), o->itsStartCondition.begin(),
                          [](const StartCondition* a, const StartCondition* b) { return *a == b; });
    auto in = [](const StartCondition* x, const std::list<StartCondition*>& list)
    { return std::any_of(list.begin(), list.end(), [x](const StartCondition* y) { return *x == y; }); };
    for (const StartCondition* child : itsStartCondition)
        if (!in(child, o->itsStartCondition))
            return false;
    for (const StartCondition* child : o->itsStartCondition)
        if (!in(child, itsStartCondition))
            return false;
    return true;
}

void StartConditionCplx::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> parts(itsStartCondition.begin(), itsStartCondition.end());
    s.writeRelationArray("itsStartCondition", parts);
}

Serializable* StartConditionCplx::unserializeGetCompositionPointer(const std::string& roleName,
                                                                   const std::string& className, int,
                                                                   bool& created)
{
    if (roleName != "itsStartCondition")
        return nullptr;
    auto has = [&className](const char* text) { return className.find(text) != std::string::npos; };
    StartCondition* child = nullptr;
    if (has("StartByIdent"))
        child = new StartByIdent();
    else if (has("StartByNumber"))
        child = new StartByNumber();
    else if (has("StartByInputEvent"))
        child = new StartByInputEvent();
    else if (has("StartConditionCplxANDFree"))
        child = new StartConditionCplxANDFree();
    else if (has("StartConditionCplxANDForced"))
        child = new StartConditionCplxANDForced();
    else if (has("StartConditionCplxOR"))
        child = new StartConditionCplxOR();
    if (!child)
        return nullptr;
    addItsStartCondition(child);
    created = true;
    return child;
}

bool StartConditionCplx::evaluateAny(const std::function<bool(StartCondition*, bool&)>& ask, bool checkOnly,
                                     bool& positionOne, const std::function<bool(StartCondition*)>& fulfilled)
{
    if (iState != STATE_ARMED)
        return false;
    for (StartCondition* child : itsStartCondition)
    {
        bool childPositionOne = false;
        const bool accepted = ask(child, childPositionOne);
        if (!checkOnly)
        {
            if (accepted && fulfilled(child))
                setFullFilled();
            positionOne = positionOne || childPositionOne;
        }
        if (accepted)
            return true;
    }
    return false;
}

// AND forced

bool StartConditionCplxANDForced::forceStart()
{
    itsLock.lock();
    const bool wasIdle = iState == STATE_IDLE;
    if (wasIdle)
    {
        iState = STATE_ARMED;
        if (itsFirstChild)
        {
            itsFirstChild->forceStart();
            itsCurrentChild = itsFirstChild;
        }
        else
        {
            KVR7_LOG_AT(*this, Loggable::ERROR, "StartConditionCplxANDForced", "forceStart",
                        "first child not found");
        }
    }
    itsLock.unlock();
    return wasIdle;
}

bool StartConditionCplxANDForced::reset()
{
    itsLock.lock();
    const bool wasActive = StartConditionCplx::reset();
    if (wasActive)
        itsCurrentChild = itsFirstChild;
    itsLock.unlock();
    return wasActive;
}

void StartConditionCplxANDForced::deleteItsStartCondition(StartCondition* child)
{
    if (child && child == itsCurrentChild)
        itsCurrentChild = nullptr;
    StartConditionCplx::deleteItsStartCondition(child);
}

void StartConditionCplxANDForced::childFullFilled(StartCondition* child)
{
    if (!child)
        return;
    if (child == itsLastChild)
    {
        setFullFilled();
        return;
    }
    StartCondition* next = child->getItsNextSibling();
    if (!next)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, "StartConditionCplxANDForced", "childFullFilled",
                    "next sibling is NULL");
        return;
    }
    next->forceStart();
    itsCurrentChild = next;
}

bool StartConditionCplxANDForced::evaluateCurrent(const std::function<bool(StartCondition*)>& ask,
                                                  bool advance)
{
    if (iState != STATE_ARMED || !itsCurrentChild)
        return false;
    StartCondition* const child = itsCurrentChild;
    const bool accepted = ask(child);
    if (accepted && advance && child->isFullFilled())
        childFullFilled(child);
    return accepted;
}

bool StartConditionCplxANDForced::evaluateIdentifier(const int& source, const std::string& identifier,
                                                     int toolNumber, bool& positionOne, bool checkOnly)
{
    return evaluateCurrent(
        [&](StartCondition* c)
        { return c->evaluateIdentifier(source, identifier, toolNumber, positionOne, checkOnly); },
        !checkOnly);
}

bool StartConditionCplxANDForced::evaluateInputEvent(const int& inputEvent, unsigned spindleOrTUId)
{
    return evaluateCurrent(
        [&](StartCondition* c) { return c->evaluateInputEvent(inputEvent, spindleOrTUId); }, true);
}

bool StartConditionCplxANDForced::evaluateNumber(const int& source, unsigned apNumber)
{
    return evaluateCurrent([&](StartCondition* c) { return c->evaluateNumber(source, apNumber); }, true);
}

bool StartConditionCplxANDForced::operator==(const StartCondition* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const StartConditionCplxANDForced*>(other);
    return o && isEqualChildren(o);
}

// AND free

bool StartConditionCplxANDFree::forceStart()
{
    itsLock.lock();
    const bool wasIdle = iState == STATE_IDLE;
    if (wasIdle)
    {
        iState = STATE_ARMED;
        for (StartCondition* child : itsStartCondition)
            child->forceStart();
    }
    itsLock.unlock();
    return wasIdle;
}

bool StartConditionCplxANDFree::areAllChildrenFullFilled() const
{
    return std::all_of(itsStartCondition.begin(), itsStartCondition.end(),
                       [](const StartCondition* c) { return c->isFullFilled(); });
}

bool StartConditionCplxANDFree::evaluateIdentifier(const int& source, const std::string& identifier,
                                                   int toolNumber, bool& positionOne, bool checkOnly)
{
    positionOne = false;
    return evaluateAny([&](StartCondition* c, bool& p)
                       { return c->evaluateIdentifier(source, identifier, toolNumber, p, checkOnly); },
                       checkOnly, positionOne,
                       [this](StartCondition*) { return areAllChildrenFullFilled(); });
}

bool StartConditionCplxANDFree::evaluateInputEvent(const int& inputEvent, unsigned spindleOrTUId)
{
    bool unused = false;
    return evaluateAny([&](StartCondition* c, bool&)
                       { return c->evaluateInputEvent(inputEvent, spindleOrTUId); },
                       false, unused, [this](StartCondition*) { return areAllChildrenFullFilled(); });
}

bool StartConditionCplxANDFree::evaluateNumber(const int& source, unsigned apNumber)
{
    bool unused = false;
    return evaluateAny([&](StartCondition* c, bool&) { return c->evaluateNumber(source, apNumber); }, false,
                       unused, [this](StartCondition*) { return areAllChildrenFullFilled(); });
}

bool StartConditionCplxANDFree::operator==(const StartCondition* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const StartConditionCplxANDFree*>(other);
    return o && isEqualChildren(o);
}

// OR

bool StartConditionCplxOR::forceStart()
{
    itsLock.lock();
    bool result = true;
    if (iState == STATE_IDLE)
    {
        iState = STATE_ARMED;
        for (StartCondition* child : itsStartCondition)
            if (!child->forceStart())
            {
                result = false;
                break;
            }
    }
    itsLock.unlock();
    return result;
}

bool StartConditionCplxOR::evaluateIdentifier(const int& source, const std::string& identifier,
                                              int toolNumber, bool& positionOne, bool checkOnly)
{
    positionOne = false;
    return evaluateAny([&](StartCondition* c, bool& p)
                       { return c->evaluateIdentifier(source, identifier, toolNumber, p, checkOnly); },
                       checkOnly, positionOne, [](StartCondition* c) { return c->isFullFilled(); });
}

bool StartConditionCplxOR::evaluateInputEvent(const int& inputEvent, unsigned spindleOrTUId)
{
    bool unused = false;
    return evaluateAny([&](StartCondition* c, bool&)
                       { return c->evaluateInputEvent(inputEvent, spindleOrTUId); },
                       false, unused, [](StartCondition* c) { return c->isFullFilled(); });
}

bool StartConditionCplxOR::evaluateNumber(const int& source, unsigned apNumber)
{
    bool unused = false;
    return evaluateAny([&](StartCondition* c, bool&) { return c->evaluateNumber(source, apNumber); }, false,
                       unused, [](StartCondition* c) { return c->isFullFilled(); });
}

bool StartConditionCplxOR::operator==(const StartCondition* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const StartConditionCplxOR*>(other);
    return o && isEqualChildren(o);
}
