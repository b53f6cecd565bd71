#pragma once

#include "OMProtected.h"
#include "SerializableCompatiblePersistentItem.h"
#include "TUConfigSpecific.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TUConfigBT;
class TUConfigCabledTool;
class TUConfigOpenProtocol;
class TUConfigOpenProtocolForLumaspan;
class TUConfigOpenProtocolForOvik;
class SocketsCollection;
class SocketsCollectionsByPset;
class ToolConfig;

// The configuration of one tightening unit: its attributes, its tools (owned,
// in list order) and the typed part (owned) whose class follows the kind of
// tTypeTU. Compared and copied by value.
class TUConfig : public SerializableCompatiblePersistentItem
{
public:
    // Default values of the enumerations.
    static constexpr std::int32_t TYPE_TU_UNDEFINED = 0;
    static constexpr std::int32_t Enum_RUN_REVERS_ALTERNATE = 0;
    static constexpr std::int32_t LCK_ON_NOK_DISABLED = 0;
    static constexpr std::int32_t SOURCE_HMI = 1;
    static constexpr std::int32_t Enum_TU_RUNNING_MODE_PSET = 0;

    TUConfig();
    // Number index, name "Tightening unit - <index + 1>", the type and its typed part.
    TUConfig(std::uint32_t index, const std::int32_t& typeTU);
    TUConfig(const TUConfig& other);
    ~TUConfig() override;
    TUConfig& operator=(const TUConfig& other);

    bool operator==(const TUConfig& other) const;
    bool operator!=(const TUConfig& other) const { return !(*this == other); }

    std::string getClassName() const override { return "TUConfig"; }
    void resetAttributes() override { reset(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    // Creates the typed part named by the class; the unit owns it.
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeFillMap(const std::string& roleName, Serializable* object) override;

    // Every attribute to its default; the typed part is deleted.
    void reset();

    TUConfigSpecific* getItsTUConfigSpecific() const { return itsTUConfigSpecific.get(); }
    // Takes ownership; a former part is deleted.
    void setItsTUConfigSpecific(TUConfigSpecific* part);
    // The part when tTypeTU is of the cabled-tool kind and the part is one; else null.
    TUConfigCabledTool* getItsTUConfigCabledTool() const;
    // The part when tTypeTU is of the battery-tool kind and the part is one; else null.
    TUConfigBT* getItsTUConfigBT() const;
    // Replace the part by a default part of that class; tTypeTU is unchanged.
    TUConfigCabledTool* newItsTUConfigCabledTool();
    TUConfigBT* newItsTUConfigBT();
    // The part converted by its run-time class (a derived class converts too), else null.
    TUConfigOpenProtocol* getItsTUConfigOpenProtocol() const;
    TUConfigOpenProtocolForOvik* getItsTUConfigOpenProtocolForOvik() const;
    TUConfigOpenProtocolForLumaspan* getItsTUConfigOpenProtocolForLumaspan() const;
    TUConfigOpenProtocol* newItsTUConfigOpenProtocol();
    TUConfigOpenProtocolForOvik* newItsTUConfigOpenProtocolForOvik();
    TUConfigOpenProtocolForLumaspan* newItsTUConfigOpenProtocolForLumaspan();
    void deleteItsTUConfigSpecific() { itsTUConfigSpecific.reset(); }

    // The tools in list order.
    std::vector<ToolConfig*> getItsToolConfig() const;
    // Appends a default tool and returns it.
    ToolConfig* newItsToolConfig();
    // The first tool with this number, else null.
    ToolConfig* findToolConfig(std::uint32_t toolId) const;
    std::size_t getNbToolConfigs() const { return itsToolConfig.size(); }
    // The number of tools for the cabled kind, else 0.
    std::size_t getNbCableTools() const;
    // Deletes the tool when it is one of the unit's; any other is left alone.
    void deleteItsToolConfig(ToolConfig* tool);
    void deleteToolConfig(std::uint32_t toolId);
    // The number of the first tool of the smallest drive position, -1 without tools.
    int getToolIdOfLowestDrivePosition() const;
    // True without a master tool when the tools 0..n-1 have no trigger configuration.
    bool isWithoutTriggerConfig() const;
    // No non-tightening results stored, at most 180 turns in run reverse.
    void applyRunReverseTurnsPreset();
    // Curves on, run-reverse mode 2, no non-tightening results, low run-reverse minimums.
    void applyCurveAndRunReversePreset();
    // Same type and number (never for type 3) and, position by position,
    // tools of the same kind, number and drive position.
    bool isSameToolSetup(const TUConfig& other) const;

    // Socket collections filed by PSet number, ascending.
    std::vector<SocketsCollectionsByPset*> getItsSocketsCollectionsByPset() const;
    SocketsCollectionsByPset* getItsSocketsCollectionsByPset(std::uint32_t pset) const;
    // Takes ownership; a different collection held under that number is
    // deleted first; the one already held stays as it is.
    void addItsSocketsCollectionsByPset(std::uint32_t pset, SocketsCollectionsByPset* collection);
    void removeItsSocketsCollectionsByPset(std::uint32_t pset);
    void clearItsSocketsCollectionsByPset();
    // The unkeyed list: neither written, compared nor copied.
    std::vector<SocketsCollectionsByPset*> getItsUnkeyedSocketsCollectionsByPset() const;
    SocketsCollectionsByPset* newItsUnkeyedSocketsCollectionsByPset();
    void addUnkeyedSocketsCollectionsByPset(const SocketsCollectionsByPset& collection);
    // Deletes the collection when it is in the list; any other is left alone.
    void deleteItsUnkeyedSocketsCollectionsByPset(SocketsCollectionsByPset* collection);
    void clearItsUnkeyedSocketsCollectionsByPset();
    // Copies of the unkeyed collections filed under their own PSet numbers.
    void copyUnkeyedSocketsCollectionsToMap();
    // The PSet whose collections hold one equal to the given one (tray key left out).
    bool findPsetOfSocketsCollection(const SocketsCollection& collection, std::uint32_t& pset) const;
    // True for PSet selection source 6, else when no PSet holds two or more collections.
    bool checkSocketsCollectionsByPset() const;

    // True without a part.
    bool getBCurveEnabled() const;
    void setBCurveEnabled(bool v);
    bool getBQuickStopRedundancy() const;
    void setBQuickStopRedundancy(bool v);
    std::int32_t getEStepMarkersOrder() const;

    void setUiCurveOkStack(std::uint32_t v);
    void setUiCurveNokStack(std::uint32_t v);
    std::uint32_t getEffectiveCurveOkStack() const { return uiEffectiveCurveOkStack; }
    std::uint32_t getEffectiveCurveNokStack() const { return uiEffectiveCurveNokStack; }

    std::uint32_t getUiTUId() const { return uiTUId; }
    void setUiTUId(std::uint32_t v) { uiTUId = v; }
    std::string getSName() const { return sName; }
    void setSName(const std::string& v) { sName = v; }
    std::string getSComment() const { return sComment; }
    void setSComment(const std::string& v) { sComment = v; }
    std::int32_t getIIdMasterToolForTriggers() const { return iIdMasterToolForTriggers; }
    void setIIdMasterToolForTriggers(std::int32_t v) { iIdMasterToolForTriggers = v; }
    bool getBWaitAckResult() const { return bWaitAckResult; }
    void setBWaitAckResult(bool v) { bWaitAckResult = v; }
    bool getBStoreNonTighteningResults() const { return bStoreNonTighteningResults; }
    void setBStoreNonTighteningResults(bool v) { bStoreNonTighteningResults = v; }
    bool getBStoreIdentifierInResult() const { return bStoreIdentifierInResult; }
    void setBStoreIdentifierInResult(bool v) { bStoreIdentifierInResult = v; }
    bool getBEnableGeoLoc() const { return bEnableGeoLoc; }
    void setBEnableGeoLoc(bool v) { bEnableGeoLoc = v; }
    bool getBExecuteIdentifierAction() const { return bExecuteIdentifierAction; }
    void setBExecuteIdentifierAction(bool v) { bExecuteIdentifierAction = v; }
    bool getBAbortRunningAPWhenAnotherAPRequested() const { return bAbortRunningAPWhenAnotherAPRequested; }
    void setBAbortRunningAPWhenAnotherAPRequested(bool v) { bAbortRunningAPWhenAnotherAPRequested = v; }
    bool getBCoefficientPerPSet() const { return bCoefficientPerPSet; }
    void setBCoefficientPerPSet(bool v) { bCoefficientPerPSet = v; }
    bool getBRejectReportOnTimeout() const { return bRejectReportOnTimeout; }
    void setBRejectReportOnTimeout(bool v) { bRejectReportOnTimeout = v; }
    bool getBUnauthorizedTool() const { return bUnauthorizedTool; }
    void setBUnauthorizedTool(bool v) { bUnauthorizedTool = v; }
    std::int32_t getTRunReverseMode() const { return tRunReverseMode; }
    void setTRunReverseMode(std::int32_t v) { tRunReverseMode = v; }
    std::int32_t getTLockOnReject() const { return tLockOnReject; }
    void setTLockOnReject(std::int32_t v) { tLockOnReject = v; }
    std::int32_t getTPSetSelectionSource() const { return tPSetSelectionSource; }
    void setTPSetSelectionSource(std::int32_t v) { tPSetSelectionSource = v; }
    std::int32_t getTRunningMode() const { return tRunningMode; }
    void setTRunningMode(std::int32_t v) { tRunningMode = v; }
    // Only stores the type; the typed part stays as it is.
    std::int32_t getTTypeTU() const { return tTypeTU; }
    void setTTypeTU(std::int32_t v) { tTypeTU = v; }
    std::uint32_t getUiMaxCurveSamplePoint() const { return uiMaxCurveSamplePoint; }
    void setUiMaxCurveSamplePoint(std::uint32_t v) { uiMaxCurveSamplePoint = v; }
    bool getBStoreBatchIncrementResults() const { return bStoreBatchIncrementResults; }
    void setBStoreBatchIncrementResults(bool v) { bStoreBatchIncrementResults = v; }
    bool getBStopOngoingTightIfOutsideWS() const { return bStopOngoingTightIfOutsideWS; }
    void setBStopOngoingTightIfOutsideWS(bool v) { bStopOngoingTightIfOutsideWS = v; }

private:
    // Shares the controller's curve capacity between the two stacks.
    void updateEffectiveCurveStacks();
    bool sameTUConfigSpecific(const TUConfig& other) const;
    void copyTUConfigSpecific(const TUConfig& other);
    void readEnumeration(Serializer& s, int index, const char* key, std::int32_t count, std::int32_t fallback,
                         const char* defaultName, std::int32_t& target);

    std::uint32_t uiTUId = 0;
    std::string sName;
    std::string sComment;
    std::int32_t iIdMasterToolForTriggers = -1;
    bool bWaitAckResult = false;
    std::uint32_t uiCurveOkStack = 10;
    std::uint32_t uiCurveNokStack = 10;
    bool bStoreNonTighteningResults = true;
    bool bStoreIdentifierInResult = false;
    bool bEnableGeoLoc = false;
    bool bExecuteIdentifierAction = false;
    bool bAbortRunningAPWhenAnotherAPRequested = false;
    bool bCoefficientPerPSet = false;
    bool bRejectReportOnTimeout = false;
    bool bUnauthorizedTool = false;
    std::int32_t tRunReverseMode = Enum_RUN_REVERS_ALTERNATE;
    std::int32_t tLockOnReject = LCK_ON_NOK_DISABLED;
    std::int32_t tPSetSelectionSource = SOURCE_HMI;
    std::int32_t tRunningMode = Enum_TU_RUNNING_MODE_PSET;
    std::int32_t tTypeTU = TYPE_TU_UNDEFINED;
    std::uint32_t uiMaxCurveSamplePoint = 2000;
    bool bStoreBatchIncrementResults = false;
    bool bStopOngoingTightIfOutsideWS = false;

    std::uint32_t uiEffectiveCurveOkStack = 10;
    std::uint32_t uiEffectiveCurveNokStack = 10;

    std::vector<std::unique_ptr<ToolConfig>> itsToolConfig;
    std::map<std::uint32_t, std::unique_ptr<SocketsCollectionsByPset>> itsSocketsCollectionsByPset;
    std::vector<std::unique_ptr<SocketsCollectionsByPset>> itsUnkeyedSocketsCollectionsByPset;
    // Guards adding to and removing from the PSet map; re-entrant.
    OMProtected itsLock{true};
    std::unique_ptr<TUConfigSpecific> itsTUConfigSpecific;
};
