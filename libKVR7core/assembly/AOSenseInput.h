/*
 * Describes a wait on one input signal by two values, an event number and a spindle or unit id,
 * and fits it into the start, done, failed and abort cycle of the assembly operations. The end
 * comes from outside through notifyInputEvent. The leaf has no batch and no PSet, so the batch
 * hooks are empty and the PSet count is 0.
 */
#pragma once

#include "AssemblyOpSimple.h"

// Leaf that waits until its input event becomes active for its spindle or
// unit (notifyInputEvent), then is done; reports with status code 11.
class AOSenseInput : public AssemblyOpSimple
{
public:
    explicit AOSenseInput(IOxfActive* thread = nullptr);
    AOSenseInput(const AOSenseInput& other);
    AOSenseInput& operator=(const AOSenseInput& other);
    AssemblyOperation& operator=(const AssemblyOperation& other) override;

    void aborted() override;
    void abort(bool flag1, bool flag2) override;
    bool start() override;
    void done() override;
    void failed() override;
    AssemblyOperation* clone() const override { return new AOSenseInput(*this); }
    AssemblyOperation* createNew() const override { return new AOSenseInput(); }
    int countPsetUsage(int) override { return 0; }
    void rebuildBatchHistory(int) override {}
    int computeOverAllStatus() override;
    void onDecrement() override {}
    void onIncrement() override {}
    void onResetCurrentBatch() override {}
    bool operator==(const AssemblyOperation& other) const override;
    std::string toString() const override;
    bool notifyInputEvent(const int& inputEvent, const int& scope, int spindleOrTUId, bool state) override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    std::string getClassName() const override { return "AOSenseInput"; }
    virtual int getAOType() const { return 8; }
    // Resets through operator=, so the reset covers just what that assignment copies.
    void setDefaultValues() override { *this = AOSenseInput(); }

    int32_t getEInputEvent() const { return eInputEvent; }
    void setEInputEvent(int32_t v) { eInputEvent = v; }
    uint32_t getUiSpindleOrTUId() const { return uiSpindleOrTUId; }
    void setUiSpindleOrTUId(uint32_t v) { uiSpindleOrTUId = v; }

private:
    // A fresh object holds event 85 and id 0 until a setter, an assignment or
    // unserializeAttributes changes them.
    int32_t eInputEvent = 85;
    uint32_t uiSpindleOrTUId = 0;
};
