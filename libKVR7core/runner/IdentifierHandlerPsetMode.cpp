#include "IdentifierHandlerPsetMode.h"

#include "Directory.h"
#include "File.h"
#include "FileReplacement.h"
#include "IIOCommandAPI.h"
#include "ITUSequencer.h"
#include "MarkUpPSBuffer.h"
#include "OMResourceGuard.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "IdentifierHandlerPsetMode";
const char* const kActions = "itsIdentifierAction";
const char* const kSlots = "itsIdentifiersPsetMode";
} // namespace

IdentifierHandlerPsetMode::IdentifierHandlerPsetMode(const IdentifierHandlerPsetMode& other)
    : Loggable(other), SerializableCompatiblePersistentItem()
{
    *this = other;
}

IdentifierHandlerPsetMode::~IdentifierHandlerPsetMode()
{
    if (tickSource)
        RESET_Subscription();
}

namespace
{
// Ticks of the identifier handlers.
constexpr int kTickSubscription = 2;
} // namespace

bool IdentifierHandlerPsetMode::INIT_Subscription()
{
    ITUSequencer* sequencer = ITUSequencer::getProcessSequencer();
    if (!sequencer)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "INIT_Subscription", "pSequencer is null !");
        return false;
    }
    sequencer->subscribe(this, kTickSubscription);
    tickSource = sequencer;
    return true;
}

bool IdentifierHandlerPsetMode::RESET_Subscription()
{
    ITUSequencer* sequencer = tickSource.exchange(nullptr);
    if (!sequencer)
        sequencer = ITUSequencer::getProcessSequencer();
    if (!sequencer)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "RESET_Subscription", "pSequencer is null !");
        return false;
    }
    sequencer->unsubscribe(this, kTickSubscription);
    // No tick will lower them any more.
    OMResourceGuard<OMProtected> guard(pendingLock);
    for (const auto& keys : pendingResets)
        if (IIOCommandAPI* io = keys->getIOCommandAPI())
            io->setInputEvent(keys->getInputEvent(), static_cast<unsigned>(keys->getTightUnitId()),
                              keys->getSpindleId(), 0, kActionOrigin);
    pendingResets.clear();
    return true;
}

bool IdentifierHandlerPsetMode::executeIdentifierActions(IIOCommandAPI* io, int, int source,
                                                         const std::string& identifier, int toolNumber)
{
    bool answer = false;
    for (const auto& action : itsIdentifierAction)
    {
        if (!action->isMatching(source, toolNumber, identifier))
            continue;
        answer = false;
        if (!io)
            continue;
        const int event = action->getEInputEvent();
        io->setInputEvent(event, static_cast<unsigned>(action->getITightUnitId()), action->getUiSpindleId(),
                          1, kActionOrigin);
        if (tickSource)
        {
            OMResourceGuard<OMProtected> guard(pendingLock);
            pendingResets.push_back(std::make_unique<IAKeys>(event, action->getITightUnitId(),
                                                             action->getUiSpindleId(), io, kResetCountdown));
        }
        else
        {
            // No ticks will come to lower it later.
            io->setInputEvent(event, static_cast<unsigned>(action->getITightUnitId()),
                              action->getUiSpindleId(), 0, kActionOrigin);
        }
        answer = true;
    }
    return answer;
}

void IdentifierHandlerPsetMode::onSequencerTick()
{
    OMResourceGuard<OMProtected> guard(pendingLock);
    for (auto it = pendingResets.begin(); it != pendingResets.end();)
    {
        IAKeys& keys = **it;
        if (keys.getCountdown() >= 1)
        {
            keys.setCountdown(keys.getCountdown() - 1);
            ++it;
            continue;
        }
        if (IIOCommandAPI* io = keys.getIOCommandAPI())
            io->setInputEvent(keys.getInputEvent(), static_cast<unsigned>(keys.getTightUnitId()),
                              keys.getSpindleId(), 0, kActionOrigin);
        it = pendingResets.erase(it);
    }
}

int IdentifierHandlerPsetMode::getNbPendingResets() const
{
    OMResourceGuard<OMProtected> guard(pendingLock);
    return static_cast<int>(pendingResets.size());
}

IdentifierHandlerPsetMode& IdentifierHandlerPsetMode::operator=(const IdentifierHandlerPsetMode& other)
{
    if (this == &other)
        return *this;
    for (int i = 0; i < kNbSlots; ++i)
        itsIdentifiersPsetMode[i] = other.itsIdentifiersPsetMode[i];
    itsIdentifierAction.clear();
    for (const auto& action : other.itsIdentifierAction)
        addItsIdentifierAction(new IdentifierAction(*action));
    return *this;
}

bool IdentifierHandlerPsetMode::operator==(const IdentifierHandlerPsetMode& other) const
{
    for (int i = 0; i < kNbSlots; ++i)
        if (!(itsIdentifiersPsetMode[i] == other.itsIdentifiersPsetMode[i]))
            return false;
    if (itsIdentifierAction.size() != other.itsIdentifierAction.size())
        return false;
    for (const auto& theirs : other.itsIdentifierAction)
    {
        bool found = false;
        for (const auto& ours : itsIdentifierAction)
            found = found || *ours == *theirs;
        if (!found)
            return false;
    }
    return true;
}

IdentifierPsetMode* IdentifierHandlerPsetMode::getItsIdentifiersPsetMode(int index)
{
    return index >= 0 && index < kNbSlots ? &itsIdentifiersPsetMode[index] : nullptr;
}

const IdentifierPsetMode* IdentifierHandlerPsetMode::getItsIdentifiersPsetMode(int index) const
{
    return index >= 0 && index < kNbSlots ? &itsIdentifiersPsetMode[index] : nullptr;
}

std::list<int> IdentifierHandlerPsetMode::checkIdentifierPsetMode(int source, const std::string& identifier,
                                                                  int toolNumber)
{
    std::list<int> matching;
    for (int i = 0; i < kNbSlots; ++i)
        if (itsIdentifiersPsetMode[i].checkIdentifier(source, identifier, i, toolNumber))
            matching.push_back(i);
    return matching;
}

void IdentifierHandlerPsetMode::resetTightCodes()
{
    for (IdentifierPsetMode& slot : itsIdentifiersPsetMode)
        slot.resetTightCode();
}

bool IdentifierHandlerPsetMode::resetTightCodeAtPsetSelection(int index)
{
    IdentifierPsetMode* slot = getItsIdentifiersPsetMode(index);
    if (slot == nullptr)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "resetTightCodeAtPsetSelection",
                    "slot index out of range : " << index);
        return false;
    }
    if (!slot->getBResetAtPsetSelection())
        return false;
    slot->resetTightCode();
    return true;
}

void IdentifierHandlerPsetMode::addItsIdentifierAction(IdentifierAction* action)
{
    if (action != nullptr)
        itsIdentifierAction.emplace_back(action);
}

void IdentifierHandlerPsetMode::removeItsIdentifierAction(IdentifierAction* action)
{
    for (auto& held : itsIdentifierAction)
    {
        if (held.get() != action)
            continue;
        held.release();
        held = std::move(itsIdentifierAction.back());
        itsIdentifierAction.pop_back();
        return;
    }
}

std::vector<IdentifierAction*> IdentifierHandlerPsetMode::getItsIdentifierAction() const
{
    std::vector<IdentifierAction*> actions;
    for (const auto& action : itsIdentifierAction)
        actions.push_back(action.get());
    return actions;
}

void IdentifierHandlerPsetMode::copyConfigurationFrom(const IdentifierHandlerPsetMode& other)
{
    for (int i = 0; i < kNbSlots; ++i)
        itsIdentifiersPsetMode[i].copyConfigurationFrom(other.itsIdentifiersPsetMode[i]);
    for (const auto& action : other.itsIdentifierAction)
        addItsIdentifierAction(new IdentifierAction(*action));
}

void IdentifierHandlerPsetMode::setDefaultValues()
{
    resetTightCodes();
    itsIdentifierAction.clear();
}

void IdentifierHandlerPsetMode::serializeRelations(Serializer& s)
{
    std::vector<Serializable*> actions;
    for (const auto& action : itsIdentifierAction)
        actions.push_back(action.get());
    s.writeRelationArray(kActions, actions);
    std::vector<Serializable*> slots;
    for (IdentifierPsetMode& slot : itsIdentifiersPsetMode)
        slots.push_back(&slot);
    s.writeRelationArray(kSlots, slots);
}

Serializable* IdentifierHandlerPsetMode::unserializeGetCompositionPointer(const std::string& roleName,
                                                                          const std::string& className,
                                                                          int index, bool& created)
{
    created = false;
    if (roleName == kActions && className == "IdentifierAction")
    {
        auto* action = new IdentifierAction();
        addItsIdentifierAction(action);
        return action;
    }
    if (roleName == kSlots && className == "IdentifierPsetMode")
        return getItsIdentifiersPsetMode(index);
    return nullptr;
}

void IdentifierHandlerPsetMode::postUnserialize()
{
    for (int n = 1; n <= kNbSlots; ++n)
    {
        IdentifierPsetMode& slot = itsIdentifiersPsetMode[n - 1];
        ResultMask* first = slot.getFirstResultMask();
        if (slot.isConfigured() && first != nullptr)
            first->setIPositionInResult(n);
    }
}

int IdentifierHandlerPsetMode::storeIntoFile(Directory& folder, const std::string& name,
                                             const std::string& rootName)
{
    MarkUpPSBuffer support(rootName);
    int result = Store(support);
    if (result != 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "storeIntoFile", "serialisation error " << result);
        return result;
    }
    if (replaceFileText(folder, name, support.getBuffer()) != FileReplacement::DONE)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "storeIntoFile", "Error when writing " << name);
        return -4;
    }
    return 0;
}

int IdentifierHandlerPsetMode::loadFromFile(Directory& folder, const std::string& name)
{
    File* file = folder.getItsFile(name);
    if (file == nullptr)
    {
        // Not listed yet: the list is read from the disk again.
        folder.loadFiles();
        file = folder.getItsFile(name);
    }
    if (file == nullptr)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "loadFromFile", "no file " << name);
        return -1;
    }
    std::string text;
    int mode = 0;
    if (!file->open(mode))
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "loadFromFile", "Error when opening " << name);
        return -1;
    }
    const int size = file->getSize();
    if (size > 0)
        text = file->readText(size);
    file->close();

    MarkUpPSBuffer support;
    support.setBuffer(text);
    IdentifierHandlerPsetMode loaded;
    const int result = loaded.Load(support, 0);
    if (result != 0)
    {
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "loadFromFile", "unserialisation error " << result);
        return result;
    }
    for (int i = 0; i < kNbSlots; ++i)
        loaded.itsIdentifiersPsetMode[i].setTightCode(itsIdentifiersPsetMode[i].getTightCode());
    *this = loaded;
    return 0;
}
