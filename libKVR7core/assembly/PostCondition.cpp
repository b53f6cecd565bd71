#include "PostCondition.h"

#include "PostConditionSimple.h"
#include "Serializer.h"
#include "SiblingChain.h"

#include <algorithm>
#include <vector>

namespace
{
struct PostLinks
{
    static PostCondition* next(PostCondition* n) { return n->getItsNextSibling(); }
    static PostCondition* previous(PostCondition* n) { return n->getItsPreviousSibling(); }
    static void setNext(PostCondition* n, PostCondition* v) { n->setItsNextSibling(v); }
    static void setPrevious(PostCondition* n, PostCondition* v) { n->setItsPreviousSibling(v); }
};
} // namespace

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
    siblingchain::append<PostLinks>(itsFirstChild, itsLastChild, child);
    itsPostCondition.push_back(child);
}

void PostConditionCplx::deleteItsPostCondition(PostCondition* child)
{
    auto it = std::find(itsPostCondition.begin(), itsPostCondition.end(), child);
    if (!child || it == itsPostCondition.end())
        return;
    itsPostCondition.erase(it);
    siblingchain::unlink<PostLinks>(itsFirstChild, itsLastChild, child);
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
    return siblingchain::cloneFlattened<PostCondition, PostConditionCplx>(
        itsPostCondition, itsParent && itsParent->getType() == getType(), target,
        [this] { return static_cast<PostConditionCplx*>(createNew()); },
        [](PostConditionCplx* group, PostCondition* child) { group->addItsPostCondition(child); });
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
    siblingchain::insertAfter(itsPostCondition, after, child);
    child->setItsParent(this);
    siblingchain::rebuild<PostLinks>(itsPostCondition, itsFirstChild, itsLastChild);
}

bool PostConditionCplxSequential::operator==(const PostCondition* other) const
{
    if (other == this)
        return true;
    const auto* o = dynamic_cast<const PostConditionCplxSequential*>(other);
    return o && isEqualChildren(*o);
}
