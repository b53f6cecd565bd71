#pragma once

#include "ActionResult.h"
#include "SocketUsed.h"
#include "SpareObjects.h"
#include "TighteningResultBySpindle.h"
#include "TighteningResultByStep.h"
#include "UniqueIdentifier.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TighteningStepResultBySpindle;

// The action result of a tightening cycle (kind 1): the root of its tree of
// per-spindle results and step results, which it owns, and of the map that
// holds for each spindle its step result of the last step it executed (not
// owned; each held step result points back here). A reset keeps the objects
// of the tree, set back to their defaults, for the next ones it makes.
class TighteningResult : public ActionResult
{
public:
    TighteningResult() { reset(); }
    TighteningResult(const TighteningResult& other) : Loggable(), ActionResult() { *this = other; }
    // The copy's links all lead to objects of the copy, at the places of the source's.
    TighteningResult& operator=(const TighteningResult& other);
    ~TighteningResult() override { cleanUpRelations(); }

    std::string getClassName() const override { return "TighteningResult"; }
    // Empties the tree and the map; the socket collection stays.
    void reset() override;
    // reset, and the socket collection too: the values of a new tightening result.
    void clear();
    int getTypeResult() const override { return 1; }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void serializeLinks(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeSetLink(const std::string& roleName, const std::string& className,
                            Serializable* object) override;

    void cleanUpRelations();
    // The map takes no part.
    bool operator==(const TighteningResult& other) const;
    bool operator!=(const TighteningResult& other) const { return !(*this == other); }

    bool getBIsCycleStartTorqueReached() const { return bIsCycleStartTorqueReached; }
    void setBIsCycleStartTorqueReached(bool v) { bIsCycleStartTorqueReached = v; }
    std::uint32_t getUiCycleId() const { return uiCycleId; }
    void setUiCycleId(std::uint32_t v) { uiCycleId = v; }
    UniqueIdentifier* getItsUid_PsetPar() { return &itsUid_PsetPar; }
    SocketUsed* getItsSocketUsed() { return &itsSocketUsed; }

    TighteningResultBySpindle* newItsTighteningResultBySpindle();
    TighteningResultBySpindle* getOrNewItsTighteningResultBySpindle(std::uint32_t spindleId);
    TighteningResultBySpindle* getItsTighteningResultBySpindle(std::uint32_t spindleId) const;
    std::vector<TighteningResultBySpindle*> getItsTighteningResultBySpindle() const { return itsBySpindle; }
    // Deletes a per-spindle result of this list; any other is left alone.
    void deleteItsTighteningResultBySpindle(TighteningResultBySpindle* spindleResult);

    TighteningResultByStep* newItsTighteningResultByStep();
    // Null when a step result of that pair exists.
    TighteningResultByStep* newItsTighteningResultByStep(std::int32_t idStep, std::uint32_t execIndex);
    TighteningResultByStep* getItsTighteningResultByStep(std::int32_t idStep) const;
    TighteningResultByStep* getItsTighteningResultByStep(std::int32_t idStep, std::uint32_t execIndex) const;
    std::vector<TighteningResultByStep*> getItsTighteningResultByStep() const { return itsByStep; }
    int getNbTighteningResultByStep() const { return static_cast<int>(itsByStep.size()); }
    // Deletes a step result of this list; any other is left alone.
    void deleteItsTighteningResultByStep(TighteningResultByStep* stepResult);
    // Deletes, until none is left, the step results that are neither kept
    // nor referenced from a map or a per-spindle result.
    void deleteUnreferencedTighteningResultByStep();
    TighteningStepResultBySpindle* getLastStepResultWithControl7(std::int32_t spindleId) const;

    TighteningStepResultBySpindle* getItsLastExecutedStepResultBySpindle(std::uint32_t spindleId) const;
    std::map<std::uint32_t, TighteningStepResultBySpindle*> getItsLastExecutedStepResultBySpindle() const
    {
        return itsLastExecuted;
    }
    int getNbLastExecutedStepResultBySpindle() const { return static_cast<int>(itsLastExecuted.size()); }
    void addItsLastExecutedStepResultBySpindle(std::uint32_t spindleId,
                                               TighteningStepResultBySpindle* stepResult);
    void setItsLastExecutedStepResultBySpindle(std::uint32_t spindleId,
                                               TighteningStepResultBySpindle* stepResult);
    // Only a step result held in this map is released.
    void removeItsLastExecutedStepResultBySpindle(TighteningStepResultBySpindle* stepResult);
    void removeItsLastExecutedStepResultBySpindle(std::uint32_t spindleId);
    void _addItsLastExecutedStepResultBySpindle(std::uint32_t spindleId,
                                                TighteningStepResultBySpindle* stepResult);
    void _removeItsLastExecutedStepResultBySpindle(TighteningStepResultBySpindle* stepResult);
    void _removeItsLastExecutedStepResultBySpindle(std::uint32_t spindleId);
    void clearItsLastExecutedStepResultBySpindle();

private:
    // The counterpart in this copy of a spindle step result held or referenced by source.
    TighteningStepResultBySpindle* findCounterpart(const TighteningResult& source,
                                                   const TighteningStepResultBySpindle* other) const;

    bool bIsCycleStartTorqueReached = false;
    std::uint32_t uiCycleId = 0;
    std::vector<TighteningResultBySpindle*> itsBySpindle;
    std::vector<TighteningResultByStep*> itsByStep;
    std::map<std::uint32_t, TighteningStepResultBySpindle*> itsLastExecuted;
    SocketUsed itsSocketUsed;
    UniqueIdentifier itsUid_PsetPar;
    // A result frame carries at most ten steps of one spindle.
    SpareObjects<std::unique_ptr<TighteningResultBySpindle>, 4> itsSpareBySpindle;
    SpareObjects<std::unique_ptr<TighteningResultByStep>, 16> itsSpareByStep;
};
