#include "PostCondition.h"

#include "PostConditionSimple.h"
#include "Serializer.h"

#include <algorithm>
#include <vector>

PostCondition& PostCondition::operator=(const PostCondition& o)
{
    if (this != &o)
    {
        sComment = o.sComment;
        sDescription = o.sDescription;
    }
    return *this;
}

void PostCondition::cleanUpRelations()
{
    itsFirstChild = nullptr;
    itsLastChild = nullptr;
    itsNextSibling = nullptr;
    itsParent = nullptr;
    itsPreviousSibling = nullptr;
}

void PostCondition::serializeAttributes(Serializer& s)
{
    s.writeText(1, "sComment", sComment);
    s.writeText(2, "sDescription", sDescription);
}

void PostCondition::unserializeAttributes(Serializer& s)
{
    s.readText(1, "sComment", sComment);
    s.readText(2, "sDescription", sDescription);
}

void PostConditionCplx::deleteAllChildren()
{
    while (!itsPostCondition.empty())
        deleteItsPostCondition(itsPostCondition.front());
}

PostConditionCplx& PostConditionCplx::operator=(const PostConditionCplx& o)
{
    if (this == &o)
        return *this;
    deleteAllChildren();
    for (const PostCondition* child : o.itsPostCondition)
        addItsPostCondition(child->clone());
    PostCondition::operator=(o);
    return *this;
}

int PostConditionCplx::getNbOfSimplePostConditions() const
{
    int sum = 0;
    for (const PostCondition* child : itsPostCondition)
        sum += child->getNbOfSimplePostConditions();
    return sum;
}

void PostConditionCplx::addItsPostCondition(PostCondition* child)
{
    if (!child)
        return;
    child->setItsParent(this);
    child->setItsNextSibling(nullptr);
    child->setItsPreviousSibling(itsLastChild);
    if (itsLastChild)
        itsLastChild->setItsNextSibling(child);
    else
        itsFirstChild = child;
    itsLastChild = child;
    itsPostCondition.push_back(child);
}

void PostConditionCplx::deleteItsPostCondition(PostCondition* child)
{
    auto it = std::find(itsPostCondition.begin(), itsPostCondition.end(), child);
    if (!child || it == itsPostCondition.end())
        return;
    itsPostCondition.erase(it);
    PostCondition* const previous = child->getItsPreviousSibling();
    PostCondition* const next = child->getItsNextSibling();
    if (previous)
        previous->setItsNextSibling(next);
    if (next)
        next->setItsPreviousSibling(previous);
    if (itsFirstChild == child)
        itsFirstChild = next;
    if (itsLastChild == child)
        itsLastChild = previous;
    delete child;
}

bool PostConditionCplx::isEqualChildren(const PostConditionCplx& o) const
{
    if (!isEqualBase(o) || itsPostCondition.size() != o.itsPostCondition.size())
        return false;
    return std::equal(itsPostCondition.begin(), itsPostCondition.end(), o.itsPostCondition.begin(),
                      [](const PostCondition* a, const PostCondition* b) { return *a == b; });
}

PostCondition* PostConditionCplx::cloneFlattened(PostConditionCplx* target) const
{
    if (itsPostCondition.size() == 1)
        return itsPostCondition.front()->clone();
    if (itsParent && itsParent->getType() == getType())
    {
        for (const PostCondition* child : itsPostCondition)
        {
            PostCondition* copy = child->cloneFlattened(target);
            if (copy && target)
                target->addItsPostCondition(copy);
            else
                delete copy;
        }
        return nullptr;
    }
    auto* flat = static_cast<PostConditionCplx*>(createNew());
    for (const PostCondition* child : itsPostCondition)
        if (PostCondition* copy = child->cloneFlattened(flat))
            flat->addItsPostCondition(copy);
    return flat;
}

void PostConditionCplx::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> parts(itsPostCondition.begin(), itsPostCondition.end());
    s.writeRelationArray("itsPostCondition", parts);
}

Serializable* PostConditionCplx::unserializeGetCompositionPointer(const std::string& roleName,
                                                                  const std::string& className, int,
                                                                  bool& created)
{
    if (roleName != "itsPostCondition")
        return nullptr;
    auto has = [&className](const char* text) { return className.find(text) != std::string::npos; };
    PostCondition* child = nullptr;
    if (has("PostConditionRepeat"))
        child = new PostConditionRepeat();
    else if (has("PostConditionLockTool"))
        child = new PostConditionLockTool();
    else if (has("PostConditionSetOutput"))
        child = new PostConditionSetOutput();
    else if (has("PostConditionResetOutput"))
        child = new PostConditionResetOutput();
    else if (has("PostConditionCplxSequential"))
        child = new PostConditionCplxSequential();
    if (!child)
        return nullptr;
    addItsPostCondition(child);
    created = true;
    return child;
}

void PostConditionCplxSequential::insertItsPostConditionAfter(PostCondition* after, PostCondition* child)
{
    if (!child)
        return;
    auto position = std::find(itsPostCondition.begin(), itsPostCondition.end(), after);
    if (!after)
        itsPostCondition.push_front(child);
    else if (position == itsPostCondition.end())
        itsPostCondition.push_back(child);
    else
        itsPostCondition.insert(std::next(position), child);
    child->setItsParent(this);
    PostCondition* previous = nullptr;
    itsFirstChild = nullptr;
    for (PostCondition* each : itsPostCondition)
    {
        each->setItsPreviousSibling(previous);
        each->setItsNextSibling(nullptr);
        if (previous)
            previous->setItsNextSibling(each);
        else
            itsFirstChild = each;
        previous = each;
    }
    itsLastChild = previous;
}

bool PostConditionCplxSequential::operator==(const PostCondition* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const PostConditionCplxSequential*>(other);
    return o && isEqualChildren(*o);
}
