#pragma once

#include "SerializableCompatiblePersistentItem.h"
#include "SpareObjects.h"
#include "TighteningStepResultBySpindle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One executed step of a tightening: its step id and execution index and the
// result of each spindle in it, which it owns (each points back here). The
// spindle step results it recycles are kept for the next ones it makes.
class TighteningResultByStep : public SerializableCompatiblePersistentItem
{
public:
    TighteningResultByStep() = default;
    TighteningResultByStep(std::int32_t idStep, std::uint32_t execIndex)
        : iIdStep(idStep), uiExecIndex(execIndex)
    {
    }
    TighteningResultByStep(const TighteningResultByStep& other) : TighteningResultByStep() { *this = other; }
    // Copies of the spindle step results, linked to this step result only.
    TighteningResultByStep& operator=(const TighteningResultByStep& other);
    ~TighteningResultByStep() override { cleanUpRelations(); }

    std::string getClassName() const override { return "TighteningResultByStep"; }
    void resetAttributes() override { reset(); }
    // Deletes the spindle step results; the attributes stay.
    virtual void reset() { cleanUpRelations(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    // Null when a spindle step result of that spindle exists.
    virtual TighteningStepResultBySpindle* newItsTighteningStepResultBySpindle(std::int32_t spindleId);

    TighteningStepResultBySpindle* newItsTighteningStepResultBySpindle();
    TighteningStepResultBySpindle* getItsTighteningStepResultBySpindle(std::int32_t spindleId) const;
    // A copy of the list, in order.
    std::vector<TighteningStepResultBySpindle*> getItsTighteningStepResultBySpindle() const
    {
        return itsList;
    }
    int getNbTighteningStepResultBySpindle() const { return static_cast<int>(itsList.size()); }
    // Deletes a spindle step result of this list; any other is left alone.
    void deleteItsTighteningStepResultBySpindle(TighteningStepResultBySpindle* stepResult);
    void _addItsTighteningStepResultBySpindle(TighteningStepResultBySpindle* stepResult);
    void _removeItsTighteningStepResultBySpindle(TighteningStepResultBySpindle* stepResult);

    void cleanUpRelations();
    // cleanUpRelations, then the attributes and the flag to 0 and false.
    void clear();
    // The values of a new step result: attributes and both flags to 0 and false, no spindle step
    // result (those it had are unlinked, set back to their defaults and kept for the next ones).
    void recycle();
    // The flag takes no part.
    bool operator==(const TighteningResultByStep& other) const;
    bool operator!=(const TighteningResultByStep& other) const { return !(*this == other); }

    std::int32_t getIIdStep() const { return iIdStep; }
    void setIIdStep(std::int32_t v) { iIdStep = v; }
    std::uint32_t getUiExecIndex() const { return uiExecIndex; }
    void setUiExecIndex(std::uint32_t v) { uiExecIndex = v; }

    // Survives the deletion of unreferenced step results.
    bool bKeepWhenUnreferenced = false;
    // Set by the frames that read the step from a tool; not serialized.
    std::uint8_t bExtracted = 0;

private:
    std::int32_t iIdStep = 0;
    std::uint32_t uiExecIndex = 0;
    std::vector<TighteningStepResultBySpindle*> itsList;
    SpareObjects<std::unique_ptr<TighteningStepResultBySpindle>, 8> itsSpares;
};
