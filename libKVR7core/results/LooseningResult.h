#pragma once

#include "ActionResult.h"

#include <cstdint>
#include <string>
#include <vector>

class LooseningResultBySpindle;

// The action result of a loosening (kind 2): its cycle id, whether the run
// reverse was done (kept in memory only) and its per-spindle results (owned).
class LooseningResult : public ActionResult
{
public:
    LooseningResult() = default;
    LooseningResult(const LooseningResult& other) : LooseningResult() { *this = other; }
    LooseningResult& operator=(const LooseningResult& other);
    ~LooseningResult() override { cleanUpRelations(); }

    std::string getClassName() const override { return "LooseningResult"; }
    // The cycle id to 0 and the list emptied; the done flag stays.
    void reset() override;
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    int getTypeResult() const override { return 2; }

    void cleanUpRelations();
    bool operator==(const LooseningResult& other) const;
    bool operator!=(const LooseningResult& other) const { return !(*this == other); }

    LooseningResultBySpindle* newItsLooseningResultBySpindle();
    // Deletes a per-spindle result of this list; any other is left alone.
    void deleteItsLooseningResultBySpindle(LooseningResultBySpindle* spindleResult);
    LooseningResultBySpindle* getItsLooseningResultBySpindle(std::int32_t spindleId) const;
    std::vector<LooseningResultBySpindle*> getItsLooseningResultBySpindle() const { return itsList; }

    std::uint32_t getUiCycleId() const { return uiCycleId; }
    void setUiCycleId(std::uint32_t v) { uiCycleId = v; }
    bool getBRunReverseDone() const { return bRunReverseDone; }
    void setBRunReverseDone(bool v) { bRunReverseDone = v; }

private:
    bool bRunReverseDone = false;
    std::uint32_t uiCycleId = 0;
    std::vector<LooseningResultBySpindle*> itsList;
};
