/*
 * Declares the common base of the start conditions and three simple kinds, by identifier, input
 * event and process number. The base answers every evaluate call with false, and each simple kind
 * overrides the one it reacts to, so a caller can offer an event to a condition without knowing
 * its kind. The usual order is setAssemblyProcess and setUiIdAP, forceStart, one or more evaluate
 * calls, then reset. Copies are made by default construction followed by assignment, so they begin
 * idle and without links.
 */
#pragma once

#include "ExtendedIdentifier.h"
#include "Mask.h"
#include "OMProtected.h"
#include "SerializableCompatiblePersistentItem.h"
#include "TightCode.h"

#include <cstdint>
#include <list>
#include <string>

// Forward declarations are enough here because only pointers to these classes are used;
// StartConditionCplx itself derives from what is declared below or is merely named as a parent.
class AssemblyProcess;
class IIOCommandAPI;
class StartConditionCplx;

// What starts an assembly process: idle (0), armed by forceStart (1), then
// fulfilled (2) by a matching identifier, input event or process number;
// reset makes it idle again. The lock guards the state; it is re-entrant. A
// condition owns what it composes; the link to its process is not owned.
class StartCondition : public SerializableCompatiblePersistentItem
{
public:
    // The way round is idle, armed, fulfilled and back to idle. forceStart does not lead out of
    // fulfilled, and the evaluate methods accept only in armed.
    enum
    {
        STATE_IDLE = 0,
        STATE_ARMED = 1,
        STATE_FULFILLED = 2
    };

    ~StartCondition() override;

    // 1 AND forced, 2 AND free, 3 OR, 4 identifier, 5 input event, 6 number.
    int32_t getType() const { return tClassType; }
    int32_t getITightUnit() const { return iTightUnit; }
    // A plain field, stored and compared with the definition; setTightUnitId is a different call,
    // which input event conditions use to set the origin they expect.
    void setITightUnit(int32_t v) { iTightUnit = v; }
    std::string getSComment() const { return sComment; }
    void setSComment(const std::string& v) { sComment = v; }
    std::string getSDescription() const { return sDescription; }
    void setSDescription(const std::string& v) { sDescription = v; }
    uint32_t getUiIdAP() const { return uiIdAP; }
    AssemblyProcess* getItsAssemblyProcess() const { return itsAssemblyProcess; }
    StartCondition* getItsFirstChild() const { return itsFirstChild; }
    // The link setters change one pointer on this object and nothing on the other side. Whoever
    // moves a child has to update the neighbours and the group's ends as well.
    void setItsFirstChild(StartCondition* p) { itsFirstChild = p; }
    StartCondition* getItsLastChild() const { return itsLastChild; }
    void setItsLastChild(StartCondition* p) { itsLastChild = p; }
    StartCondition* getItsNextSibling() const { return itsNextSibling; }
    void setItsNextSibling(StartCondition* p) { itsNextSibling = p; }
    StartConditionCplx* getItsParent() const { return itsParent; }
    void setItsParent(StartConditionCplx* p) { itsParent = p; }
    StartCondition* getItsPreviousSibling() const { return itsPreviousSibling; }
    void setItsPreviousSibling(StartCondition* p) { itsPreviousSibling = p; }
    bool isFullFilled() const { return iState == STATE_FULFILLED; }
    int getState() const { return iState; }
    // Goes through the virtual comparison, so the concrete kind decides; comparing with null gives
    // true.
    bool operator!=(const StartCondition* other) const { return !(*this == other); }
    // The common part only: never the state, the process, the chain or the kind.
    StartCondition& operator=(const StartCondition& other);
    // Leaves the process (whose pointer is cleared) and clears the chain links.
    void cleanUpRelations();

    // The parameters positionOne and checkOnly are left untouched by this default, so a caller
    // should give positionOne a value first.
    virtual bool evaluateIdentifier(const int& source, const std::string& identifier, int toolNumber,
                                    bool& positionOne, bool checkOnly)
    {
        return false;
    }
    virtual bool evaluateInputEvent(const int& inputEvent, unsigned spindleOrTUId) { return false; }
    virtual bool evaluateNumber(const int& source, unsigned apNumber) { return false; }
    virtual bool reset();
    virtual bool forceStart();
    // On false the source is not written, so it may be used only after true.
    virtual bool isStartByNumber(int& source) { return false; }
    // Sets this side of the link only; the process is not told. setUiIdAP is separate, and
    // matching by number depends on it and not on this pointer.
    virtual void setAssemblyProcess(AssemblyProcess* process) { itsAssemblyProcess = process; }
    virtual void setUiIdAP(unsigned id) { uiIdAP = id; }
    // Does not take the lock itself; the evaluate methods shown with it call it while holding the
    // lock. Overrides have to set the state too.
    virtual void setFullFilled() { iState = STATE_FULFILLED; }
    virtual void setTightUnitId(int id) {}
    // clone copies the definition and createNew gives a default object of the same kind. Both
    // allocate with new, and the caller takes ownership.
    virtual StartCondition* clone() const = 0;
    virtual StartCondition* createNew() const = 0;
    virtual int getNbOfChildren() const { return 0; }
    // The base has no codes and gives an empty list; the pointers in a non-empty list remain the
    // property of the condition.
    virtual std::list<TightCode*> getTightCodes() { return {}; }
    virtual bool operator==(const StartCondition* other) const;
    // A condition without children has nothing to flatten, so it ignores the target and gives an
    // ordinary copy. The caller adds that copy to its group; it is not added here.
    virtual StartCondition* cloneFlattened(StartConditionCplx* target) const { return clone(); }
    virtual void setDefaultValues() = 0;

    void resetAttributes() override { setDefaultValues(); }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

protected:
    explicit StartCondition(int32_t type) : tClassType(type) {}
    // Deleted so that no copy takes over links, state or lock. Subclasses call their default
    // constructor and then assign.
    StartCondition(const StartCondition&) = delete;
    bool isEqualBase(const StartCondition& other) const;

    // Mutable so that const methods can lock as well.
    mutable OMProtected itsLock;
    int32_t iTightUnit = -1;
    int32_t iState = STATE_IDLE;
    std::string sComment;
    std::string sDescription;
    // Zero means that no number has been given, and StartByNumber never matches it.
    uint32_t uiIdAP = 0;
    AssemblyProcess* itsAssemblyProcess = nullptr;
    StartCondition* itsFirstChild = nullptr;
    StartCondition* itsLastChild = nullptr;
    StartCondition* itsNextSibling = nullptr;
    StartConditionCplx* itsParent = nullptr;
    StartCondition* itsPreviousSibling = nullptr;
    // Set by the constructor and not touched by assignment, so an object keeps its kind for life.
    int32_t tClassType;
};

class StartConditionSimple : public StartCondition
{
protected:
    // Adds no behaviour; it separates the kinds without children from the groups in the type
    // system.
    explicit StartConditionSimple(int32_t type) : StartCondition(type) {}
};

// Fulfilled by a received identifier that matches its definition; can cut
// parts of the identifier into tight codes for its process.
class StartByIdent : public StartConditionSimple
{
public:
    StartByIdent();
    StartByIdent(const StartByIdent& other);
    ~StartByIdent() override;
    StartByIdent& operator=(const StartByIdent& other);

    bool evaluateIdentifier(const int& source, const std::string& identifier, int toolNumber,
                            bool& positionOne, bool checkOnly) override;
    // Replaces the base version entirely, since the tight codes here and in the process have to go
    // within the same lock.
    bool reset() override;
    void setFullFilled() override;
    StartCondition* clone() const override { return new StartByIdent(*this); }
    StartCondition* createNew() const override { return new StartByIdent(); }
    std::list<TightCode*> getTightCodes() override;
    bool operator==(const StartCondition* other) const override;
    // Assigning a fresh object empties both lists and sets the common part back, uiIdAP to 0
    // included, but keeps the state and the link to the process.
    void setDefaultValues() override { *this = StartByIdent(); }
    std::string getClassName() const override { return "StartByIdent"; }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    // Has to run after attributes and relations have been read, because it decides by bAddToResult
    // and by whether the list is still empty.
    void postUnserialize() override;

    bool getBAddToResult() const { return bAddToResult; }
    void setBAddToResult(bool v) { bAddToResult = v; }
    uint32_t getUiPositionInResult() const { return uiPositionInResult; }
    // With masks in the list this value is replaced on writing by the position of the first mask.
    void setUiPositionInResult(uint32_t v) { uiPositionInResult = v; }
    // Points to the single stored form, which evaluation does not use. Writing replaces its
    // content from the list, so lasting changes belong in the list entries.
    Mask* getItsResultMask() { return &itsResultMask; }
    ExtendedIdentifier* getItsExtendedIdentifier() { return &itsExtendedIdentifier; }
    const std::list<ResultMask*>& getItsResultMaskList() const { return itsResultMaskList; }
    // Read access to the owned codes; the reference follows later changes, unlike the copy from
    // getTightCodes.
    const std::list<TightCode*>& getItsTightCode() const { return itsTightCode; }
    ResultMask* newItsResultMaskList();
    // Only an entry of the list is deleted.
    void deleteItsResultMaskList(ResultMask* mask);
    TightCode* newItsTightCode();
    void deleteItsTightCode(TightCode* code);
    int32_t getESource() const { return itsExtendedIdentifier.getESource(); }
    // The number is cast to the enumeration without a range check at this point. This and the
    // accessors below forward to the extended identifier, which holds the values.
    void setESource(int32_t v) { itsExtendedIdentifier.setESource(static_cast<IDENT_SOURCE>(v)); }
    bool getBAcceptAny() const { return itsExtendedIdentifier.getBAcceptAny(); }
    void setBAcceptAny(bool v) { itsExtendedIdentifier.setBAcceptAny(v); }
    uint32_t getUiLength() const { return itsExtendedIdentifier.getUiLength(); }
    void setUiLength(uint32_t v) { itsExtendedIdentifier.setUiLength(v); }
    std::string getSName() const { return itsExtendedIdentifier.getSName(); }
    void setSName(const std::string& v) { itsExtendedIdentifier.setSName(v); }
    std::string getSToolList() const { return itsExtendedIdentifier.getSToolList(); }
    void setSToolList(const std::string& v) { itsExtendedIdentifier.setSToolList(v); }
    Mask* getItsMask() { return itsExtendedIdentifier.getItsMask(); }

private:
    // Expects the lock to be held and positionOne to be cleared by the caller.
    void addToResult(const std::string& identifier, bool& positionOne);
    void deleteTightCodes();
    void deleteResultMasks();
    // The two stored forms of the result mask agree before writing.
    void syncSingleMask();

    bool bAddToResult = false;
    std::list<ResultMask*> itsResultMaskList;
    // Results of the last match, not part of the definition: they are left out when the relations
    // are written and are deleted by reset.
    std::list<TightCode*> itsTightCode;
    uint32_t uiPositionInResult = 0;
    // Kept beside the list for data that knows a single result mask; postUnserialize turns it into
    // a list entry when needed.
    Mask itsResultMask;
    ExtendedIdentifier itsExtendedIdentifier;
};

// Fulfilled by a logical input event, from a given spindle or unit when the
// event has a scope; then pulses its trigger outputs.
class StartByInputEvent : public StartConditionSimple
{
public:
    // One output pulsed when the condition is fulfilled.
    class TriggerOutput : public SerializableCompatiblePersistentItem
    {
    public:
        TriggerOutput() = default;
        // The fields get their initial values before the assignment, which copies the three of
        // them.
        TriggerOutput(const TriggerOutput& other) : TriggerOutput() { *this = other; }
        TriggerOutput& operator=(const TriggerOutput& other);
        bool operator!=(const TriggerOutput& other) const { return !(*this == other); }
        bool operator==(const TriggerOutput& other) const;

        std::string getClassName() const override { return "TriggerOutput"; }
        void resetAttributes() override { *this = TriggerOutput(); }
        void serializeAttributes(Serializer& serializer) override;
        void unserializeAttributes(Serializer& serializer) override;

        int32_t getEOutputEvent() const { return eOutputEvent; }
        void setEOutputEvent(int32_t v) { eOutputEvent = v; }
        uint32_t getUiSpindleId() const { return uiSpindleId; }
        void setUiSpindleId(uint32_t v) { uiSpindleId = v; }
        uint32_t getUiTightUnitId() const { return uiTightUnitId; }
        void setUiTightUnitId(uint32_t v) { uiTightUnitId = v; }

        // A new output and one read without the key agree on the external
        // process output.
        static const int32_t kDefaultOutputEvent = 134;

    private:
        int32_t eOutputEvent = kDefaultOutputEvent;
        uint32_t uiSpindleId = 0;
        uint32_t uiTightUnitId = 0;
    };

    StartByInputEvent();
    StartByInputEvent(const StartByInputEvent& other);
    ~StartByInputEvent() override;
    StartByInputEvent& operator=(const StartByInputEvent& other);

    bool evaluateInputEvent(const int& inputEvent, unsigned spindleOrTUId) override;
    // Stores the id only for events tied to a unit or spindle, and 0 for controller events.
    void setTightUnitId(int id) override;
    StartCondition* clone() const override { return new StartByInputEvent(*this); }
    StartCondition* createNew() const override { return new StartByInputEvent(); }
    bool operator==(const StartCondition* other) const override;
    void setDefaultValues() override { *this = StartByInputEvent(); }
    std::string getClassName() const override { return "StartByInputEvent"; }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    int32_t getEInputEvent() const { return eInputEvent; }
    void setEInputEvent(int32_t v) { eInputEvent = v; }
    uint32_t getUiSpindleOrTUId() const { return uiSpindleOrTUId; }
    void setUiSpindleOrTUId(uint32_t v) { uiSpindleOrTUId = v; }
    IIOCommandAPI* getItsIIOCommandAPI() const { return itsIIOCommandAPI; }
    // The pointer is not owned, and the next accepted event replaces it with the current instance.
    void setItsIIOCommandAPI(IIOCommandAPI* p) { itsIIOCommandAPI = p; }
    // Owned from then on; null is ignored.
    void addItsTriggerOutput(TriggerOutput* output);
    // Only a listed output is deleted.
    void removeItsTriggerOutput(TriggerOutput* output);
    const std::list<TriggerOutput*>& getItsTriggerOutput() const { return itsTriggerOutput; }

private:
    void deleteTriggerOutputs();

    // The same number is the fallback on reading, so a new condition and one with an unreadable
    // event agree.
    int32_t eInputEvent = 85;
    // Holds a unit or a spindle number, depending on the scope of eInputEvent; it is ignored for
    // controller events.
    uint32_t uiSpindleOrTUId = 0;
    IIOCommandAPI* itsIIOCommandAPI = nullptr;
    std::list<TriggerOutput*> itsTriggerOutput;
};

// Fulfilled when the number of its process is selected from its source.
class StartByNumber : public StartConditionSimple
{
public:
    StartByNumber() : StartConditionSimple(6) {}
    // The type number 6 comes from the default constructor, as assignment does not carry it over.
    StartByNumber(const StartByNumber& other) : StartByNumber() { *this = other; }
    StartByNumber& operator=(const StartByNumber& other);

    bool evaluateNumber(const int& source, unsigned apNumber) override;
    // Lets a caller ask for the source without a cast; this is the one simple kind that answers
    // true.
    bool isStartByNumber(int& source) override
    {
        source = eSource;
        return true;
    }
    StartCondition* clone() const override { return new StartByNumber(*this); }
    StartCondition* createNew() const override { return new StartByNumber(); }
    bool operator==(const StartCondition* other) const override;
    void setDefaultValues() override { *this = StartByNumber(); }
    std::string getClassName() const override { return "StartByNumber"; }
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

    int32_t getESource() const { return eSource; }
    void setESource(int32_t v) { eSource = v; }

private:
    // Compared for equality with the source passed to evaluateNumber.
    int32_t eSource = 0;
};
