#pragma once

#include "ExtendedIdentifierOwner.h"
#include "Mask.h"
#include "SerializableCompatiblePersistentItem.h"
#include "TightCode.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// A configured identifier: the reference it must satisfy and the result masks,
// by id, that cut parts out of it (the lowest id cuts the tight code).
// itsResultMask is the single mask of the older stored form, kept equal to the
// first result mask when written.
class IdentifierForKVR7 : public SerializableCompatiblePersistentItem, public ExtendedIdentifierOwner
{
public:
    using ResultMaskMap = std::map<std::uint32_t, std::unique_ptr<ResultMask>>;

    IdentifierForKVR7();
    IdentifierForKVR7(const IdentifierForKVR7& other);
    IdentifierForKVR7& operator=(const IdentifierForKVR7& other);
    ~IdentifierForKVR7() override = default;

    // itsResultMask is not compared.
    virtual bool operator==(const IdentifierForKVR7& other) const;
    bool operator!=(const IdentifierForKVR7& other) const { return !(*this == other); }

    const std::string& getSComment() const { return sComment; }
    void setSComment(const std::string& text) { sComment = text; }
    Mask* getItsReferenceIdentifier() { return &itsReferenceIdentifier; }
    Mask* getItsResultMask() { return &itsResultMask; }

    ResultMask* getItsResultMaskById(std::uint32_t uiId) const;
    // The map takes ownership; an entry under the same id is deleted.
    void addItsResultMaskById(std::uint32_t uiId, ResultMask* mask);
    // Takes the mask out without deleting it.
    ResultMask* removeItsResultMaskById(std::uint32_t uiId);
    void removeItsResultMaskById(const ResultMask* mask);
    void clearItsResultMaskById() { itsResultMaskById.clear(); }
    const ResultMaskMap& getResultMasks() const { return itsResultMaskById; }
    // The result mask of the lowest id, or null.
    ResultMask* getFirstResultMask() const;

    // true: itsResultMask takes the first result mask's mask part (an empty
    // mask when there is none); false: a result mask (0, 0) made from
    // itsResultMask is filed under 0.
    void synchronizeResultMask(bool toMask);

    std::string getClassName() const override { return "IdentifierForKVR7"; }
    void resetAttributes() override { setDefaultValues(); }
    virtual void setDefaultValues();
    void serializeAttributes(Serializer& serializer) override;
    void serializeRelations(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;
    bool unserializeFillMap(const std::string& roleName, Serializable* object) override;
    // A document of the older form (only itsResultMask) gets its map entry 0.
    void postUnserialize() override;

protected:
    std::string sComment;
    Mask itsReferenceIdentifier;
    Mask itsResultMask;
    ResultMaskMap itsResultMaskById;
};

// One of the ten PSet-mode identifier slots; its tight code is run-time state,
// never stored.
class IdentifierPsetMode : public IdentifierForKVR7
{
public:
    IdentifierPsetMode() = default;
    IdentifierPsetMode(const IdentifierPsetMode& other);
    IdentifierPsetMode& operator=(const IdentifierPsetMode& other);
    ~IdentifierPsetMode() override = default;

    // False unless the other is a slot too.
    bool operator==(const IdentifierForKVR7& other) const override;

    bool getBResetAtPsetSelection() const { return bResetAtPsetSelection; }
    void setBResetAtPsetSelection(bool b) { bResetAtPsetSelection = b; }
    bool isConfigured() const { return getESource() != IDENT_SOURCE_UNKNOWN; }

    // On a match fills the tight code with number slotIndex + 1.
    bool checkIdentifier(int source, const std::string& identifier, int slotIndex, int toolNumber);
    // Cuts the code with the first result mask; nothing without one.
    void fillTightCode(const std::string& identifier, std::uint32_t number);

    TightCode& getTightCode() { return itsTightCode; }
    const TightCode& getTightCode() const { return itsTightCode; }
    bool setTightCode(const TightCode& code);
    void resetTightCode() { itsTightCode.reset(); }

    // The configuration of a freshly built slot from another: no tight code,
    // and the own result masks are not emptied first.
    void copyConfigurationFrom(const IdentifierPsetMode& other);

    std::string getClassName() const override { return "IdentifierPsetMode"; }
    void setDefaultValues() override;
    void serializeAttributes(Serializer& serializer) override;
    void unserializeAttributes(Serializer& serializer) override;

private:
    bool bResetAtPsetSelection = false;
    TightCode itsTightCode;
};
