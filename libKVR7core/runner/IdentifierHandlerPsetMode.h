#pragma once

#include "APListeners.h"
#include "IdentifierAction.h"
#include "IdentifierForKVR7.h"
#include "OMProtected.h"
#include "SerializableCompatiblePersistentItem.h"

class Directory;
class IIOCommandAPI;
class ITUSequencer;

#include <atomic>
#include <list>
#include <memory>
#include <string>
#include <vector>

// The identifier configuration of a tightening unit in PSet mode: ten
// identifier slots, whose matches cut the tight codes 1 to 10, and the
// identifier actions. Slots and actions are used from the runner's thread,
// which serialises its own access to them. An input event raised by an
// action is lowered again a few ticks of the sequencer later (the ticks come
// on the sequencer's thread; the pending resets have their own lock), or at
// once when the handler hears no ticks.
class IdentifierHandlerPsetMode : public SerializableCompatiblePersistentItem, public ListenerOnSequencerTick
{
public:
    static const int kNbSlots = 10;
    // Ticks a raised input event waits before it is lowered, after the first.
    static constexpr int kResetCountdown = 4;
    // The origin code of the input events that the actions raise and lower.
    static constexpr int kActionOrigin = 8;

    // An input event raised by an action, to be lowered when its countdown is over.
    class IAKeys
    {
    public:
        IAKeys(int inputEvent, int tightUnitId, unsigned spindleId, IIOCommandAPI* io, int countdown)
            : iInputEvent(inputEvent), iTightUnitId(tightUnitId), uiSpindleId(spindleId),
              iCountdown(countdown), itsIIOCommandAPI(io)
        {
        }
        virtual ~IAKeys() { forgetIOCommandAPI(); }
        int getInputEvent() const { return iInputEvent; }
        int getTightUnitId() const { return iTightUnitId; }
        unsigned getSpindleId() const { return uiSpindleId; }
        int getCountdown() const { return iCountdown; }
        void setCountdown(int countdown) { iCountdown = countdown; }
        IIOCommandAPI* getIOCommandAPI() const { return itsIIOCommandAPI; }
        void forgetIOCommandAPI() { itsIIOCommandAPI = nullptr; }

    private:
        int iInputEvent;
        int iTightUnitId;
        unsigned uiSpindleId;
        int iCountdown;
        IIOCommandAPI* itsIIOCommandAPI;
    };

    IdentifierHandlerPsetMode() = default;
    // The configuration only: no pending resets, no subscription.
    IdentifierHandlerPsetMode(const IdentifierHandlerPsetMode& other);
    IdentifierHandlerPsetMode& operator=(const IdentifierHandlerPsetMode& other);
    ~IdentifierHandlerPsetMode() override;

    // Subscribes to the ticks of the process-wide sequencer; false without one.
    bool INIT_Subscription();
    bool RESET_Subscription();
    // Raises the input event of every action that matches; true when one
    // matched and io was given. The unit number is not used.
    bool executeIdentifierActions(IIOCommandAPI* io, int tightUnitId, int source,
                                  const std::string& identifier, int toolNumber);
    int getNbPendingResets() const;

    // ListenerOnSequencerTick
    void onSequencerStarted() override {}
    void onSequencerTick() override;
    void onSequencerStopped() override {}
    void onSequencerReset() override {}

    // Slots equal index by index; the same actions in any order.
    bool operator==(const IdentifierHandlerPsetMode& other) const;
    bool operator!=(const IdentifierHandlerPsetMode& other) const { return !(*this == other); }

    std::string getName() const { return "IdentifierHandlerPsetMode"; }

    // The slot of index 0..9, else null.
    IdentifierPsetMode* getItsIdentifiersPsetMode(int index);
    const IdentifierPsetMode* getItsIdentifiersPsetMode(int index) const;
    // The indexes of the slots that matched, each having filled its tight code.
    std::list<int> checkIdentifierPsetMode(int source, const std::string& identifier, int toolNumber);
    void resetTightCodes();
    // Resets the code of that slot when it is flagged so; false otherwise
    // (also for an index outside 0..9, which is logged).
    bool resetTightCodeAtPsetSelection(int index);

    // Takes ownership.
    void addItsIdentifierAction(IdentifierAction* action);
    // Takes it out without deleting it; the last action moves into its place.
    void removeItsIdentifierAction(IdentifierAction* action);
    void clearItsIdentifierAction() { itsIdentifierAction.clear(); }
    std::vector<IdentifierAction*> getItsIdentifierAction() const;

    // The configuration of a freshly built handler from another: no tight codes.
    void copyConfigurationFrom(const IdentifierHandlerPsetMode& other);

    // Writes the handler as the file of that name in the folder, under the
    // mark-up root given, replacing the former content only once the whole
    // text is written. 0, or the store's negative code (-4 when the file
    // cannot be replaced).
    int storeIntoFile(Directory& folder, const std::string& name, const std::string& rootName);
    // Reads the handler from that file into a handler of its own and takes its
    // configuration over only when the whole file was read; the tight codes in
    // use stay. 0, or a negative code with this handler unchanged.
    int loadFromFile(Directory& folder, const std::string& name);

    std::string getClassName() const override { return "IdentifierHandlerPsetMode"; }
    // The tight codes and the actions go; the slots' configuration stays.
    void resetAttributes() override { setDefaultValues(); }
    void setDefaultValues();
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    // The first result mask of each configured slot n (1..10) gets the position n.
    void postUnserialize() override;

private:
    mutable OMProtected pendingLock;
    std::list<std::unique_ptr<IAKeys>> pendingResets;
    // The sequencer whose ticks this handler hears, or null.
    std::atomic<ITUSequencer*> tickSource{nullptr};
    std::vector<std::unique_ptr<IdentifierAction>> itsIdentifierAction;
    IdentifierPsetMode itsIdentifiersPsetMode[kNbSlots];
};
