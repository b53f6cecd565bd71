#pragma once

#include "AssemblyOpCplx.h"

// Runs all its children at the same time: done when every child is done,
// failed when one fails (the others are then told to fail), aborted when
// every child is aborted or done.
class AOCplxParallel : public AssemblyOpCplx
{
public:
    explicit AOCplxParallel(IOxfActive* thread = nullptr);
    AOCplxParallel(const AOCplxParallel& other, IOxfActive* thread = nullptr);
    AOCplxParallel& operator=(const AOCplxParallel& other)
    {
        AssemblyOpCplx::operator=(other);
        return *this;
    }
    using AssemblyOpCplx::operator=;

    void abort(bool flag1, bool flag2) override;
    bool isConfigurationValid() override;
    AssemblyOperation* clone() const override { return new AOCplxParallel(*this); }
    AssemblyOperation* createNew() const override { return new AOCplxParallel(); }
    unsigned getBatchCounterUntil(AssemblyOperation*) override { return getBatchCounter(); }
    bool notifyInputEvent(const int& inputEvent, const int& scope, int spindleOrTUId, bool state) override;
    bool start() override;
    void childAborted(AssemblyOperation* child) override;
    void childDone(AssemblyOperation* child) override;
    void childFailed(AssemblyOperation* child) override;
    std::string getClassName() const override { return "AOCplxParallel"; }
    virtual int getAOType() const { return 2; }
    void setDefaultValues() override { *this = AOCplxParallel(); }

protected:
    AssemblyOperation* batchTarget() const override { return firstRunningChild(); }
};
