#pragma once

#include "AssemblyOperation.h"

// Base of the leaf operations: the controller and tightening unit that carry
// the work, and the leaf answers of the tree operations.
class AssemblyOpSimple : public AssemblyOperation
{
public:
    int32_t getIControllerId() const { return iControllerId; }
    void setIControllerId(int32_t v) { iControllerId = v; }
    int32_t getITightUnitId() const { return iTightUnitId; }
    void setITightUnitId(int32_t v) { iTightUnitId = v; }

    // The two identifiers, then the base part.
    AssemblyOpSimple& assignSimple(const AssemblyOpSimple& other);
    bool isEqualSimple(const AssemblyOpSimple& other) const;

    bool isConfigurationValid() override { return true; }
    void setActiveThread(IAssemblyRunner* runner) override;
    AssemblyOperation* findTighteningForExeOrder(int) override { return nullptr; }
    int getNbOfOperations() override { return 1; }
    AssemblyOperation* findOperation(int number) override;
    int getNbOfSimpleOperations() override { return 1; }
    bool getStatus(int number, int& overall, unsigned& counter, unsigned& size) override;
    int getNbOfChildren() override { return 0; }
    int getMaxExeOrder() override { return 0; }
    int getBatchMode() override { return 2; }
    unsigned getBatchCounter() override { return 0; }
    unsigned getBatchCounterUntil(AssemblyOperation*) override { return getBatchCounter(); }
    unsigned getBatchSize() override { return 0; }
    int getMaxNbOfConsecutiveTightenings() override { return 0; }
    std::list<int> getGeoLocPositionIds() override { return {}; }
    bool isComplex() const override { return false; }
    bool usesPsetSelectionSource(const int&) override { return false; }
    bool isOnTightUnit(int& controllerId, int& tightUnitId) override;
    AssemblyOperation* cloneFlattened(AssemblyOpCplx*) const override { return clone(); }
    bool notifyInputEvent(const int&, const int&, int, bool) override { return false; }
    void setERunningMode(const int& mode) override { eRunningMode = mode; }
    void setUiIdAP(unsigned id) override { uiIdAP = id; }
    void numberOperations(unsigned& counter) override;

    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    virtual void simpleHook() {}
    virtual int getCompletionStatusOf(AssemblyOperation*) { return iCompletionStatus; }

protected:
    AssemblyOpSimple(int32_t type, IOxfActive* thread) : AssemblyOperation(type, thread) {}

    int32_t iControllerId = 0;
    int32_t iTightUnitId = 0;
};
