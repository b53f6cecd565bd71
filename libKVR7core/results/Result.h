#pragma once

#include "DisplayableResult.h"
#include "RecordAccessors.h"
#include "SerializableCompatiblePersistentItem.h"
#include "SpareObjects.h"
#include "SpindleParams.h"
#include "TimeValue.h"
#include "UniqueIdentifier.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ActionResult;
class BatchAbortResult;
class BatchDecrementResult;
class BatchIncrementResult;
class BatchResetNokCounter;
class BatchResetResult;
class LooseningResult;
class QZXMLProcessInfos;
class TightCode;
class TighteningResult;
class ToolParameters;

// The record of one action a tool reported: statuses, dates, counters and
// identifiers, the action result of its kind, up to ten tight codes, the
// LED states and tool identity of each spindle, the unit's identity, the
// curve GUIDs and an optional process-data record. It owns all of them but
// the tight codes it only references. A reset keeps the tightening result,
// tight codes, curve GUIDs and process-data record, set back to the values
// of new ones, for the next ones it makes.
class Result : public SerializableCompatiblePersistentItem
{
public:
    Result();
    Result(const Result& other);
    Result& operator=(const Result& other);
    ~Result() override;
    // Takes the other's value as a copy would, without copying it: the other is given this
    // result's former value in exchange. What a copy leaves out (the aux text and value) is reset
    // here; each result keeps its spares and the tight codes it only references.
    void exchangeValue(Result& other);

    std::string getClassName() const override { return "Result"; }
    void resetAttributes() override { reset(); }
    virtual void reset();
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    bool unserializeFillMap(const std::string& roleName, Serializable* object) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    void cleanUpRelations();
    bool operator==(const Result& other) const;
    bool operator!=(const Result& other) const { return !(*this == other); }

    // Action result.
    ActionResult* getItsActionResult() const { return itsActionResult.get(); }
    // The result owns what it is given; the action result it replaces is deleted.
    void setItsActionResult(ActionResult* actionResult);
    // 1 to 6 and 8; any other type gives null and keeps the current one.
    ActionResult* newItsActionResult(std::uint16_t type);
    TighteningResult* newTighteningResult();
    LooseningResult* newLooseningResult();
    BatchIncrementResult* newBatchIncrementResult();
    BatchDecrementResult* newBatchDecrementResult();
    BatchAbortResult* newBatchAbortResult();
    BatchResetResult* newBatchResetResult();
    BatchResetNokCounter* newBatchResetNokCounter();
    // The action result as that kind, null for another kind or none.
    TighteningResult* getTighteningResult() const;
    LooseningResult* getLooseningResult() const;
    BatchIncrementResult* getBatchIncrementResult() const;
    BatchDecrementResult* getBatchDecrementResult() const;
    BatchAbortResult* getBatchAbortResult() const;
    BatchResetResult* getBatchResetResult() const;
    BatchResetNokCounter* getBatchResetNokCounter() const;
    int getActionResultType() const;
    void deleteItsActionResult() { itsActionResult.reset(); }

    // Tight codes, keyed by their number.
    // Null, with a log line, for a number outside 1..10 or already filed.
    TightCode* newItsTightCode(std::uint32_t number);
    TightCode* getItsTightCode(std::uint32_t number) const;
    // In ascending number.
    std::vector<TightCode*> getItsTightCode() const;
    // Files the code under the number; a code filed there before is deleted.
    void addItsTightCode(std::uint32_t number, TightCode* tightCode);
    void removeItsTightCode(TightCode* tightCode);
    void removeItsTightCode(std::uint32_t number);
    void deleteItsTightCode(std::uint32_t number);
    void clearItsTightCode() { itsTightCode.clear(); }
    std::uint32_t getMaxTightCodeNbr() const;
    int getNbTightCode() const;
    const std::vector<TightCode*>& getItsTightCodeRef() const { return itsTightCodeRef; }
    void addItsTightCodeRef(TightCode* tightCode);
    void removeItsTightCodeRef(TightCode* tightCode);
    void clearItsTightCodeRef();

    // Lists.
    LedState* newItsLedState();
    SpindleParams* newItsSpindleParams();
    UniqueIdentifier* newItsUid_CrvRes();
    // Each deletes an element of its list; any other object is left alone.
    void deleteItsLedState(LedState* ledState);
    void deleteItsSpindleParams(SpindleParams* spindleParams);
    void deleteItsUid_CrvRes(UniqueIdentifier* curveId);
    LedState* getItsLedState(std::int32_t spindleId) const;
    SpindleParams* getItsSpindleParams(std::int32_t spindleId) const;
    UniqueIdentifier* getItsUid_CrvRes(int key) const;
    std::vector<LedState*> getItsLedState() const { return itsLedState; }
    std::vector<SpindleParams*> getItsSpindleParams() const { return itsSpindleParams; }
    std::vector<UniqueIdentifier*> getItsUid_CrvRes() const { return itsUid_CrvRes; }

    // Process data.
    QZXMLProcessInfos* getItsQZXMLProcessInfos() const { return itsQZXMLProcessInfos.get(); }
    // The result owns what it is given; the record it replaces is deleted.
    void setItsQZXMLProcessInfos(QZXMLProcessInfos* processInfos);
    QZXMLProcessInfos* newItsQZXMLProcessInfos();
    void deleteItsQZXMLProcessInfos();

    UniqueIdentifier* getItsUid() { return &itsUid; }
    UniqueIdentifier* getItsUid_APRes() { return &itsUid_APRes; }
    TightUnitParams* getItsTightUnitParams() { return &itsTightUnitParams; }

    double getCurrentInPercent(double value, int spindleId) const;
    void updateResultFromToolParam(int spindleId, const ToolParameters& toolParameters);
    DisplayableResult getDisplayableResult(int spindleId) const;

    // Sets the unit id and the evolutive id to it, or to the second value.
    void setUiIdTightStation(std::uint32_t id)
    {
        uiIdTightStation = id;
        iEvolutiveTUId = static_cast<std::int32_t>(id);
    }
    void setUiIdTightStation(std::uint32_t id, std::int32_t evolutiveId)
    {
        uiIdTightStation = id;
        iEvolutiveTUId = evolutiveId;
    }
    std::uint32_t getUiIdTightStation() const { return uiIdTightStation; }
    std::int32_t getIEvolutiveTUId() const { return iEvolutiveTUId; }
    TimeValue& getTimeBegining() { return timeBegining; }
    TimeValue& getTimeEnd() { return timeEnd; }
    void setTimeBegining(const TimeValue& v) { timeBegining = v; }
    void setTimeEnd(const TimeValue& v) { timeEnd = v; }

    OVIK_VALUE_ACCESSORS(std::int32_t, tenumBatchStatus, TenumBatchStatus)
    OVIK_VALUE_ACCESSORS(std::int32_t, tenumGeneralStatus, TenumGeneralStatus)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiBatchCount, UiBatchCount)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiBatchCountNOK, UiBatchCountNOK)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiBatchSize, UiBatchSize)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiIdAP, UiIdAP)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiIdRes, UiIdRes)
    // Read from the newer result frames; not serialized, not compared.
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiAdditionalId, UiAdditionalId)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiJobSequenceNb, UiJobSequenceNb)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiVersion, UiVersion)
    OVIK_VALUE_ACCESSORS(std::int32_t, tTypeTU, TTypeTU)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiIdResExt, UiIdResExt)
    OVIK_TEXT_ACCESSORS(sAuxText, SAuxText)
    OVIK_VALUE_ACCESSORS(std::uint32_t, uiAuxValue, UiAuxValue)

private:
    // Replaces the action result by a new one of that kind.
    template <class Kind> Kind* replaceActionResult();
    // The action result as that kind when it reports the kind's code.
    template <class Kind> Kind* actionResultAs(int code) const;
    // A copy of the source's action result; false for an unknown kind.
    bool copyActionResult(const ActionResult& source);
    // Equality of two action results of one kind; unknown kinds compare equal.
    bool sameActionResult(const ActionResult& mine, const ActionResult& theirs) const;
    // As cleanUpRelations, but the objects the spares below hold are kept there.
    void recycleRelations();
    void recycleActionResult();
    void recycleTightCode(std::map<std::uint32_t, TightCode*>::iterator entry);
    void recycleQZXMLProcessInfos();

    std::int32_t tenumBatchStatus = 3;
    std::int32_t tenumGeneralStatus = 0;
    TimeValue timeBegining;
    TimeValue timeEnd;
    std::uint32_t uiBatchCount = 0;
    std::uint32_t uiBatchCountNOK = 0;
    std::uint32_t uiBatchSize = 0;
    std::uint32_t uiIdAP = 0;
    std::uint32_t uiIdRes = 0;
    std::uint32_t uiAdditionalId = 0;
    std::uint32_t uiJobSequenceNb = 0;
    std::uint32_t uiIdTightStation = 0;
    std::int32_t iEvolutiveTUId = -1;
    std::uint32_t uiVersion = 2;
    std::int32_t tTypeTU = 0;
    std::uint32_t uiIdResExt = 0;
    std::string sAuxText;
    std::uint32_t uiAuxValue = 0;

    std::unique_ptr<ActionResult> itsActionResult;
    std::map<std::uint32_t, TightCode*> itsTightCode;
    std::vector<TightCode*> itsTightCodeRef;
    std::vector<LedState*> itsLedState;
    std::vector<SpindleParams*> itsSpindleParams;
    TightUnitParams itsTightUnitParams;
    UniqueIdentifier itsUid;
    UniqueIdentifier itsUid_APRes;
    std::vector<UniqueIdentifier*> itsUid_CrvRes;
    std::unique_ptr<QZXMLProcessInfos> itsQZXMLProcessInfos;

    // Set back to the values of new objects; no part of the result's value.
    std::unique_ptr<TighteningResult> itsSpareTighteningResult;
    SpareObjects<std::unique_ptr<TightCode>, 10> itsSpareTightCodes;
    SpareObjects<std::map<std::uint32_t, TightCode*>::node_type, 10> itsSpareTightCodeEntries;
    SpareObjects<std::unique_ptr<UniqueIdentifier>, 4> itsSpareUid_CrvRes;
    std::unique_ptr<QZXMLProcessInfos> itsSpareQZXMLProcessInfos;
};
