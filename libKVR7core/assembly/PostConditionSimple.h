/*
 * Declares four concrete post conditions, told apart by the type number that each default
 * constructor passes up: 2 repeat, 3 set output, 4 reset output, 5 lock tool. They follow one
 * pattern: the copy constructor builds a default object and then assigns to it, clone uses that
 * copy constructor, and setDefaultValues assigns a fresh object. A new field therefore has to be
 * added to the assignment, the comparison and both serialization methods, or copies and stored
 * data will lose it.
 */
#pragma once

#include "PostCondition.h"

// The simple post conditions: set or reset an output event, repeat the
// process, lock the tool.

// Set and reset keep the same three fields under different indexes.
class PostConditionOutput : public PostConditionSimple
{
public:
    int32_t getEOutputEvent() const { return eOutputEvent; }
    void setEOutputEvent(int32_t v) { eOutputEvent = v; }
    uint32_t getUiSpindleId() const { return uiSpindleId; }
    void setUiSpindleId(uint32_t v) { uiSpindleId = v; }
    uint32_t getUiTightUnitId() const { return uiTightUnitId; }
    void setUiTightUnitId(uint32_t v) { uiTightUnitId = v; }

    // One comparison serves both output classes; it relies on each of them returning its own
    // getClassName.
    bool operator==(const PostCondition* other) const override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

protected:
    // Protected, since the type number has to come from the concrete class that also supplies the
    // indexes.
    explicit PostConditionOutput(int32_t type) : PostConditionSimple(type) {}
    // Does the work of both subclasses' assignment operators, including the base part and the
    // check for self-assignment.
    void assignOutput(const PostConditionOutput& other);
    // Indexes of eOutputEvent, uiSpindleId and uiTightUnitId of the class.
    virtual void outputIndexes(int& eventIndex, int& spindleIndex, int& unitIndex) const = 0;

    // The same number is the fallback given when the event is read, so a new condition and one
    // with an unreadable event agree.
    int32_t eOutputEvent = 134;
    uint32_t uiSpindleId = 0;
    uint32_t uiTightUnitId = 0;
};

class PostConditionSetOutput : public PostConditionOutput
{
public:
    PostConditionSetOutput() : PostConditionOutput(3) {}
    // Going through the default constructor first gives the copy type 3 and initialized fields
    // before the assignment runs.
    PostConditionSetOutput(const PostConditionSetOutput& other) : PostConditionSetOutput() { *this = other; }
    PostConditionSetOutput& operator=(const PostConditionSetOutput& other)
    {
        assignOutput(other);
        return *this;
    }
    std::string getClassName() const override { return "PostConditionSetOutput"; }
    // The copy is allocated with new and no pointer to it is kept here, so it belongs to the
    // caller.
    PostCondition* clone() const override { return new PostConditionSetOutput(*this); }
    PostCondition* createNew() const override { return new PostConditionSetOutput(); }
    void setDefaultValues() override { *this = PostConditionSetOutput(); }

protected:
    void outputIndexes(int& e, int& s, int& u) const override
    {
        // These numbers are part of the stored format: changing one makes data already written
        // unreadable under the new index.
        e = 101;
        s = 102;
        u = 103;
    }
};

class PostConditionResetOutput : public PostConditionOutput
{
public:
    PostConditionResetOutput() : PostConditionOutput(4) {}
    PostConditionResetOutput(const PostConditionResetOutput& other) : PostConditionResetOutput()
    {
        *this = other;
    }
    PostConditionResetOutput& operator=(const PostConditionResetOutput& other)
    {
        assignOutput(other);
        return *this;
    }
    std::string getClassName() const override { return "PostConditionResetOutput"; }
    PostCondition* clone() const override { return new PostConditionResetOutput(*this); }
    PostCondition* createNew() const override { return new PostConditionResetOutput(); }
    void setDefaultValues() override { *this = PostConditionResetOutput(); }

protected:
    void outputIndexes(int& e, int& s, int& u) const override
    {
        // The order differs from the set output: the event comes last, at 103, which makes
        // serializeAttributes write it after the spindle and the unit.
        e = 103;
        s = 101;
        u = 102;
    }
};

class PostConditionRepeat : public PostConditionSimple
{
public:
    PostConditionRepeat() : PostConditionSimple(2) {}
    PostConditionRepeat(const PostConditionRepeat& other) : PostConditionRepeat() { *this = other; }
    PostConditionRepeat& operator=(const PostConditionRepeat& other);
    bool getBRepeat() const { return bRepeat; }
    void setBRepeat(bool v) { bRepeat = v; }
    std::string getClassName() const override { return "PostConditionRepeat"; }
    PostCondition* clone() const override { return new PostConditionRepeat(*this); }
    PostCondition* createNew() const override { return new PostConditionRepeat(); }
    bool operator==(const PostCondition* other) const override;
    // Assigning a temporary also runs PostCondition's assignment, so the common part is replaced
    // along with the flag.
    void setDefaultValues() override { *this = PostConditionRepeat(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

private:
    bool bRepeat = false;
};

class PostConditionLockTool : public PostConditionSimple
{
public:
    PostConditionLockTool() : PostConditionSimple(5) {}
    PostConditionLockTool(const PostConditionLockTool& other) : PostConditionLockTool() { *this = other; }
    PostConditionLockTool& operator=(const PostConditionLockTool& other);
    bool getBLockTool() const { return bLockTool; }
    void setBLockTool(bool v) { bLockTool = v; }
    std::string getClassName() const override { return "PostConditionLockTool"; }
    PostCondition* clone() const override { return new PostConditionLockTool(*this); }
    PostCondition* createNew() const override { return new PostConditionLockTool(); }
    bool operator==(const PostCondition* other) const override;
    void setDefaultValues() override { *this = PostConditionLockTool(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

private:
    // Starts as true, unlike bRepeat, so a new condition locks the tool unless it is told
    // otherwise.
    bool bLockTool = true;
};
