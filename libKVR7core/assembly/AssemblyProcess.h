#pragma once

#include "SerializableCompatiblePersistentItem.h"
#include "SocketsCollection.h"
#include "TightCode.h"
#include "UniqueIdentifier.h"

#include <cstdint>
#include <map>
#include <string>

class AssemblyOperation;
class PostCondition;
class StartCondition;

// One assembly process: a start condition, a tree of operations and a post
// condition, all owned, with ten tight codes and an identity. Every operation
// of the tree carries the process number and the tight codes; the start
// condition links back to the process. The runner serialises access.
class AssemblyProcess : public SerializableCompatiblePersistentItem
{
public:
    AssemblyProcess();
    // Carries the source's identifier; the date stays 0.
    AssemblyProcess(const AssemblyProcess& other);
    ~AssemblyProcess() override;
    // The date is not copied.
    AssemblyProcess& operator=(const AssemblyProcess& other);
    bool operator==(const AssemblyProcess& other) const;
    bool operator!=(const AssemblyProcess& other) const { return !(*this == other); }
    // operator== without the identifiers.
    bool isSameContent(const AssemblyProcess& other) const;

    uint32_t getUiId() const { return uiId; }
    void setUiId(uint32_t v) { uiId = v; }
    std::string getSName() const { return sName; }
    void setSName(const std::string& v) { sName = v; }
    std::string getSComment() const { return sComment; }
    void setSComment(const std::string& v) { sComment = v; }
    int32_t getUiDateTime() const { return static_cast<int32_t>(uiDateTime); }
    void setUiDateTime(int32_t v) { uiDateTime = static_cast<uint32_t>(v); }

    AssemblyOperation* getItsAssemblyOperation() const { return itsAssemblyOperation; }
    // Takes the tree over and hands it the number and the tight codes; a tree
    // held before is ended (unless it is the same one).
    void setItsAssemblyOperation(AssemblyOperation* root);
    PostCondition* getItsPostCondition() const { return itsPostCondition; }
    // Takes the condition over; one held before is deleted (unless it is the same one).
    void setItsPostCondition(PostCondition* condition);
    StartCondition* getItsStartCondition() const { return itsStartCondition; }
    // The condition leaves its previous process and links back to this one;
    // the condition held before is deleted (unless it is the same one).
    void setItsStartCondition(StartCondition* condition);
    TightCode* getItsTightCode(unsigned index);
    bool setItsTightCode(unsigned index, const TightCode& code);
    void resetTightCodes();
    UniqueIdentifier* getItsUniqueIdentifier() { return &itsUniqueIdentifier; }
    void setItsUniqueIdentifier(const UniqueIdentifier& id) { itsUniqueIdentifier = id; }

    bool isConfigurationValid();
    bool notifyInputEvent(const int& inputEvent, const int& scope, int spindleOrTUId, bool state);
    void convertMulti2MonoSockets();
    void setTightUnitId(int tightUnitId);
    std::map<int, SocketsCollection> getSocketsCollections();
    std::string toString() const;

    std::string getClassName() const override { return "AssemblyProcess"; }
    void setDefaultValues();
    void resetAttributes() override { setDefaultValues(); }
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    void postUnserialize() override;

private:
    // A start condition being deleted leaves its process.
    friend class StartCondition;

    struct NoIdentity
    {
    };
    explicit AssemblyProcess(NoIdentity);
    void cleanUpRelations();
    void endTree();
    bool isEqual(const AssemblyProcess& other, bool withIdentifier) const;

    std::string sComment;
    std::string sName;
    uint32_t uiId = 0;
    AssemblyOperation* itsAssemblyOperation = nullptr;
    PostCondition* itsPostCondition = nullptr;
    StartCondition* itsStartCondition = nullptr;
    TightCode itsTightCode[10];
    UniqueIdentifier itsUniqueIdentifier;
    uint32_t uiDateTime = 0;
};
