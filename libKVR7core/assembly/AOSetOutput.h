/*
 * Splits the output leaves into a shared base, which holds the event, the two ids and the whole
 * run cycle, and two thin classes that supply identity. A caller fills the ids and event through
 * the setters, then starts the operation; the base reads them in afterStart. Copying and resetting
 * go through assignOutput, which leaves the class-specific code and value alone.
 */
#pragma once

#include "AssemblyOpSimple.h"

// Leaves that set (value 1) or reset (value 0) an output event through the IO
// command interface and are done at once; they report with status code 10 or
// 12. The family shares its fields and actions in AOOutputOperation.
class AOOutputOperation : public AssemblyOpSimple
{
public:
    void aborted() override;
    void abort(bool flag1, bool flag2) override;
    bool start() override;
    void done() override;
    void failed() override;
    // Outputs use no PSet and keep no batch, so this count is 0 and the batch hooks have nothing
    // to do.
    int countPsetUsage(int) override { return 0; }
    void rebuildBatchHistory(int) override {}
    int computeOverAllStatus() override;
    void onDecrement() override {}
    void onIncrement() override {}
    void onResetCurrentBatch() override {}
    bool operator==(const AssemblyOperation& other) const override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    int32_t getEOutputEvent() const { return eOutputEvent; }
    void setEOutputEvent(int32_t v) { eOutputEvent = v; }
    uint32_t getUiSpindleId() const { return uiSpindleId; }
    void setUiSpindleId(uint32_t v) { uiSpindleId = v; }
    uint32_t getUiTightUnitId() const { return uiTightUnitId; }
    void setUiTightUnitId(uint32_t v) { uiTightUnitId = v; }

protected:
    // Protected, so that code, value and type are chosen by a derived class: 10 and 1 for set, 12
    // and 0 for reset.
    AOOutputOperation(int32_t type, IOxfActive* thread, int statusCode, int value);
    void assignOutput(const AOOutputOperation& other);
    void afterStart() override;

    // A new object addresses event 134 with both ids at 0.
    int32_t eOutputEvent = 134;
    uint32_t uiSpindleId = 0;
    uint32_t uiTightUnitId = 0;

private:
    // Both are set at construction and have no setter; assignment does not carry them over.
    int iStatusCode;
    int iValue;
};

class AOSetOutput : public AOOutputOperation
{
public:
    explicit AOSetOutput(IOxfActive* thread = nullptr);
    AOSetOutput(const AOSetOutput& other);
    AOSetOutput& operator=(const AOSetOutput& other)
    {
        assignOutput(other);
        return *this;
    }
    AssemblyOperation& operator=(const AssemblyOperation& other) override;
    // The new object is handed over as a raw pointer, so the receiver has to delete it.
    AssemblyOperation* clone() const override { return new AOSetOutput(*this); }
    AssemblyOperation* createNew() const override { return new AOSetOutput(); }
    std::string toString() const override;
    std::string getClassName() const override { return "AOSetOutput"; }
    virtual int getAOType() const { return 6; }
    // Brings back event 134 and ids 0 by assigning a fresh object; the base part follows
    // AssemblyOperation's own assignment.
    void setDefaultValues() override { *this = AOSetOutput(); }
};

class AOResetOutput : public AOOutputOperation
{
public:
    explicit AOResetOutput(IOxfActive* thread = nullptr);
    AOResetOutput(const AOResetOutput& other);
    AOResetOutput& operator=(const AOResetOutput& other)
    {
        assignOutput(other);
        return *this;
    }
    AssemblyOperation& operator=(const AssemblyOperation& other) override;
    AssemblyOperation* clone() const override { return new AOResetOutput(*this); }
    AssemblyOperation* createNew() const override { return new AOResetOutput(); }
    std::string toString() const override;
    std::string getClassName() const override { return "AOResetOutput"; }
    virtual int getAOType() const { return 7; }
    void setDefaultValues() override { *this = AOResetOutput(); }
};
