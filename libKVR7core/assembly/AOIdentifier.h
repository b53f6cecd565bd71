/*
 * Declares leaf operations whose end comes from outside, sharing their state changes in
 * AOExternallyCompleted. The derived classes supply the kind, copying, comparison and class name,
 * and the shared methods use that name when they report. Neither operation takes part in Pset or
 * batch counting, so those hooks are empty or return zero.
 */
#pragma once

#include "AssemblyOpSimple.h"

// Leaf steps driven from outside: the identifier step (expects sIdent from
// eSource) and the user-message step. Both end when another part sends them
// msgDone or msgFailure, and report that end like every other leaf, so a
// process that holds one can end; an abort completes at once.
class AOExternallyCompleted : public AssemblyOpSimple
{
public:
    void aborted() override;
    void abort(bool flag1, bool flag2) override;
    bool start() override;
    void done() override;
    void failed() override;
    int countPsetUsage(int) override { return 0; }
    void rebuildBatchHistory(int) override {}
    // Returns what done, failed or aborted stored last and calculates nothing, so those methods
    // must set iOverAllStatus themselves.
    int computeOverAllStatus() override { return iOverAllStatus; }
    void onDecrement() override {}
    void onIncrement() override {}
    void onResetCurrentBatch() override {}

protected:
    // Protected, so that only a derived class can create one, passing its own kind.
    AOExternallyCompleted(int32_t type, IOxfActive* thread) : AssemblyOpSimple(type, thread) {}
};

class AOIdentifier : public AOExternallyCompleted
{
public:
    explicit AOIdentifier(IOxfActive* thread = nullptr);
    AOIdentifier(const AOIdentifier& other);
    AOIdentifier& operator=(const AOIdentifier& other);
    AssemblyOperation& operator=(const AssemblyOperation& other) override;

    // Returns a new object made by the copy constructor, which the caller has to take over;
    // createNew returns one with default values instead.
    AssemblyOperation* clone() const override { return new AOIdentifier(*this); }
    AssemblyOperation* createNew() const override { return new AOIdentifier(); }
    std::string toString() const override;
    bool operator==(const AssemblyOperation& other) const override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    std::string getClassName() const override { return "AOIdentifier"; }
    virtual int getAOType() const { return 4; }
    // Assigns a fresh object, so the defaults are the member initializers below: source 0 and
    // three empty strings. A new field needs an initializer there and a line in operator=.
    void setDefaultValues() override { *this = AOIdentifier(); }

    int32_t getESource() const { return eSource; }
    // Stores the value unchecked; the range check happens only in unserializeAttributes.
    void setESource(int32_t v) { eSource = v; }
    std::string getSIdent() const { return sIdent; }
    void setSIdent(const std::string& v) { sIdent = v; }
    std::string getSIdentMask() const { return sIdentMask; }
    void setSIdentMask(const std::string& v) { sIdentMask = v; }
    std::string getSName() const { return sName; }
    void setSName(const std::string& v) { sName = v; }

private:
    int32_t eSource = 0;
    std::string sIdent;
    std::string sIdentMask;
    std::string sName;
};

class AOUserMessage : public AOExternallyCompleted
{
public:
    explicit AOUserMessage(IOxfActive* thread = nullptr);
    AOUserMessage(const AOUserMessage& other);
    AOUserMessage& operator=(const AOUserMessage& other)
    {
        // Copies the shared leaf part, which is all there is; a field added to this class would
        // have to be copied here too.
        assignSimple(other);
        return *this;
    }
    AssemblyOperation& operator=(const AssemblyOperation& other) override;

    AssemblyOperation* clone() const override { return new AOUserMessage(*this); }
    AssemblyOperation* createNew() const override { return new AOUserMessage(); }
    bool operator==(const AssemblyOperation& other) const override;
    std::string getClassName() const override { return "AOUserMessage"; }
    virtual int getAOType() const { return 5; }
    void setDefaultValues() override { *this = AOUserMessage(); }
};
