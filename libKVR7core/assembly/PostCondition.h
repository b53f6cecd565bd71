#pragma once

#include "SerializableCompatiblePersistentItem.h"

#include <cstdint>
#include <list>
#include <string>

class PostConditionCplx;

// What happens once an assembly process has ended; plain data that the runner
// walks by kind code. A sequence owns its children and keeps them, in the same
// order, in its list and in the sibling chain.
class PostCondition : public SerializableCompatiblePersistentItem
{
public:
    ~PostCondition() override { cleanUpRelations(); }

    // 1 sequence, 2 repeat, 3 set output, 4 reset output, 5 lock tool.
    int32_t getType() const { return tClassType; }
    std::string getSComment() const { return sComment; }
    void setSComment(const std::string& v) { sComment = v; }
    std::string getSDescription() const { return sDescription; }
    void setSDescription(const std::string& v) { sDescription = v; }
    PostCondition* getItsFirstChild() const { return itsFirstChild; }
    void setItsFirstChild(PostCondition* p) { itsFirstChild = p; }
    PostCondition* getItsLastChild() const { return itsLastChild; }
    void setItsLastChild(PostCondition* p) { itsLastChild = p; }
    PostCondition* getItsNextSibling() const { return itsNextSibling; }
    void setItsNextSibling(PostCondition* p) { itsNextSibling = p; }
    PostConditionCplx* getItsParent() const { return itsParent; }
    void setItsParent(PostConditionCplx* p) { itsParent = p; }
    PostCondition* getItsPreviousSibling() const { return itsPreviousSibling; }
    void setItsPreviousSibling(PostCondition* p) { itsPreviousSibling = p; }
    // The texts only.
    PostCondition& operator=(const PostCondition& other);
    void cleanUpRelations();

    virtual PostCondition* clone() const = 0;
    virtual PostCondition* createNew() const = 0;
    virtual int getNbOfChildren() const { return 0; }
    virtual int getNbOfPostConditions() const { return 1; }
    virtual int getNbOfSimplePostConditions() const { return 1; }
    virtual bool operator==(const PostCondition* other) const = 0;
    bool operator!=(const PostCondition* other) const { return !(*this == other); }
    virtual PostCondition* cloneFlattened(PostConditionCplx* target) const { return clone(); }
    virtual void setDefaultValues() = 0;

    void resetAttributes() override { setDefaultValues(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

protected:
    explicit PostCondition(int32_t type) : tClassType(type) {}
    PostCondition(const PostCondition&) = delete;
    bool isEqualBase(const PostCondition& other) const
    {
        return sComment == other.sComment && sDescription == other.sDescription;
    }

    int32_t tClassType;
    std::string sComment;
    std::string sDescription;
    PostCondition* itsFirstChild = nullptr;
    PostCondition* itsLastChild = nullptr;
    PostCondition* itsNextSibling = nullptr;
    PostConditionCplx* itsParent = nullptr;
    PostCondition* itsPreviousSibling = nullptr;
};

class PostConditionSimple : public PostCondition
{
protected:
    explicit PostConditionSimple(int32_t type) : PostCondition(type) {}
};

class PostConditionCplx : public PostCondition
{
public:
    ~PostConditionCplx() override { deleteAllChildren(); }

    const std::list<PostCondition*>& getItsPostCondition() const { return itsPostCondition; }
    void deleteAllChildren();
    // Deletes its children, then adds a clone of each child of the other, in order.
    PostConditionCplx& operator=(const PostConditionCplx& other);

    int getNbOfChildren() const override { return static_cast<int>(itsPostCondition.size()); }
    int getNbOfPostConditions() const override { return getNbOfSimplePostConditions() + 1; }
    int getNbOfSimplePostConditions() const override;
    PostCondition* cloneFlattened(PostConditionCplx* target) const override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // Null is ignored; the child is owned from then on and joins the end of list and chain.
    virtual void addItsPostCondition(PostCondition* child);
    // A listed child leaves list and chain and is deleted; any other is left alone.
    virtual void deleteItsPostCondition(PostCondition* child);
    virtual bool isEqualChildren(const PostConditionCplx& other) const;

protected:
    explicit PostConditionCplx(int32_t type) : PostCondition(type) {}

    std::list<PostCondition*> itsPostCondition;
};

class PostConditionCplxSequential : public PostConditionCplx
{
public:
    PostConditionCplxSequential() : PostConditionCplx(1) {}
    PostConditionCplxSequential(const PostConditionCplxSequential& other) : PostConditionCplxSequential()
    {
        *this = other;
    }
    PostConditionCplxSequential& operator=(const PostConditionCplxSequential& other)
    {
        PostConditionCplx::operator=(other);
        return *this;
    }

    // Links the new child right after the given one (first with null), in list and chain.
    void insertItsPostConditionAfter(PostCondition* after, PostCondition* child);

    std::string getClassName() const override { return "PostConditionCplxSequential"; }
    PostCondition* clone() const override { return new PostConditionCplxSequential(*this); }
    PostCondition* createNew() const override { return new PostConditionCplxSequential(); }
    bool operator==(const PostCondition* other) const override;
    void setDefaultValues() override { *this = PostConditionCplxSequential(); }
};
