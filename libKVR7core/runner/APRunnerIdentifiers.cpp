#include "APRunner.h"

#include "AssemblyOperation.h"
#include "AssemblyProcess.h"
#include "IPsetSelector.h"
#include "ITUSequencer.h"
#include "OMResourceGuard.h"

namespace
{
constexpr int kNbSlots = 10;
constexpr int kStatusPsetModeStart = 0;
constexpr int kStatusAPModeStart = 1;
constexpr int kStatusIdentifierApplied = 3;
constexpr int kStatusReset = 4;

bool isSet(const TightCode* code)
{
    return code != nullptr && !code->getSCode().empty();
}

std::list<int> slotIndexes()
{
    std::list<int> all;
    for (int i = 0; i < kNbSlots; ++i)
        all.push_back(i);
    return all;
}
} // namespace

// The slots are guarded by the process lock: updateTightCodes changes them on
// its caller's thread.

IdentifierInfo::TightCodeMap APRunner::collectTightCodes()
{
    IdentifierInfo::TightCodeMap codes;
    OMResourceGuard<OMProtected> guard(getProcessLock());
    for (int i = 0; i < kNbSlots; ++i)
    {
        const TightCode* code = itsAssemblyProcess
                                    ? itsAssemblyProcess->getItsTightCode(static_cast<unsigned>(i))
                                    : &identifierHandler.getItsIdentifiersPsetMode(i)->getTightCode();
        if (isSet(code))
            codes[static_cast<unsigned>(i)] = *code;
    }
    return codes;
}

void APRunner::publishIdentifierConfiguration()
{
    IdentifierHandlerPsetMode configuration;
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        if (itsAssemblyProcess)
            for (int i = 0; i < kNbSlots; ++i)
            {
                const TightCode* code = itsAssemblyProcess->getItsTightCode(static_cast<unsigned>(i));
                if (isSet(code))
                    configuration.getItsIdentifiersPsetMode(i)->setTightCode(*code);
            }
    }
    identifierConfiguration.forEachListener(
        [&](ListenerOnIdentifierConfiguration* listener)
        { listener->onIdentifierConfiguration(tuNumber, &configuration, this); });
}

void APRunner::giveSequencerIdentifiers()
{
    if (ITUSequencer* sequencer = itsSequencer)
        sequencer->setIdentifierConfiguration(&identifierHandler, this);
}

void APRunner::startIdentifiers()
{
    IdentifierHandlerPsetMode run;
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        if (!itsAssemblyProcess)
            return;
        for (int i = 0; i < kNbSlots; ++i)
        {
            const unsigned index = static_cast<unsigned>(i);
            const TightCode* own = itsAssemblyProcess->getItsTightCode(index);
            if (isSet(own))
            {
                run.getItsIdentifiersPsetMode(i)->setTightCode(*own);
                continue;
            }
            const TightCode& slot = identifierHandler.getItsIdentifiersPsetMode(i)->getTightCode();
            const TightCode taken = isSet(&slot) ? slot : TightCode();
            itsAssemblyProcess->setItsTightCode(index, taken);
            run.getItsIdentifiersPsetMode(i)->setTightCode(taken);
        }
    }
    OMResourceGuard<OMProtected> publisher(identifierConfiguration.getLock());
    int status = kStatusPsetModeStart;
    if (runningMode == Enum_TU_RUNNING_MODE_AP)
    {
        identifierConfiguration.forEachListener([&](ListenerOnIdentifierConfiguration* listener)
                                                { listener->onIdentifierHandlerUpdated(tuNumber, &run); });
        status = kStatusAPModeStart;
    }
    identifierConfiguration.forEachListener([&](ListenerOnIdentifierConfiguration* listener)
                                            { listener->onAPIdentifierConfiguration(tuNumber, &run, this); });
    publishIdentifierConfiguration();
    identifierFacade.sendIdentifierInfo(tuNumber, collectTightCodes(), slotIndexes(), status, -1);
}

void APRunner::resetIdentifiers(bool releaseSelector)
{
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        identifierHandler.resetTightCodes();
        if (itsAssemblyProcess)
            itsAssemblyProcess->resetTightCodes();
    }
    OMResourceGuard<OMProtected> publisher(identifierConfiguration.getLock());
    giveSequencerIdentifiers();
    if (itsPsetSelector && releaseSelector)
        itsPsetSelector->releaseTU(tuNumber);
    std::list<int> slotNumbers;
    for (int i = 1; i <= kNbSlots; ++i)
        slotNumbers.push_back(i);
    identifierConfiguration.forEachListener(
        [&](ListenerOnIdentifierConfiguration* listener)
        { listener->onIdentifiersReset(tuNumber, slotNumbers, this, true); });
    publishIdentifierConfiguration();
    identifierFacade.sendIdentifierInfo(tuNumber, IdentifierInfo::TightCodeMap(), slotIndexes(), kStatusReset,
                                        -1);
}

void APRunner::resetIdentifiersAtPsetSelection()
{
    std::list<int> slotNumbers;
    std::list<int> indexes;
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        for (int i = 0; i < kNbSlots; ++i)
        {
            if (!identifierHandler.resetTightCodeAtPsetSelection(i))
                continue;
            if (itsAssemblyProcess)
                itsAssemblyProcess->setItsTightCode(
                    static_cast<unsigned>(i), identifierHandler.getItsIdentifiersPsetMode(i)->getTightCode());
            slotNumbers.push_back(i + 1);
            indexes.push_back(i);
        }
    }
    if (indexes.empty())
        return;
    OMResourceGuard<OMProtected> publisher(identifierConfiguration.getLock());
    giveSequencerIdentifiers();
    identifierConfiguration.forEachListener(
        [&](ListenerOnIdentifierConfiguration* listener)
        { listener->onIdentifiersReset(tuNumber, slotNumbers, this, false); });
    publishIdentifierConfiguration();
    identifierFacade.sendIdentifierInfo(tuNumber, collectTightCodes(), indexes, kStatusReset, -1);
}

template <class Fill>
void APRunner::publishIdentifierApplied(Fill fillReceived, const std::list<int>& indexes, int id)
{
    identifierConfiguration.forEachListener(
        [&](ListenerOnIdentifierConfiguration* listener)
        { listener->onIdentifierHandlerUpdated(tuNumber, &identifierHandler); });
    // The configuration with only this identifier's tight codes.
    IdentifierHandlerPsetMode received;
    fillReceived(received);
    identifierConfiguration.forEachListener([&](ListenerOnIdentifierConfiguration* listener)
                                            { listener->onIdentifierReceived(tuNumber, &received, this); });
    publishIdentifierConfiguration();
    identifierFacade.sendIdentifierInfo(tuNumber, collectTightCodes(), indexes, kStatusIdentifierApplied, id);
}

bool APRunner::processIdentifier(int source, const std::string& identifier, int toolNumber, int id)
{
    bool result = false;
    if (identifierHandlingFlag)
    {
        std::list<int> matching;
        {
            OMResourceGuard<OMProtected> guard(getProcessLock());
            matching = identifierHandler.checkIdentifierPsetMode(source, identifier, toolNumber);
            if (itsAssemblyProcess)
                for (int i : matching)
                    itsAssemblyProcess->setItsTightCode(
                        static_cast<unsigned>(i),
                        identifierHandler.getItsIdentifiersPsetMode(i)->getTightCode());
        }
        if (!matching.empty())
        {
            OMResourceGuard<OMProtected> publisher(identifierConfiguration.getLock());
            giveSequencerIdentifiers();
            publishIdentifierApplied(
                [&](IdentifierHandlerPsetMode& received)
                {
                    {
                        OMResourceGuard<OMProtected> guard(getProcessLock());
                        received.copyConfigurationFrom(identifierHandler);
                    }
                    received.checkIdentifierPsetMode(source, identifier, toolNumber);
                },
                matching, id);
            result = true;
        }
    }
    if (identifierActionsFlag)
        result = executeIdentifierActions(source, identifier, toolNumber) || result;
    return result;
}

bool APRunner::processIdentifierForIndex(int source, const std::string& identifier, int index, int toolNumber,
                                         int id)
{
    bool result = false;
    if (identifierHandlingFlag)
    {
        OMResourceGuard<OMProtected> guard(getProcessLock());
        if (IdentifierPsetMode* slot = identifierHandler.getItsIdentifiersPsetMode(index))
            result = slot->checkIdentifier(source, identifier, index, toolNumber);
    }
    if (result)
    {
        {
            OMResourceGuard<OMProtected> guard(getProcessLock());
            if (itsAssemblyProcess)
            {
                itsAssemblyProcess->setItsTightCode(
                    static_cast<unsigned>(index),
                    identifierHandler.getItsIdentifiersPsetMode(index)->getTightCode());
                giveSequencerIdentifiers();
            }
        }
        OMResourceGuard<OMProtected> publisher(identifierConfiguration.getLock());
        publishIdentifierApplied(
            [&](IdentifierHandlerPsetMode& received)
            {
                {
                    OMResourceGuard<OMProtected> guard(getProcessLock());
                    received = identifierHandler;
                }
                received.resetTightCodes();
                received.getItsIdentifiersPsetMode(index)->checkIdentifier(source, identifier, index,
                                                                           toolNumber);
            },
            std::list<int>{index}, id);
    }
    if (identifierActionsFlag)
        result = executeIdentifierActions(source, identifier, toolNumber) || result;
    return result;
}

IdentifierHandlerPsetMode* APRunner::updateTightCodes(const std::list<TightCode>& codes)
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    if (!itsAssemblyProcess)
        return nullptr;
    auto* updated = new IdentifierHandlerPsetMode();
    for (const TightCode& code : codes)
    {
        const unsigned number = code.getUiTightCodeNbr();
        if (number < 1 || number > static_cast<unsigned>(kNbSlots))
            continue;
        const int i = static_cast<int>(number) - 1;
        itsAssemblyProcess->setItsTightCode(number - 1, code);
        identifierHandler.getItsIdentifiersPsetMode(i)->setTightCode(code);
        updated->getItsIdentifiersPsetMode(i)->setTightCode(code);
    }
    return updated;
}

void APRunner::sendInitialIdentifierInfo(ListenerForIdentifier* listener)
{
    identifierFacade.sendInitialIdentifierInfo(listener, tuNumber, collectTightCodes());
}

bool APRunner::executeIdentifierActions(int& source, const std::string& identifier, int toolNumber)
{
    OMResourceGuard<OMProtected> guard(getProcessLock());
    return identifierHandler.executeIdentifierActions(itsIIOCommandAPI, tuNumber, source, identifier,
                                                      toolNumber);
}

void APRunner::identifierReceivedByTool()
{
    OMResourceGuard<OMProtected> publisher(identifierConfiguration.getLock());
    identifierFacade.ackIdentifierReceivedByTool();
}

void APRunner::expectToolAck()
{
    identifierFacade.expectToolAck();
}
