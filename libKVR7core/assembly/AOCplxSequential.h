#pragma once

#include "AssemblyOpCplx.h"

// Runs its children one after another along the sibling chain: done when the
// last child is done, failed as soon as one child fails, aborted when the
// child that runs is aborted.
class AOCplxSequential : public AssemblyOpCplx
{
public:
    explicit AOCplxSequential(IOxfActive* thread = nullptr);
    AOCplxSequential(const AOCplxSequential& other, IOxfActive* thread = nullptr);
    ~AOCplxSequential() override;
    AOCplxSequential& operator=(const AOCplxSequential& other)
    {
        AssemblyOpCplx::operator=(other);
        return *this;
    }
    using AssemblyOpCplx::operator=;

    AssemblyOperation* getItsCurrentOperation() const { return itsCurrentOperation; }
    void setItsCurrentOperation(AssemblyOperation* op) { itsCurrentOperation = op; }
    // Links the child right after the given one (first with null), in list and chain.
    void insertItsAssemblyOperationAfter(AssemblyOperation* after, AssemblyOperation* child);
    void deleteItsAssemblyOperation(AssemblyOperation* child) override;

    void abort(bool flag1, bool flag2) override;
    bool isConfigurationValid() override;
    AssemblyOperation* clone() const override { return new AOCplxSequential(*this); }
    AssemblyOperation* createNew() const override { return new AOCplxSequential(); }
    unsigned getBatchCounterUntil(AssemblyOperation* child) override;
    bool notifyInputEvent(const int& inputEvent, const int& scope, int spindleOrTUId, bool state) override;
    bool start() override;
    void childAborted(AssemblyOperation* child) override;
    void childDone(AssemblyOperation* child) override;
    void childFailed(AssemblyOperation* child) override;
    // Every run of two or more neighbouring tightenings of one unit becomes a
    // nested sequential group of at most the group limit, which a sequencer
    // can take whole. With a limit below 2 nothing is grouped.
    void groupConsecutiveTightenings() override;
    std::string getClassName() const override { return "AOCplxSequential"; }
    virtual int getAOType() const { return 1; }
    void setDefaultValues() override;

protected:
    AssemblyOperation* batchTarget() const override;

private:
    AssemblyOperation* itsCurrentOperation = nullptr;
};
