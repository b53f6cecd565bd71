#include "TUConfig.h"

#include "CheckedEnumeration.h"
#include "CoreEnumerations.h"
#include "IControllerCharacteristics.h"
#include "ScopeOMProtected.h"
#include "Serializer.h"
#include "SocketsCollectionsByPset.h"
#include "TUConfigBT.h"
#include "TUConfigCabledTool.h"
#include "TUConfigOpenProtocol.h"
#include "ToolConfig.h"

#include <algorithm>
#include <climits>

namespace
{
const char* const kFile = "TUConfig";
}

TUConfig::TUConfig() = default;

TUConfig::TUConfig(std::uint32_t index, const std::int32_t& typeTU) : TUConfig()
{
    uiTUId = index;
    sName = "Tightening unit - " + std::to_string(static_cast<unsigned long>(index) + 1);
    tTypeTU = typeTU;
    std::int32_t type = typeTU;
    switch (getTUConfigKind(type))
    {
    case 1:
        newItsTUConfigCabledTool();
        break;
    case 2:
        newItsTUConfigBT();
        break;
    case 4:
        if (typeTU == 5)
            newItsTUConfigOpenProtocol();
        else if (typeTU == 8)
            newItsTUConfigOpenProtocolForLumaspan();
        else
            newItsTUConfigOpenProtocolForOvik();
        break;
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "TUConfig", "Not handled eTypeTU=" << typeTU);
        break;
    }
}

TUConfig::TUConfig(const TUConfig& other) : TUConfig()
{
    *this = other;
}

TUConfig::~TUConfig() = default;

void TUConfig::reset()
{
    *this = TUConfig();
}

TUConfig& TUConfig::operator=(const TUConfig& other)
{
    if (this == &other)
        return *this;
    itsTUConfigSpecific.reset();
    itsToolConfig.clear();
    clearItsSocketsCollectionsByPset();
    itsUnkeyedSocketsCollectionsByPset.clear();
    uiTUId = other.uiTUId;
    sName = other.sName;
    sComment = other.sComment;
    iIdMasterToolForTriggers = other.iIdMasterToolForTriggers;
    bWaitAckResult = other.bWaitAckResult;
    uiCurveOkStack = other.uiCurveOkStack;
    uiCurveNokStack = other.uiCurveNokStack;
    bStoreNonTighteningResults = other.bStoreNonTighteningResults;
    bStoreIdentifierInResult = other.bStoreIdentifierInResult;
    bEnableGeoLoc = other.bEnableGeoLoc;
    bExecuteIdentifierAction = other.bExecuteIdentifierAction;
    bAbortRunningAPWhenAnotherAPRequested = other.bAbortRunningAPWhenAnotherAPRequested;
    bCoefficientPerPSet = other.bCoefficientPerPSet;
    bRejectReportOnTimeout = other.bRejectReportOnTimeout;
    bUnauthorizedTool = other.bUnauthorizedTool;
    tRunReverseMode = other.tRunReverseMode;
    tLockOnReject = other.tLockOnReject;
    tPSetSelectionSource = other.tPSetSelectionSource;
    tRunningMode = other.tRunningMode;
    tTypeTU = other.tTypeTU;
    uiMaxCurveSamplePoint = other.uiMaxCurveSamplePoint;
    bStoreBatchIncrementResults = other.bStoreBatchIncrementResults;
    bStopOngoingTightIfOutsideWS = other.bStopOngoingTightIfOutsideWS;
    uiEffectiveCurveOkStack = other.uiEffectiveCurveOkStack;
    uiEffectiveCurveNokStack = other.uiEffectiveCurveNokStack;
    for (const auto& entry : other.itsSocketsCollectionsByPset)
    {
        auto* copy = new SocketsCollectionsByPset(*entry.second);
        addItsSocketsCollectionsByPset(copy->getUiPsetNb(), copy);
    }
    if (other.itsTUConfigSpecific)
        copyTUConfigSpecific(other);
    for (const auto& tool : other.itsToolConfig)
        *newItsToolConfig() = *tool;
    return *this;
}

bool TUConfig::operator==(const TUConfig& other) const
{
    if (tTypeTU != other.tTypeTU || uiTUId != other.uiTUId || sName != other.sName ||
        sComment != other.sComment || tRunReverseMode != other.tRunReverseMode ||
        uiCurveOkStack != other.uiCurveOkStack || uiCurveNokStack != other.uiCurveNokStack ||
        bStoreNonTighteningResults != other.bStoreNonTighteningResults ||
        bStoreBatchIncrementResults != other.bStoreBatchIncrementResults ||
        bStoreIdentifierInResult != other.bStoreIdentifierInResult ||
        bAbortRunningAPWhenAnotherAPRequested != other.bAbortRunningAPWhenAnotherAPRequested ||
        bCoefficientPerPSet != other.bCoefficientPerPSet || bEnableGeoLoc != other.bEnableGeoLoc ||
        bExecuteIdentifierAction != other.bExecuteIdentifierAction ||
        bRejectReportOnTimeout != other.bRejectReportOnTimeout ||
        bUnauthorizedTool != other.bUnauthorizedTool || tLockOnReject != other.tLockOnReject ||
        tPSetSelectionSource != other.tPSetSelectionSource || tRunningMode != other.tRunningMode ||
        iIdMasterToolForTriggers != other.iIdMasterToolForTriggers ||
        bWaitAckResult != other.bWaitAckResult || uiMaxCurveSamplePoint != other.uiMaxCurveSamplePoint ||
        bStopOngoingTightIfOutsideWS != other.bStopOngoingTightIfOutsideWS)
        return false;
    if (!sameTUConfigSpecific(other) || itsToolConfig.size() != other.itsToolConfig.size())
        return false;
    for (std::size_t i = 0; i < itsToolConfig.size(); ++i)
        if (*itsToolConfig[i] != *other.itsToolConfig[i])
            return false;
    if (itsSocketsCollectionsByPset.size() != other.itsSocketsCollectionsByPset.size())
        return false;
    for (const auto& entry : itsSocketsCollectionsByPset)
    {
        const SocketsCollectionsByPset* theirs = other.getItsSocketsCollectionsByPset(entry.first);
        if (!theirs || *theirs != *entry.second)
            return false;
    }
    return true;
}

std::vector<SocketsCollectionsByPset*> TUConfig::getItsSocketsCollectionsByPset() const
{
    std::vector<SocketsCollectionsByPset*> collections;
    for (const auto& entry : itsSocketsCollectionsByPset)
        collections.push_back(entry.second.get());
    return collections;
}

SocketsCollectionsByPset* TUConfig::getItsSocketsCollectionsByPset(std::uint32_t pset) const
{
    auto it = itsSocketsCollectionsByPset.find(pset);
    return it == itsSocketsCollectionsByPset.end() ? nullptr : it->second.get();
}

void TUConfig::addItsSocketsCollectionsByPset(std::uint32_t pset, SocketsCollectionsByPset* collection)
{
    if (!collection)
        return;
    ScopeOMProtected guard(&itsLock);
    guard.lock();
    if (getItsSocketsCollectionsByPset(pset) == collection)
        return; // already filed there: deleting it would leave a dangling entry
    // Filed under another number, it moves: it is held, and deleted, once.
    for (auto it = itsSocketsCollectionsByPset.begin(); it != itsSocketsCollectionsByPset.end(); ++it)
        if (it->second.get() == collection)
        {
            it->second.release();
            itsSocketsCollectionsByPset.erase(it);
            break;
        }
    removeItsSocketsCollectionsByPset(pset);
    itsSocketsCollectionsByPset[pset].reset(collection);
}

void TUConfig::removeItsSocketsCollectionsByPset(std::uint32_t pset)
{
    ScopeOMProtected guard(&itsLock);
    guard.lock();
    itsSocketsCollectionsByPset.erase(pset);
}

void TUConfig::clearItsSocketsCollectionsByPset()
{
    while (!itsSocketsCollectionsByPset.empty())
        itsSocketsCollectionsByPset.erase(itsSocketsCollectionsByPset.begin());
}

std::vector<SocketsCollectionsByPset*> TUConfig::getItsUnkeyedSocketsCollectionsByPset() const
{
    std::vector<SocketsCollectionsByPset*> collections;
    for (const auto& collection : itsUnkeyedSocketsCollectionsByPset)
        collections.push_back(collection.get());
    return collections;
}

SocketsCollectionsByPset* TUConfig::newItsUnkeyedSocketsCollectionsByPset()
{
    itsUnkeyedSocketsCollectionsByPset.push_back(std::make_unique<SocketsCollectionsByPset>());
    return itsUnkeyedSocketsCollectionsByPset.back().get();
}

void TUConfig::addUnkeyedSocketsCollectionsByPset(const SocketsCollectionsByPset& collection)
{
    itsUnkeyedSocketsCollectionsByPset.push_back(std::make_unique<SocketsCollectionsByPset>(collection));
}

void TUConfig::deleteItsUnkeyedSocketsCollectionsByPset(SocketsCollectionsByPset* collection)
{
    auto it =
        std::find_if(itsUnkeyedSocketsCollectionsByPset.begin(), itsUnkeyedSocketsCollectionsByPset.end(),
                     [collection](const std::unique_ptr<SocketsCollectionsByPset>& held)
                     { return held.get() == collection; });
    if (it != itsUnkeyedSocketsCollectionsByPset.end())
        itsUnkeyedSocketsCollectionsByPset.erase(it);
}

void TUConfig::clearItsUnkeyedSocketsCollectionsByPset()
{
    itsUnkeyedSocketsCollectionsByPset.clear();
}

void TUConfig::copyUnkeyedSocketsCollectionsToMap()
{
    for (const auto& collection : itsUnkeyedSocketsCollectionsByPset)
    {
        auto* copy = new SocketsCollectionsByPset(*collection);
        addItsSocketsCollectionsByPset(copy->getUiPsetNb(), copy);
    }
}

bool TUConfig::findPsetOfSocketsCollection(const SocketsCollection& collection, std::uint32_t& pset) const
{
    pset = 0;
    for (const auto& entry : itsSocketsCollectionsByPset)
        for (const SocketsCollection* held : entry.second->getItsSocketsCollection())
        {
            const bool equal = held->isEqual(collection, false);
            pset = entry.first;
            if (equal)
                return true;
        }
    return false;
}

bool TUConfig::checkSocketsCollectionsByPset() const
{
    if (tPSetSelectionSource == 6)
        return true;
    for (const auto& entry : itsSocketsCollectionsByPset)
        if (entry.second->getNbSocketsCollection() >= 2)
            return false;
    return true;
}

void TUConfig::copyTUConfigSpecific(const TUConfig& other)
{
    std::int32_t type = tTypeTU;
    switch (getTUConfigKind(type))
    {
    case 1:
    {
        TUConfigCabledTool* part = newItsTUConfigCabledTool();
        // A source part of another class leaves the defaults.
        if (const auto* source = dynamic_cast<const TUConfigCabledTool*>(other.itsTUConfigSpecific.get()))
            *part = *source;
        return;
    }
    case 2:
    {
        TUConfigBT* part = newItsTUConfigBT();
        if (const auto* source = dynamic_cast<const TUConfigBT*>(other.itsTUConfigSpecific.get()))
            *part = *source;
        return;
    }
    case 4:
    {
        const TUConfigSpecific* source = other.itsTUConfigSpecific.get();
        if (tTypeTU == 5)
        {
            TUConfigOpenProtocol* part = newItsTUConfigOpenProtocol();
            if (const auto* s = dynamic_cast<const TUConfigOpenProtocol*>(source))
                part->TUConfigOpenProtocol::operator=(*s);
        }
        else if (tTypeTU == 8)
        {
            TUConfigOpenProtocolForLumaspan* part = newItsTUConfigOpenProtocolForLumaspan();
            if (const auto* s = dynamic_cast<const TUConfigOpenProtocolForLumaspan*>(source))
                *part = *s;
        }
        else
        {
            TUConfigOpenProtocolForOvik* part = newItsTUConfigOpenProtocolForOvik();
            if (const auto* s = dynamic_cast<const TUConfigOpenProtocolForOvik*>(source))
                *part = *s;
        }
        return;
    }
    default:
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile,
                    "operator=", "Unknown type of TUConfigSpecific (getTTypeTU()=" << tTypeTU << ")");
        return;
    }
}

bool TUConfig::sameTUConfigSpecific(const TUConfig& other) const
{
    if (!itsTUConfigSpecific || !other.itsTUConfigSpecific)
        return !itsTUConfigSpecific && !other.itsTUConfigSpecific;
    std::int32_t type = tTypeTU;
    const int kind = getTUConfigKind(type);
    if (kind == 1)
    {
        const auto* mine = dynamic_cast<const TUConfigCabledTool*>(itsTUConfigSpecific.get());
        return mine && *mine == other.itsTUConfigSpecific.get();
    }
    if (kind == 2)
    {
        const auto* mine = dynamic_cast<const TUConfigBT*>(itsTUConfigSpecific.get());
        return mine && *mine == other.itsTUConfigSpecific.get();
    }
    if (kind == 4)
    {
        // Compared as the class the type selects; a part of another class is unequal.
        const TUConfigSpecific* a = itsTUConfigSpecific.get();
        const TUConfigSpecific* b = other.itsTUConfigSpecific.get();
        if (tTypeTU == 5)
        {
            const auto* x = dynamic_cast<const TUConfigOpenProtocol*>(a);
            const auto* y = dynamic_cast<const TUConfigOpenProtocol*>(b);
            return x && y && x->TUConfigOpenProtocol::operator==(*y);
        }
        if (tTypeTU == 8)
        {
            const auto* x = dynamic_cast<const TUConfigOpenProtocolForLumaspan*>(a);
            const auto* y = dynamic_cast<const TUConfigOpenProtocolForLumaspan*>(b);
            return x && y && *x == *y;
        }
        const auto* x = dynamic_cast<const TUConfigOpenProtocolForOvik*>(a);
        const auto* y = dynamic_cast<const TUConfigOpenProtocolForOvik*>(b);
        return x && y && *x == *y;
    }
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile,
                "operator==", "Unknown type of TUConfigSpecific (getTTypeTU()=" << tTypeTU << ")");
    return false;
}

std::vector<ToolConfig*> TUConfig::getItsToolConfig() const
{
    std::vector<ToolConfig*> tools;
    for (const auto& tool : itsToolConfig)
        tools.push_back(tool.get());
    return tools;
}

ToolConfig* TUConfig::newItsToolConfig()
{
    itsToolConfig.push_back(std::make_unique<ToolConfig>());
    return itsToolConfig.back().get();
}

ToolConfig* TUConfig::findToolConfig(std::uint32_t toolId) const
{
    for (const auto& tool : itsToolConfig)
        if (tool->getUiToolId() == toolId)
            return tool.get();
    return nullptr;
}

bool TUConfig::isSameToolSetup(const TUConfig& other) const
{
    if (tTypeTU != other.tTypeTU || uiTUId != other.uiTUId || tTypeTU == 3 ||
        itsToolConfig.size() != other.itsToolConfig.size())
        return false;
    for (std::size_t i = 0; i < itsToolConfig.size(); ++i)
        if (!itsToolConfig[i]->isSameTool(*other.itsToolConfig[i]))
            return false;
    return true;
}

TUConfigCabledTool* TUConfig::getItsTUConfigCabledTool() const
{
    std::int32_t type = tTypeTU;
    if (getTUConfigKind(type) != 1)
        return nullptr;
    return dynamic_cast<TUConfigCabledTool*>(itsTUConfigSpecific.get());
}

TUConfigBT* TUConfig::getItsTUConfigBT() const
{
    std::int32_t type = tTypeTU;
    if (getTUConfigKind(type) != 2)
        return nullptr;
    // A part of another class is not handed out as a battery-tool part.
    return dynamic_cast<TUConfigBT*>(itsTUConfigSpecific.get());
}

TUConfigBT* TUConfig::newItsTUConfigBT()
{
    auto part = std::make_unique<TUConfigBT>();
    TUConfigBT* result = part.get();
    itsTUConfigSpecific = std::move(part);
    return result;
}

TUConfigOpenProtocol* TUConfig::getItsTUConfigOpenProtocol() const
{
    return dynamic_cast<TUConfigOpenProtocol*>(itsTUConfigSpecific.get());
}

TUConfigOpenProtocolForOvik* TUConfig::getItsTUConfigOpenProtocolForOvik() const
{
    return dynamic_cast<TUConfigOpenProtocolForOvik*>(itsTUConfigSpecific.get());
}

TUConfigOpenProtocolForLumaspan* TUConfig::getItsTUConfigOpenProtocolForLumaspan() const
{
    return dynamic_cast<TUConfigOpenProtocolForLumaspan*>(itsTUConfigSpecific.get());
}

TUConfigOpenProtocol* TUConfig::newItsTUConfigOpenProtocol()
{
    auto* part = new TUConfigOpenProtocol();
    itsTUConfigSpecific.reset(part);
    return part;
}

TUConfigOpenProtocolForOvik* TUConfig::newItsTUConfigOpenProtocolForOvik()
{
    auto* part = new TUConfigOpenProtocolForOvik();
    itsTUConfigSpecific.reset(part);
    return part;
}

TUConfigOpenProtocolForLumaspan* TUConfig::newItsTUConfigOpenProtocolForLumaspan()
{
    auto* part = new TUConfigOpenProtocolForLumaspan();
    itsTUConfigSpecific.reset(part);
    return part;
}

void TUConfig::setItsTUConfigSpecific(TUConfigSpecific* part)
{
    if (part != itsTUConfigSpecific.get())
        itsTUConfigSpecific.reset(part);
}

std::size_t TUConfig::getNbCableTools() const
{
    if (!itsTUConfigSpecific)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "getNbCableTools", "itsTUConfigSpecific is NULL!");
        return 0;
    }
    std::int32_t type = tTypeTU;
    return getTUConfigKind(type) == 1 ? itsToolConfig.size() : 0;
}

void TUConfig::deleteItsToolConfig(ToolConfig* tool)
{
    auto it = std::find_if(itsToolConfig.begin(), itsToolConfig.end(),
                           [tool](const std::unique_ptr<ToolConfig>& held) { return held.get() == tool; });
    if (it != itsToolConfig.end())
        itsToolConfig.erase(it);
}

void TUConfig::deleteToolConfig(std::uint32_t toolId)
{
    if (ToolConfig* tool = findToolConfig(toolId))
        deleteItsToolConfig(tool);
}

int TUConfig::getToolIdOfLowestDrivePosition() const
{
    const ToolConfig* lowest = nullptr;
    std::int32_t smallest = INT_MAX;
    for (const auto& tool : itsToolConfig)
        if (tool->getIDrivePosition() < smallest)
        {
            smallest = tool->getIDrivePosition();
            lowest = tool.get();
        }
    return lowest ? static_cast<int>(lowest->getUiToolId()) : -1;
}

bool TUConfig::isWithoutTriggerConfig() const
{
    if (iIdMasterToolForTriggers >= 0)
        return false;
    for (std::uint32_t id = 0; id < itsToolConfig.size(); ++id)
    {
        const ToolConfig* tool = findToolConfig(id);
        if (tool && tool->getTTriggerConfig() != 0)
            return false;
    }
    return true;
}

void TUConfig::applyRunReverseTurnsPreset()
{
    bStoreNonTighteningResults = false;
    for (const auto& tool : itsToolConfig)
        tool->limitRunReverseMaxNumberOfTurns();
}

void TUConfig::applyCurveAndRunReversePreset()
{
    setBCurveEnabled(true);
    tRunReverseMode = 2;
    bStoreNonTighteningResults = false;
    for (const auto& tool : itsToolConfig)
        tool->setRunReverseLowMinAngleAndTorque();
}

TUConfigCabledTool* TUConfig::newItsTUConfigCabledTool()
{
    auto part = std::make_unique<TUConfigCabledTool>();
    TUConfigCabledTool* result = part.get();
    itsTUConfigSpecific = std::move(part);
    return result;
}

bool TUConfig::getBCurveEnabled() const
{
    return itsTUConfigSpecific ? itsTUConfigSpecific->getBCurveEnabled() : true;
}

void TUConfig::setBCurveEnabled(bool v)
{
    if (itsTUConfigSpecific)
        itsTUConfigSpecific->setBCurveEnabled(v);
}

bool TUConfig::getBQuickStopRedundancy() const
{
    const TUConfigCabledTool* part = getItsTUConfigCabledTool();
    return part ? part->getBQuickStopRedundancy() : false;
}

void TUConfig::setBQuickStopRedundancy(bool v)
{
    if (TUConfigCabledTool* part = getItsTUConfigCabledTool())
        part->setBQuickStopRedundancy(v);
}

std::int32_t TUConfig::getEStepMarkersOrder() const
{
    const TUConfigCabledTool* part = getItsTUConfigCabledTool();
    return part ? part->getEStepMarkersOrder() : 0;
}

void TUConfig::setUiCurveOkStack(std::uint32_t v)
{
    uiCurveOkStack = v;
    updateEffectiveCurveStacks();
}

void TUConfig::setUiCurveNokStack(std::uint32_t v)
{
    uiCurveNokStack = v;
    updateEffectiveCurveStacks();
}

void TUConfig::updateEffectiveCurveStacks()
{
    // Without a controller the capacity is unknown: the configured stacks hold.
    const IControllerCharacteristics* service = IControllerCharacteristics::GetInstance();
    const std::uint32_t capacity = service ? static_cast<std::uint32_t>(service->getUiNbMaxCurve()) : 0;
    // Sum and product in 64 bits: large stacks neither wrap nor give more
    // curves than the controller keeps.
    const std::uint64_t sum = std::uint64_t{uiCurveOkStack} + uiCurveNokStack;
    if (capacity == 0 || capacity == sum)
    {
        uiEffectiveCurveOkStack = uiCurveOkStack;
        uiEffectiveCurveNokStack = uiCurveNokStack;
    }
    else if (sum == 0)
    {
        // The odd curve goes to the OK stack.
        uiEffectiveCurveNokStack = capacity / 2;
        uiEffectiveCurveOkStack = capacity - capacity / 2;
    }
    else
    {
        uiEffectiveCurveOkStack = static_cast<std::uint32_t>(std::uint64_t{uiCurveOkStack} * capacity / sum);
        uiEffectiveCurveNokStack = capacity - uiEffectiveCurveOkStack;
    }
}

void TUConfig::serializeAttributes(Serializer& s)
{
    s.writeUInt32(1, "uiTUId", uiTUId);
    s.writeText(2, "sName", sName);
    s.writeText(3, "sComment", sComment);
    s.writeInt32(4, "iIdMasterToolForTriggers", iIdMasterToolForTriggers);
    s.writeBool(5, "bWaitAckResult", bWaitAckResult);
    s.writeUInt32(6, "uiCurveOkStack", uiCurveOkStack);
    s.writeUInt32(7, "uiCurveNokStack", uiCurveNokStack);
    s.writeBool(8, "bStoreNonTighteningResults", bStoreNonTighteningResults);
    s.writeBool(9, "bStoreIdentifierInResult", bStoreIdentifierInResult);
    s.writeBool(10, "bEnableGeoLoc", bEnableGeoLoc);
    s.writeBool(11, "bExecuteIdentifierAction", bExecuteIdentifierAction);
    s.writeBool(12, "bAbortRunningAPWhenAnotherAPRequested", bAbortRunningAPWhenAnotherAPRequested);
    s.writeBool(13, "bCoefficientPerPSet", bCoefficientPerPSet);
    s.writeBool(14, "bRejectReportOnTimeout", bRejectReportOnTimeout);
    s.writeBool(20, "bUnauthorizedTool", bUnauthorizedTool);
    s.writeInt32(15, "tRunReverseMode", tRunReverseMode);
    s.writeInt32(16, "tLockOnReject", tLockOnReject);
    s.writeInt32(17, "tPSetSelectionSource", tPSetSelectionSource);
    s.writeInt32(18, "tRunningMode", tRunningMode);
    s.writeInt32(19, "tTypeTU", tTypeTU);
    s.writeUInt32(21, "uiMaxCurveSamplePoint", uiMaxCurveSamplePoint);
    s.writeBool(22, "bStoreBatchIncrementResults", bStoreBatchIncrementResults);
    s.writeBool(23, "bStopOngoingTightIfOutsideWS", bStopOngoingTightIfOutsideWS);
}

void TUConfig::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> collections;
    for (const auto& entry : itsSocketsCollectionsByPset)
        collections.push_back(entry.second.get());
    s.writeRelationArray("itsSocketsCollectionsByPset", collections);
    std::vector<Serializable*> tools;
    for (const auto& tool : itsToolConfig)
        tools.push_back(tool.get());
    s.writeRelationArray("itsToolConfig", tools);
    s.writeRelation("itsTUConfigSpecific", itsTUConfigSpecific.get());
}

void TUConfig::readEnumeration(Serializer& s, int index, const char* key, std::int32_t count,
                               std::int32_t fallback, const char* defaultName, std::int32_t& target)
{
    if (!readCheckedEnumeration(s, index, key, count, fallback, target, true))
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "unserializeAttributes",
                    "Reading Error param : " << key << " set to default value : " << defaultName);
}

void TUConfig::unserializeAttributes(Serializer& s)
{
    s.readUInt32(1, "uiTUId", uiTUId);
    s.readText(2, "sName", sName);
    s.readText(3, "sComment", sComment);
    s.readInt32(4, "iIdMasterToolForTriggers", iIdMasterToolForTriggers);
    s.readBool(5, "bWaitAckResult", bWaitAckResult);
    s.readUInt32(6, "uiCurveOkStack", uiCurveOkStack);
    s.readUInt32(7, "uiCurveNokStack", uiCurveNokStack);
    updateEffectiveCurveStacks();
    s.readBool(8, "bStoreNonTighteningResults", bStoreNonTighteningResults);
    s.readBool(9, "bStoreIdentifierInResult", bStoreIdentifierInResult);
    s.readBool(10, "bEnableGeoLoc", bEnableGeoLoc);
    s.readBool(11, "bExecuteIdentifierAction", bExecuteIdentifierAction);
    s.readBool(12, "bAbortRunningAPWhenAnotherAPRequested", bAbortRunningAPWhenAnotherAPRequested);
    s.readBool(13, "bCoefficientPerPSet", bCoefficientPerPSet);
    s.readBool(14, "bRejectReportOnTimeout", bRejectReportOnTimeout);
    s.readBool(20, "bUnauthorizedTool", bUnauthorizedTool);
    s.readUInt32(21, "uiMaxCurveSamplePoint", uiMaxCurveSamplePoint);
    // A document without the key means false, whatever the unit held.
    bStoreBatchIncrementResults = false;
    s.readBool(22, "bStoreBatchIncrementResults", bStoreBatchIncrementResults);
    s.readBool(23, "bStopOngoingTightIfOutsideWS", bStopOngoingTightIfOutsideWS);
    readEnumeration(s, 19, "tTypeTU", 11, TYPE_TU_UNDEFINED, "TYPE_TU_UNDEFINED", tTypeTU);
    readEnumeration(s, 15, "tRunReverseMode", 7, Enum_RUN_REVERS_ALTERNATE, "Enum_RUN_REVERS_ALTERNATE",
                    tRunReverseMode);
    readEnumeration(s, 16, "tLockOnReject", 6, LCK_ON_NOK_DISABLED, "LCK_ON_NOK_DISABLED", tLockOnReject);
    readEnumeration(s, 17, "tPSetSelectionSource", 15, SOURCE_HMI, "SOURCE_HMI", tPSetSelectionSource);
    readEnumeration(s, 18, "tRunningMode", 2, Enum_TU_RUNNING_MODE_PSET, "Enum_TU_RUNNING_MODE_PSET",
                    tRunningMode);
}

Serializable* TUConfig::unserializeGetCompositionPointer(const std::string& roleName,
                                                         const std::string& className, int, bool& created)
{
    created = false;
    if (roleName == "itsTUConfigSpecific" && className.find("TUConfigCabledTool") != std::string::npos)
        return newItsTUConfigCabledTool();
    if (roleName == "itsTUConfigSpecific" && className.find("TUConfigBT") != std::string::npos)
        return newItsTUConfigBT();
    if (roleName == "itsTUConfigSpecific" &&
        className.find("TUConfigOpenProtocolForOvik") != std::string::npos)
        return newItsTUConfigOpenProtocolForOvik();
    if (roleName == "itsTUConfigSpecific" &&
        className.find("TUConfigOpenProtocolForLumaspan") != std::string::npos)
        return newItsTUConfigOpenProtocolForLumaspan();
    if (roleName == "itsTUConfigSpecific" && className.find("TUConfigOpenProtocol") != std::string::npos)
        return newItsTUConfigOpenProtocol();
    if (roleName == "itsToolConfig" && className == "ToolConfig")
        return newItsToolConfig();
    if (roleName == "itsSocketsCollectionsByPset" && className == "SocketsCollectionsByPset")
    {
        created = true;
        return new SocketsCollectionsByPset();
    }
    if (roleName == "itsTUConfigSpecific")
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "unserializeGetCompositionPointer",
                    "Cannot unserialize unknown class " << className);
    else
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "unserializeGetCompositionPointer",
                    "Cannot unserialize unknown sCompName" << roleName);
    return nullptr;
}

bool TUConfig::unserializeFillMap(const std::string& roleName, Serializable* object)
{
    auto* collection =
        roleName == "itsSocketsCollectionsByPset" ? dynamic_cast<SocketsCollectionsByPset*>(object) : nullptr;
    if (collection)
    {
        addItsSocketsCollectionsByPset(collection->getUiPsetNb(), collection);
        return true;
    }
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "unserializeFillMap",
                "Cannot unserialize unknown map: " << roleName);
    return false;
}
