#pragma once

#include "DisplayableResult.h"
#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"
#include "SpindleActionResult.h"

#include <cstdint>
#include <string>

class TighteningResult;
class TighteningResultBySpindle;
class TighteningResultByStep;

// The result of one spindle in one executed step. Owned by its step result
// (back link itsTighteningResultByStep); it may also be held in a tightening
// result's map of last executed step results (back link itsTighteningResult)
// and be the reference step result of a per-spindle result (back link
// itsTighteningResultBySpindle). Leaving all three on destruction keeps no
// dangling reference anywhere.
class TighteningStepResultBySpindle : public SerializableCompatiblePersistentItem
{
public:
    TighteningStepResultBySpindle() { initAttributes(); }
    explicit TighteningStepResultBySpindle(std::int32_t spindleId) : TighteningStepResultBySpindle()
    {
        iSpindleID = spindleId;
    }
    // The back links are not copied.
    TighteningStepResultBySpindle(const TighteningStepResultBySpindle& other)
        : TighteningStepResultBySpindle()
    {
        *this = other;
    }
    ~TighteningStepResultBySpindle() override { cleanUpRelations(); }

    std::string getClassName() const override { return "TighteningStepResultBySpindle"; }
    void resetAttributes() override { reset(); }
    virtual void reset() { initAttributes(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    // The attributes and the spindle action result; the back links stay.
    virtual TighteningStepResultBySpindle& operator=(const TighteningStepResultBySpindle& other);
    virtual void initAttributes();

    // Leaves the map, the per-spindle result and the owner's list.
    void cleanUpRelations();
    bool operator==(const TighteningStepResultBySpindle& other) const;
    bool operator!=(const TighteningStepResultBySpindle& other) const { return !(*this == other); }

    // Status of the step; torque and angle of the sensor shown.
    DisplayableResult getDisplayableResult() const;
    // The owner's step id, -1 without owner.
    std::int32_t getIIdStep() const;

    OVIK_VALUE_ACCESSORS(std::int32_t, TighteningReportStatus, TighteningReportStatus)
    OVIK_VALUE_ACCESSORS(std::int32_t, iSpindleID, ISpindleID)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiNbDigit, UiNbDigit)
    SpindleActionResult* getItsSpindleActionResult() { return &itsSpindleActionResult; }
    const SpindleActionResult* getItsSpindleActionResult() const { return &itsSpindleActionResult; }

    TighteningResult* getItsTighteningResult() const { return itsTighteningResult; }
    TighteningResultBySpindle* getItsTighteningResultBySpindle() const
    {
        return itsTighteningResultBySpindle;
    }
    TighteningResultByStep* getItsTighteningResultByStep() const { return itsTighteningResultByStep; }
    bool hasItsTighteningResult() const { return itsTighteningResult != nullptr; }
    bool hasItsTighteningResultBySpindle() const { return itsTighteningResultBySpindle != nullptr; }

    // Full setters make the new partner point here, half setters release
    // the old partner, plain setters and clearers change this side alone.
    void setItsTighteningResultByStep(TighteningResultByStep* owner);
    void _setItsTighteningResultByStep(TighteningResultByStep* owner);
    void __setItsTighteningResultByStep(TighteningResultByStep* owner) { itsTighteningResultByStep = owner; }
    void _clearItsTighteningResultByStep() { itsTighteningResultByStep = nullptr; }
    void setItsTighteningResult(TighteningResult* result);
    void _setItsTighteningResult(TighteningResult* result);
    void __setItsTighteningResult(TighteningResult* result) { itsTighteningResult = result; }
    void _clearItsTighteningResult() { itsTighteningResult = nullptr; }
    void setItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult);
    void _setItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult);
    void __setItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult)
    {
        itsTighteningResultBySpindle = spindleResult;
    }
    void _clearItsTighteningResultBySpindle() { itsTighteningResultBySpindle = nullptr; }

private:
    std::int32_t iSpindleID = 0;
    std::int32_t TighteningReportStatus = 0;
    std::uint32_t uiNbDigit = 2;
    SpindleActionResult itsSpindleActionResult;
    TighteningResultByStep* itsTighteningResultByStep = nullptr;
    TighteningResult* itsTighteningResult = nullptr;
    TighteningResultBySpindle* itsTighteningResultBySpindle = nullptr;
};
